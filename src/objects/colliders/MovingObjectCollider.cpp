/*
 * Hands the sprite box to the collider system while being constructed, then clears alive, since
 * the object has no work left afterwards.
 */
#include "objects/colliders/MovingObjectCollider.h"

#include "physics/ColliderSystem.h"

namespace {

// Bits 3, 7, 8 and 9.
constexpr unsigned kProps = 904;

}  // namespace

MovingObjectCollider::MovingObjectCollider(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->addBoxStatic(GetSpriteBox(), 10000.0f, 0.0f, 0.0f, kProps, ~kProps, 1);
    alive = false;
}
