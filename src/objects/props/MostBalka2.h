#pragma once

#include <memory>
#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A log lying across a post: the record's picture is the post, and the log
// body turns on a pivot at the top of the post, never beyond 54 degrees
// either way, carries the hero and slowly levels itself again. The log
// passes through level structure but meets props, platforms and the hero.
class MostBalka2 : public LoadedGameObject {
public:
    // The log's turn either way, in radians.
    static constexpr float kTurnLimit = 0.942478f;

    MostBalka2(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return camera_box; }
    static constexpr const char* kClassName = "MostBalka2";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    PhysicsBoxObject& GetLog() { return *log; }
    const Vector2& GetPivot() const { return pivot; }

private:
    Sprite log_picture;
    DelegateProvider delegate_provider;
    dJointID hinge = nullptr;
    Vector2 log_start;
    Vector2 pivot;
    Box2 camera_box;
    std::unique_ptr<PhysicsBoxObject> log;
};
