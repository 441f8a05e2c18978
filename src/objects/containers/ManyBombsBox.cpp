/*
 * Throws five little bombs, one per BuildHeart call, on the timer of HeartsBox.
 */
#include "objects/containers/ManyBombsBox.h"

#include <cmath>

#include "app/log/Globals.h"
#include "hero/pickups/LittleBomb.h"
#include "world/PropServices.h"

namespace {

constexpr int kBombs = 5;
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kSpeed = 700.0f;
constexpr float kSpeedSpread = 200.0f;
constexpr float kTiltSpread = 90.0f;
// The bombs come out above the box's centre.
const Vector2 kBombLift(0.0f, 20.0f);

}  // namespace

ManyBombsBox::ManyBombsBox(File& file, const std::string& key, const TiXmlElement* entry)
    : HeartsBox(file, key, entry, kBombs)
{
    sprite.Load("box_bomb.tga.border");
    Keep(sprite);
}

void ManyBombsBox::BuildHeart()
{
    PlayAt("BoxObjectFly", Centre(), 1.0f);
    const float speed = kSpeed + fRandom(kSpeedSpread);
    // Used in place of Launch for a wider spread: a draw of 0 gives -45 degrees, so at speed 700
    // the bomb leaves at about (495, 495), up and to the right.
    const float angle = (fRandom(kTiltSpread) - kTiltSpread / 2.0f) * kDegrees;
    const Vector2 v(-speed * std::sin(angle), speed * std::cos(angle));
    Release(new LittleBomb(Centre() + kBombLift, v, PickupZ()));
}
