/*
 * Opens on a head hit and then gives out its pick-ups on a timer until none remain. Update keeps
 * the count and calls the virtual BuildHeart, where a derived box makes its own pick-up and passes
 * it to Release, so one timing serves them all.
 */
#include "objects/containers/HeartsBox.h"

#include <cmath>

#include "app/log/Globals.h"
#include "hero/pickups/HeartBonus.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "objects/containers/Barrel.h"
#include "world/PropServices.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
// One pick-up every 1/8 s.
constexpr float kReleaseRate = 8.0f;
constexpr float kSpeed = 600.0f;
constexpr float kSpeedSpread = 100.0f;
constexpr float kTilt = 10.0f;
constexpr float kTiltSpread = 20.0f;

}  // namespace

int HeartsBox::withheld = 0;

HeartsBox::HeartsBox(File& file, const std::string& key, const TiXmlElement* entry)
    : HeartsBox(file, key, entry, 1)
{
}

HeartsBox::HeartsBox(File& file, const std::string& key, const TiXmlElement* entry, int count)
    : BaseBox(file, key, entry), remaining(count)
{
    Preload("serd.anm");
}

bool HeartsBox::OnHeadCD(const Vector2& point)
{
    if (emptied || opened)
        return true;
    bump_timer = 1.0f;
    opened = true;
    PlayAt("BoxBoom", point, 1.0f);
    return true;
}

void HeartsBox::Update()
{
    BaseBox::Update();
    if (!opened || emptied)
        return;
    release_timer -= kReleaseRate * FrameDeltaTime();
    if (release_timer >= 0.0f)
        return;
    // The timer starts from 1 again and drops the overshoot, so an update gives out at most one
    // pick-up however long the frame.
    release_timer = 1.0f;
    --remaining;
    BuildHeart();
    if (remaining <= 0)
        emptied = true;
}

Vector2 HeartsBox::Launch() const
{
    PlayAt("BoxObjectFly", Centre(), 1.0f);
    const float speed = kSpeed + fRandom(kSpeedSpread);
    const float side = fRandom(1.0f) - 0.5f;
    // A draw of exactly 0.5 gives sign 0 and a launch straight up.
    const float sign = side > 0.0f ? 1.0f : (side < 0.0f ? -1.0f : 0.0f);
    const float angle = sign * (kTilt + fRandom(kTiltSpread)) * kDegrees;
    // The angle counts from vertical: +10 degrees at speed 600 gives about (-104, 591), leaning
    // left.
    return Vector2(-speed * std::sin(angle), speed * std::cos(angle));
}

// Takes over the pick-up in either case; without a game it is deleted, so callers must not use it
// afterwards.
void HeartsBox::Release(GameObject* pickup)
{
    if (Game* game = Game::Instance())
        game->Add(pickup);
    else
        delete pickup;
}

int HeartsBox::NextCoinType(int& counter)
{
    return ++counter % 3 + 1;
}

void HeartsBox::BuildHeart()
{
    const Vector2 v = Launch();
    if (Barrel::IsIgnoreHeart(true))
        Release(new PhysicsMonetka(NextCoinType(withheld), Centre(), v, PickupZ(), true));
    else
        Release(new HeartBonus(Centre(), v, PickupZ()));
}
