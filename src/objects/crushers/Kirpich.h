#pragma once

#include <string>

#include <ode/contact.h>

#include "app/events/DelegateProvider.h"
#include "graphics/AnimatedSprite.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// An opening stone block, its own static physics part: passable for a
// while, then it turns solid with a sound, holds what stands on it for two
// seconds and turns passable again. While solid only bodies resting on its
// top are held; bodies at its sides or below always pass.
class Kirpich : public LoadedGameObject, public PhysicsBoxObjectStatic {
public:
    enum State { kSolid = 0, kPassable = 1, kTurningSolid = 2, kTurningPassable = 3 };

    Kirpich(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return LoadedGameObject::GetCameraBox(); }
    static constexpr const char* kClassName = "Kirpich";
    std::string GetClassName() const override { return kClassName; }

    // True lets the other body pass.
    bool OnCollisionExt(PhysicsObject* other, PhysicsObject* self, const dContact& contact);

    int GetState() const { return state; }
    bool IsSolid() const { return solid; }

private:
    AnimatedSprite animation;
    int state = kPassable;
    float timer = 0.0f;
    bool solid = false;
    DelegateProvider delegate_provider;
    float passable_time = 0.0f;
};
