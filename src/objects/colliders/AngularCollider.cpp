#include "objects/colliders/AngularCollider.h"

#include "physics/ColliderSystem.h"

AngularCollider::AngularCollider(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    int type = 1;
    if (settings)
        settings->QueryIntAttribute("ColliderType", &type);
    const Box2 box = GetSpriteBox();
    if (type == 1)
        slope = Line2(box.min, box.max);
    else if (type == 2)
        slope = Line2(Vector2(box.min.x, box.max.y), Vector2(box.max.x, box.min.y));
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->addLineStatic(slope, 10000.0f, 0.0f, 0.0f, 1, 0, 1, -1, false);
}
