/*
 * Registers one static line while it is being constructed and keeps a copy for GetSlope.
 */
#include "objects/colliders/AngularCollider.h"

#include "physics/ColliderSystem.h"
#include "world/RegistryNumber.h"

AngularCollider::AngularCollider(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    // 1 and 2 are the two slopes; any other whole number makes none.
    const int type = RegistryInt(settings, "ColliderType", 1, {-1000000, 1000000});
    const Box2 box = GetSpriteBox();
    // Both slopes run left to right: a box from (0, 0) to (100, 50) gives (0, 0)-(100, 50) for
    // type 1 and (0, 50)-(100, 0) for type 2.
    if (type == 1)
        slope = Line2(box.min, box.max);
    else if (type == 2)
        slope = Line2(Vector2(box.min.x, box.max.y), Vector2(box.max.x, box.min.y));
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->addLineStatic(slope, 10000.0f, 0.0f, 0.0f, 1, 0, 1, -1, false);
}
