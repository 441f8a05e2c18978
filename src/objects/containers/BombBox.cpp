/*
 * Counts down two timers, fuse and chain_delay, each idle at -1, and explodes the box when
 * chain_delay runs out. A head hit starts the fuse, whose end only sets chain_delay to zero, while
 * a blast elsewhere sets chain_delay directly, so both paths meet in Update's one call to Destroy.
 * Destroy raises a blast in turn, and that is how a row of boxes passes it on.
 */
#include "objects/containers/BombBox.h"

#include <cmath>

#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "world/PropServices.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFuse = 1.0f;
// A blast d units away arms the box with a delay of d / 150 seconds.
constexpr float kChainSpeed = 150.0f;
constexpr float kFlashFade = 6.0f;
constexpr float kFlashVisible = 0.01f;
constexpr int kFlashPasses = 4;
constexpr unsigned kAdditive = 1;
constexpr unsigned kAlpha = 2;
constexpr float kShatterSpeed = 300.0f;
constexpr float kLifeMin = 1.0f;
constexpr float kLifeMax = 2.0f;
constexpr float kStartAlpha = 2.0f;
constexpr float kRunningOut = 1e-6f;
constexpr float kLastStep = 1e-8f;

// The fuse and chain rule: a running timer falls by dt and rests at 1e-8
// for one update; true when it had already run out.
bool RanOut(float& timer, float dt)
{
    if (timer <= kRunningOut)
        return true;
    // With dt 0.25 a one-second timer reads 0.75, 0.5, 0.25, then 1e-8, and the fifth call returns
    // true.
    timer -= dt;
    if (timer <= 0.0f)
        timer = kLastStep;
    return false;
}

}  // namespace

BombBox::BombBox(File& file, const std::string& key, const TiXmlElement* entry)
    : BaseBox(file, key, entry), outline("box_dest.ai", "box_bomb.tga", 1.0f)
{
    armed.Load("boxbomb.anm");
    sprite.Load("box_bomb.tga.border");
    Keep(sprite);
    Keep(empty_picture);
    for (const Sprite* frame : armed.frames)
        Keep(*frame);
}

bool BombBox::OnHeadCD(const Vector2&)
{
    const Vector2 at = Centre();
    fuse = kFuse;
    fuse_sound.PlayPos(at, 1.0f, false);
    bump_timer = 1.0f;
    PlayAt("BoxBoom", at, 1.0f);
    emptied = true;
    return true;
}

void BombBox::Explore(const Vector2& centre, float)
{
    // A second blast must not restart a delay that is already running.
    if (!alive || chain_delay != -1.0f)
        return;
    // Centres 60 units apart give 0.4 s; the radius of the blast plays no part.
    chain_delay = (centre - Centre()).Length() / kChainSpeed;
    flash = 1.0f;
}

void BombBox::Update()
{
    if (!alive)
        return;
    const float dt = FrameDeltaTime();
    CountDown(flash, kFlashFade * dt);
    BaseBox::Update();
    // The fuse is tested first, so its end passes the chain test below in the same update.
    if (fuse != -1.0f && RanOut(fuse, dt)) {
        fuse = 0.0f;
        chain_delay = 0.0f;
    }
    if (chain_delay != -1.0f && RanOut(chain_delay, dt)) {
        chain_delay = 0.0f;
        Destroy();
    }
}

void BombBox::Destroy()
{
    if (!alive)
        return;
    const Vector2 at = Centre();
    PlayAt("BoxExplore", at, 1.0f);
    // Marked gone before its own blast, which therefore leaves it alone.
    alive = false;
    RaiseBlast(this, at, kBlastRadius);
    outline.MoveRotate(at, 0.0f);
    outline.Explore(at, kShatterSpeed, Vector2(0.0f, 0.0f), kLifeMin, kLifeMax, kStartAlpha, true, z_level, true,
                    false, 0);
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("box_explore.psx", "smoke2.tga", at, z_level, 0.0f);
    fuse_sound.Stop();
}

void BombBox::Draw()
{
    // The plain box shows until something arms it, and for the 1/6 s of the flash after a blast; a
    // lit fuse switches to the armed picture at once.
    if (fuse == -1.0f && (chain_delay == -1.0f || flash > 0.0f)) {
        BaseBox::Draw();
        // flash falls from 1 to 0, so the sine starts dark, peaks at 0.5 and fades again.
        const float f = std::sin(kPi * flash);
        if (f <= kFlashVisible)
            return;
        sprite.blend = kAdditive;
        for (int i = 0; i < kFlashPasses; ++i)
            sprite.DrawCR(Centre() + draw_offset, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3] * f);
        // The mode stays on the sprite, so it is set back for whoever draws it next.
        sprite.blend = kAlpha;
        return;
    }
    armed.Draw(position + draw_offset, colour[0], colour[1], colour[2], colour[3]);
}
