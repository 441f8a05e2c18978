/*
 * Sets up a snail with its own pictures, speed and sounds, and replaces its final death with a
 * break-up. Kill only marks the body and shuts off its collisions; the following Update sees the
 * mark and calls BreakUp instead of the snail's step. KillMass goes the same way after forcing the
 * state that Kill asks for.
 */
#include "enemies/Tarakan.h"

#include "app/log/Globals.h"
#include "effects/particles/ParticleEffectsFactory.h"

namespace {

constexpr float kWalkSpeed = 200.0f;
constexpr float kFriction = 1000.0f;
// The pieces fly from a point under the body.
constexpr float kBurstDepth = 20.0f;
constexpr float kBurstSpeed = 300.0f;
constexpr int kPuffs = 20;
constexpr float kPuffMinLife = 0.2f;
constexpr float kPuffSize = 0.7f;
constexpr float kPuffGrowth = 0.5f;

}  // namespace

Tarakan::Tarakan(File& file, const std::string& key, const TiXmlElement* element)
    : Snail(file, key, element, false), outline("tarakan_death_0023.ai", "tarakan_death_0023.tga", 1.0f)
{
    runAni.Load("tarakan_run.anm");
    turnAni.Load("tarakan_turn.anm");
    hideAni.Load("tarakan_death.anm");
    walkSpeed = kWalkSpeed;
    hideSound = "TarakanDead1";
    deathSound = "TarakanDead2";
    SetFriction(kFriction);
}

void Tarakan::Update()
{
    if (breakUp)
        BreakUp();
    else
        Snail::Update();
}

void Tarakan::BreakUp()
{
    alive = false;
    const Vector2 at = GetPos();
    // The outline is brought to the body's place before it is burst, since its pieces start from
    // there.
    outline.MoveRotate(at, 0.0f);
    outline.Explore(at - Vector2(0.0f, kBurstDepth), kBurstSpeed, Vector2(0.0f, 0.0f), 1.0f, 2.0f, 3.0f, true,
                    z_level, true, false, 0);
    PlaySound("TarakanDead2", BoxCentre());
    const Vector2 half = GetAABB().GetHalfSize();
    for (int i = 0; i < kPuffs; ++i) {
        const float r1 = fRandom(2.0f);
        const float r2 = fRandom(2.0f);
        const float life = fRandom(1.0f) + kPuffMinLife;
        const float spin = fRandom(360.0f) - 180.0f;
        // Each random number runs from 0 to 2, so the puffs fill the body's box: with a half width
        // of 30, 0.5 gives 15 left of the centre.
        const Vector2 p(at.x + (r1 - 1.0f) * half.x, at.y + (r2 - 1.0f) * half.y);
        ParticleEffectsFactory::Smoke("smoke2.tga", p, life, z_level + 1, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f),
                                      1.0f, kPuffSize, kPuffGrowth, spin, 2);
    }
}

void Tarakan::Kill(const Vector2&)
{
    if (state != kHidden || breakUp)
        return;
    CountKill();
    breakUp = true;
    SetExclusion(kAllBits);
}

void Tarakan::KillMass(const Vector2& point, const Vector2&)
{
    if (breakUp || state == kDying || !alive)
        return;
    // Kill ignores a body that is not hidden, so a walking one is put in that state first.
    state = kHidden;
    Kill(point);
    ReportStone(BoxCentre());
}
