/*
 * Offers its point to RestoreManager on each Update in which the hero's box meets the camera box,
 * with itself as the id, so repeated touches add no duplicates.
 */
#include "world/RestorePoint.h"

#include "physics/PhysicsHeroObject.h"
#include "world/Game.h"
#include "world/RestoreManager.h"

RestorePoint::RestorePoint(File& file, const std::string& key) : LoadedGameObject(file, key, false) {}

Vector2 RestorePoint::GetPoint() const
{
    return GetSpriteBox().min + Vector2(64.0f, 64.0f);
}

void RestorePoint::Update()
{
    PhysicsHeroObject* hero = GetHeroPhysics();
    RestoreManager* restore = RestoreManager::Instance();
    if (hero && restore && hero->GetAABB().TestIntersection(GetCameraBox()))
        restore->AddPoint(this, GetPoint());
}
