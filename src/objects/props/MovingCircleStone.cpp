/*
 * Makes a circle body from the picture, flags it as pushable and adds it to the physics. Update
 * does nothing; Draw copies the body's centre into position, so position is as fresh as the last
 * Draw.
 */
#include "objects/props/MovingCircleStone.h"

#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr float kMass = 600.0f;
constexpr float kFriction = 15000.0f;
constexpr float kBounce = 0.3f;
constexpr uint32_t kGroup = 0x39F;
constexpr uint32_t kCategory = 0x8;
// The hero pushes it.
constexpr uint32_t kPushable = 0x20;

}  // namespace

// Half the picture's width is the radius: a 60 by 80 picture gives 30.
MovingCircleStone::MovingCircleStone(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsCircleObject(GetSpriteBox().GetCentre(), GetSpriteBox().GetHalfSize().x)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(kBounce, kGroup, kGroup, kCategory, 0);
    userFlags |= kPushable;
    PhysicsSystem::Instance()->Add(this);
}

void MovingCircleStone::Draw()
{
    position = GetCircle().centre;
    sprite.DrawCR(position, 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}
