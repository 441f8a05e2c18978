/*
 * Gives the default answers to hazards: water is passed on to the virtual Kill, while lava raises
 * a single burst of smoke over the object's box.
 */
#include "world/AbstarctFrag.h"

#include "app/log/Globals.h"
#include "world/LevelEffects.h"

namespace {

constexpr int kLavaPuffs = 50;
constexpr float kPuffLife = 1.0f;
constexpr float kPuffAlpha = 0.75f;
constexpr float kPuffSize = 0.75f;
constexpr float kPuffGrowth = 1.0f;
// Spin in degrees per second: fRandom(1) x kSpinRange - kSpinLow.
constexpr float kSpinRange = 290.0f;
constexpr float kSpinLow = 100.0f;

}  // namespace

void AbstarctFrag::OnWater(const Vector2& point, int)
{
    Kill(point);
}

void AbstarctFrag::KillLava(const Box2& box)
{
    if (lavaKilled)
        return;
    // Set before the puffs are made, and not cleared here, so later calls return at once.
    lavaKilled = true;
    const Vector2 centre = box.GetCentre();
    const Vector2 half = box.GetHalfSize();
    for (int i = 0; i < kLavaPuffs; ++i) {
        // Drawn in this order so that a seeded run repeats.
        const float r1 = fRandom(2.0f);
        const float r2 = fRandom(2.0f);
        const float spin = fRandom(1.0f) * kSpinRange - kSpinLow;
        // Taking 1 off turns a draw from 0 to 2 into -1 to 1 half sizes. With centre 100, half
        // size 20 and a draw of 0.5, the puff stands at 90.
        const Vector2 at(centre.x + half.x * (r1 - 1.0f), centre.y + half.y * (r2 - 1.0f));
        LevelEffects::Smoke("smoke3.tga.32", at, kPuffLife, 0, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), kPuffAlpha,
                            kPuffSize, kPuffGrowth, spin, 0);
    }
}
