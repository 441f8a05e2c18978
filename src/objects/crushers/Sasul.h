#pragma once

#include <string>

#include <ode/common.h>

#include "app/events/DelegateProvider.h"
#include "effects/shattering/AILoader.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// An icicle hanging from a ceiling, its own physics part: glued in place
// until the hero comes near below it once it has been on screen, then it
// trembles, drops, and the first thing it touches ends it: the hero is
// hurt, an enemy gets a small blast, and the icicle shatters along the
// outline cut from the picture its registry key names.
class Sasul : public LoadedGameObject, public PhysicsBoxObject {
public:
    Sasul(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Sasul";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    bool IsReleased() const { return glue == nullptr; }
    float GetShakeTimer() const { return shake; }

private:
    void PlaceOnBody();

    // -1 waiting; 1 when triggered, falling to 0, when it lets go.
    float shake = -1.0f;
    dJointID glue = nullptr;
    DelegateProvider delegate_provider;
    AILoader outline;
    bool hit = false;
};
