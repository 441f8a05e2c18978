#pragma once

#include <string>

#include <ode/common.h>

#include "app/core/Vector2.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;

// A spring box glued into the level: a touch of the hero or of another body
// frees it; it shoots out along its axis for almost its own width, throws
// the body (the hero into a belly slide, or up for an upright box), comes
// back slowly and is glued again. The box is the object's second base.
class BokJumper : public LoadedGameObject, public PhysicsBoxObject {
public:
    enum State { kResting = 0, kShooting = 1, kReturning = 2 };

    BokJumper(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    static constexpr const char* kClassName = "BokJumper";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    int GetState() const { return state; }
    bool IsGlued() const { return glue != nullptr; }
    Vector2 GetAxis() const { return axis; }
    Vector2 GetRestPoint() const { return rest_point; }
    Vector2 GetEndPoint() const { return end_point; }
    float GetSlideTime() const;
    float GetThrowSpeed() const;

private:
    void Release();

    dJointID slider = nullptr;
    dJointID glue = nullptr;
    int state = kResting;
    Vector2 axis;
    Vector2 rest_point;
    Vector2 end_point;
};
