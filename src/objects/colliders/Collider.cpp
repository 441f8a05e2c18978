/*
 * Does all its work in the constructor; without a ColliderSystem nothing is registered, yet the
 * object still ends.
 */
#include "objects/colliders/Collider.h"

#include "physics/ColliderSystem.h"

Collider::Collider(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->addBoxStatic(GetSpriteBox(), 10000.0f, 0.0f, 0.0f, 1, 0, 1);
    // The lines stay with the manager.
    alive = false;
}
