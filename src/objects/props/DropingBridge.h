#pragma once

#include <string>

#include "app/events/DelegateProvider.h"
#include "effects/shattering/AILoader.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;
class PhysicsObject;

// A solid span, its own static box, that quivers for a quarter of a second
// after the hero lands on it and then shatters along its outline; a heavy
// prop dropped on it (not a barrel) breaks it almost at once, and a blast
// near enough shatters it on the spot, silently.
class DropingBridge : public LoadedGameObject, public PhysicsBoxObjectStatic {
public:
    DropingBridge(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    static constexpr const char* kClassName = "DropingBridge";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    // -1 intact; counting down once triggered; 0 broken.
    float GetBreakTimer() const { return break_timer; }

private:
    void Shatter(float speed, const Vector2& extraVelocity);

    float break_timer = -1.0f;
    AILoader outline;
    DelegateProvider delegate_provider;
};
