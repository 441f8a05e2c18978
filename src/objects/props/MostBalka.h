#pragma once

#include <string>

#include <ode/common.h>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A bridge plank, its own body hinged to the world at its centre: it tips
// under the hero's weight, carries him as it turns and slowly levels
// itself again.
class MostBalka : public LoadedGameObject, public PhysicsBoxObject {
public:
    MostBalka(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    static constexpr const char* kClassName = "MostBalka";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

private:
    Vector2 hinge_point;
    DelegateProvider delegate_provider;
    dJointID hinge = nullptr;
};
