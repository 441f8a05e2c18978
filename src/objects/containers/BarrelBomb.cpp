/*
 * Replaces the barrel's breaking with an explosion and puts a fuse between a stomp and the blast.
 * The inherited contact code calls SetDestruct, which only lights the fuse, and Update burns it
 * down and calls Destruct. Crashes, loads and blasts use the inherited countdown instead, which
 * reaches the same Destruct directly.
 */
#include "objects/containers/BarrelBomb.h"

#include <algorithm>
#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "effects/particles/ParticleSystem.h"
#include "graphics/SimpleSprite.h"
#include "world/PropServices.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kNotGround = 0x01;
constexpr float kRunningOut = 1e-6f;
constexpr float kLastStep = 1e-8f;
constexpr float kShatterSpeed = 350.0f;
const Vector2 kShatterLift(0.0f, 50.0f);
constexpr int kPiecesZ = 12;
constexpr int kBlastZ = 10;
constexpr float kEffectArea = 10.0f;
// The pulse: narrower, then wider, within the fuse's first 0.4 s.
constexpr float kPulseRate = 5.0f;
constexpr float kPulse = 0.1f;

void Keep(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

}  // namespace

BarrelBomb::BarrelBomb(File& file, const std::string& key, const TiXmlElement* entry)
    : Barrel(file, key, entry), bomb_outline("barrel_bomb.ai", "barrel.tga", scale)
{
    clock.Load("barel_clock_bomb.anm");
    for (const Sprite* frame : clock.frames)
        Keep(*frame);
    Sprite smoke;
    smoke.Load("smoke2.tga");
    Keep(smoke);
}

// A second stomp does not restart a burning fuse.
void BarrelBomb::SetDestruct()
{
    if (fuse != -1.0f)
        return;
    fuse = kFuse;
    PlayAt("BarrelLoop", GetPos(), 1.0f);
}

void BarrelBomb::Update()
{
    // A stomp sets this flag, but the bomb stays for the length of its fuse, so the flag is
    // cleared for the hero to find ground on it again.
    userFlags &= ~kNotGround;
    Barrel::Update();
    if (fuse == -1.0f)
        return;
    if (fuse <= kRunningOut) {
        fuse = 0.0f;
        Destruct();
        return;
    }
    fuse -= FrameDeltaTime();
    // A tiny positive rest keeps the bomb for one more frame: 0.01 s left and a frame of 0.016 s
    // give 1e-8, and the next update explodes.
    if (fuse <= 0.0f)
        fuse = kLastStep;
}

void BarrelBomb::Destruct()
{
    if (!intact)
        return;
    // Broken before its own blast, which therefore leaves it alone.
    intact = false;
    alive = false;
    const Vector2 at = GetPos();
    RaiseBlast(this, at, kBlastRadius);
    PlayAt("BarrelExplore", at, 1.0f);
    if (!drawn)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    bomb_outline.MoveRotate(centre, GetAxisAngle());
    bomb_outline.Explore(centre, kShatterSpeed, kShatterLift, 1.0f, 2.0f, 4.0f, true, kPiecesZ, true, false, 1);
    ParticleSystem* effects = ParticleSystem::Instance();
    if (!effects)
        return;
    if (isHQ())
        effects->PlayPS2("barrel_explore_smoke.psx", "smoke2.tga", at, z_level + 1, kEffectArea, 0.2f, 0.5f);
    effects->PlayPS2("barrel_explore.psx", "smoke2.tga", at, kBlastZ, kEffectArea, isHQ() ? 1.0f : 0.5f, 1.5f);
}

void BarrelBomb::Draw()
{
    const ABox2 body = GetABox();
    const float angle = body.GetAngle();
    sprite.SetFlip(false, false);
    if (fuse == -1.0f) {
        sprite.DrawCR(body.centre, scale, angle, colour[0], colour[1], colour[2], colour[3]);
        return;
    }
    // At a fuse of 1.2 t is -1 and the width 1; at 1.1 the width is 0.9, at 0.9 it is 1.1, and
    // from 0.8 on t stays at 1 and the width at 1.
    const float t = std::min((1.0f - fuse) * kPulseRate, 1.0f);
    const float sx = 1.0f + kPulse * std::sin(kPi * t);
    sprite.DrawCRS(body.centre, sx, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
    clock.SetFlip(false, false);
    clock.DrawCRS(body.centre, sx, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
}
