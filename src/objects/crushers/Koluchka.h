#pragma once

#include <string>

#include "app/events/DelegateProvider.h"
#include "effects/shattering/AILoader.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A spiked ball glued in place, its own circle body: the hero, heavy props
// or enemies touching it make it burst within a fifth of a second; the
// hero is hurt and thrown back, and an enemy is caught in a small blast.
class Koluchka : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr float kRadius = 25.0f;

    Koluchka(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    static constexpr const char* kClassName = "Koluchka";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    // -1 idle; 1 when touched, running down to 0, when it bursts.
    float GetBurstTimer() const { return burst_timer; }
    float GetDrawScale() const;

private:
    void Trigger();

    AILoader outline;
    float burst_timer = -1.0f;
    DelegateProvider delegate_provider;
};
