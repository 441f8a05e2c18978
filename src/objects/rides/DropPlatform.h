#pragma once

#include <string>

#include <ode/common.h>

#include "app/core/Vector2.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A floating platform, its own body on a vertical slider, that bobs
// gently, lets the hero jump up through it and carries him, and half a
// second after he lands on it drops out of the level, spinning slowly
// through everything. Its picture follows the level's world; tagged
// "[Save]" it is back in place after the hero's revival.
class DropPlatform : public LoadedGameObject, public PhysicsBoxObject {
public:
    DropPlatform(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    void FinishRestore() override;
    static constexpr const char* kClassName = "DropPlatform";
    std::string GetClassName() const override { return kClassName; }

    bool OnCollision(PhysicsObject* other, const Vector2& point);

    // The picture of the level's world.
    static const char* PictureFor(const std::string& levelFile);

    // -1 idle; counting down once the hero landed; 0 fallen.
    float GetFallTimer() const { return fall_timer; }
    bool HasSlider() const { return slider != nullptr; }
    const Vector2& GetStart() const { return start; }

private:
    bool HasName(const char* part) const { return tag.find(part) != std::string::npos; }
    void Bob();
    void Fall();

    float fall_timer = -1.0f;
    dJointID slider = nullptr;
    Vector2 start;
};
