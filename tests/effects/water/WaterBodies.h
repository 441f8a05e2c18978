#pragma once

#include <vector>

#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/AbstarctFrag.h"
#include "world/GameObject.h"

// A round level object whose body is its second base, as the game's props
// are; it joins the level's physics when made.
namespace water_bodies {

class Prop : public GameObject, public PhysicsCircleObject {
public:
    Prop(const Vector2& centre, float radius, unsigned flags = 0) : PhysicsCircleObject(centre, radius)
    {
        userFlags = flags;
        // Bodies of category 0 are found by no query.
        GetObject()->properties.category = 1;
        PhysicsSystem::Instance()->Add(this);
    }
    void Update() override {}
    void Draw() override {}
    Box2 GetCameraBox() const override { return GetAABB(); }
};

// A body that is no level object: it makes no waves and no splashes.
class LooseBody : public PhysicsCircleObject {
public:
    LooseBody(const Vector2& centre, float radius, unsigned flags) : PhysicsCircleObject(centre, radius)
    {
        userFlags = flags;
        // Bodies of category 0 are found by no query.
        GetObject()->properties.category = 1;
        PhysicsSystem::Instance()->Add(this);
    }
    Box2 GetCameraBox() const override { return GetAABB(); }
};

// An enemy that notes what the water and the lava tell it.
class WetEnemy : public Prop, public AbstarctFrag {
public:
    using Prop::Prop;
    void OnWater(const Vector2& point, int zLevel) override
    {
        wet_points.push_back(point);
        wet_levels.push_back(zLevel);
    }
    void KillLava() override { ++burns; }
    std::string GetClassName() const override { return "WetEnemy"; }

    std::vector<Vector2> wet_points;
    std::vector<int> wet_levels;
    int burns = 0;
};

}  // namespace water_bodies
