/*
 * Builds a charging enemy on top of the snail by adding one state of its own. Update and Attack
 * turn that state back into kWalk before they call the snail's code, and Update restores it
 * afterwards if the devil is still walking straight on. The constructor supplies the pictures,
 * sounds and walking speed.
 */
#include "enemies/Devil.h"

#include <cmath>

#include "hero/Hero.h"

namespace {

constexpr float kWalkSpeed = 200.0f;
constexpr float kChargeSpeed = 300.0f;
constexpr float kDrawHeight = 9.0f;
constexpr float kChargeDrawHeight = 15.0f;
// The hero is ahead when it is this near and flatter than one in two.
constexpr float kSight = 300.0f;
constexpr float kFlatness = 2.0f;

}  // namespace

Devil::Devil(File& file, const std::string& key, const TiXmlElement* element)
    : Snail(file, key, element, false)
{
    runAni.Load("devil_go.anm");
    turnAni.Load("devil_rot.anm");
    hideAni.Load("devil_head.anm");
    spikeAni.Load("devil_spike.anm");
    walkSpeed = kWalkSpeed;
    facing = -1.0f;
    drawHeight = kDrawHeight;
    hideSound = "DevilDead1";
    deathSound = "DevilDead2";
    EnableFixedAxis(true);
}

void Devil::Update()
{
    if (!seen)
        return;
    if (state == kCharge) {
        // Charging is walking faster, with the walk cycle held at its
        // first picture so that a turn starts at once.
        state = kWalk;
        runAni.SetFirstFrame();
        walkSpeed = kChargeSpeed;
        Snail::Update();
        // The higher speed holds for this one call only. A turn or a change of state during it
        // ends the charge, which then needs HeroAhead again.
        walkSpeed = kWalkSpeed;
        if (turnTimer == 0.0f && state == kWalk)
            state = kCharge;
        return;
    }
    Snail::Update();
    if (state == kWalk && turnTimer == 0.0f && HeroAhead()) {
        state = kCharge;
        stateTimer = 1.0f;
    }
}

bool Devil::HeroAhead() const
{
    const Hero* hero = Hero::Instance();
    if (!hero)
        return false;
    const Vector2 d = hero->GetAABB().GetCentre() - BoxCentre();
    const float side = d.x > 0.0f ? 1.0f : (d.x < 0.0f ? -1.0f : 0.0f);
    // Facing right, a hero 200 ahead and 80 up counts: 200 > 160 and the distance is about 215. At
    // 110 up it does not, since 200 < 220.
    return std::fabs(d.x) > kFlatness * std::fabs(d.y) && side == dir && d.Length() < kSight;
}

void Devil::Draw()
{
    if (state != kCharge) {
        Snail::Draw();
        return;
    }
    if (turnTimer == 0.0f || runAni.cycle)
        spikeAni.SetFlip(dir * facing > 0.0f, false);
    const float angle = GetAxisAngle();
    const Vector2 at = BoxCentre() + Turned(Vector2(0.0f, kChargeDrawHeight));
    if (turnTimer != 0.0f) {
        // The timer at 1 gives the last picture and near 0 the first, so the turn plays backwards.
        turnAni.SetCurFrame(static_cast<int>(turnTimer * (static_cast<float>(turnAni.frames.size()) - 1.0f)));
        turnAni.DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
    } else {
        spikeAni.DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
    }
}

void Devil::OnPakoNonDownCD(const Vector2& point)
{
    if ((state == kWalk || state == kCharge) && Hero::Instance())
        Hero::Instance()->Attack(point);
}

void Devil::Attack(const Vector2& point)
{
    if (state == kCharge)
        state = kWalk;
    Snail::Attack(point);
    // It hides its head where it stands.
    if (state == kHidden)
        SetVelocityV(0.0f);
}

void Devil::KillExtDrop(const Vector2& velocity)
{
    // The axis is freed first so that the thrown body can tumble.
    EnableFixedAxis(false);
    Snail::KillExtDrop(velocity);
}
