/*
 * Sets a thin static box along the spiked edge of a picture and hurts the hero on contact. Strip
 * works out that box before the physics base is built; afterwards OnCollision does all the work,
 * attacking when the contact lies at the hero's feet or head.
 */
#include "objects/crushers/Thorn.h"

#include <algorithm>
#include <cmath>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr float kFriction = 10000.0f;
constexpr uint32_t kGroup = 0x1E;
constexpr uint32_t kCategory = 0x8;
// It does not meet level structure.
constexpr uint32_t kExclusion = 0x1;
// Half the strip's depth.
constexpr float kHalfDepth = 9.0f;
// A strip stood on end is at least this wide, so that it still has an area.
constexpr float kLeastWidth = 2.0f;

}  // namespace

Box2 Thorn::Strip(const Box2& picture, float degrees)
{
    const float a = degrees * kDegToRad;
    const float s = std::sin(a), c = std::cos(a);
    const Vector2 centre = picture.GetCentre();
    const Vector2 half = picture.GetHalfSize();
    Box2 strip;
    // Unturned, a 64 by 32 picture gives x from -32 to 32 and y from -25 to -7 about its centre.
    // At 90 degrees both x values become 32, which the widening below turns into 31 to 33.
    strip.Set3(centre + Vector2(half.x * (s - c), -half.y * (c + s) - kHalfDepth),
               centre + Vector2(half.x * (c + s), half.y * (s - c) + kHalfDepth));
    if (strip.GetWidth() < kLeastWidth) {
        const float x = strip.GetCentre().x;
        strip.min.x = x - 0.5f * kLeastWidth;
        strip.max.x = x + 0.5f * kLeastWidth;
    }
    return strip;
}

// sprite and rotation belong to LoadedGameObject, so it must stay the first base.
Thorn::Thorn(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObjectStatic(Strip(GetSpriteBox(), rotation).min, Strip(GetSpriteBox(), rotation).max)
{
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kGroup, kCategory, kExclusion);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &Thorn::OnCollision));
    PhysicsSystem::Instance()->Add(this);
}

void Thorn::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (hero && (hero->TestDownIntersection(point) || hero->TestUpIntersection(point)))
        hero->Attack(point);
}
