#pragma once

#include <array>
#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsLineObjectStatic;
class TiXmlElement;

// A wide lift hanging from two ropes: it waits at the first point of its
// record until the hero stands on it, carries him once to the second point
// and stays there, its top then solid ground. While it rides, revival
// points on top of it follow it, so a hero who dies on the way comes back
// on the lift. The lift's box is the object's second base.
class BigElevatorV : public LoadedGameObject, public PhysicsBoxObject {
public:
    static constexpr int kRowPoints = 8;

    BigElevatorV(File& file, const std::string& key, const TiXmlElement* settings);
    ~BigElevatorV() override;
    BigElevatorV(const BigElevatorV&) = delete;
    BigElevatorV& operator=(const BigElevatorV&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return ride_box; }
    static constexpr const char* kClassName = "BigElevatorV";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    bool IsHeroOn() const { return hero_on; }
    bool HasArrived() const { return !to_travel; }
    bool IsHeld() const { return hold != nullptr; }
    float GetSpeed() const;
    Vector2 GetEndPoint() const { return end_point; }
    const PhysicsLineObjectStatic* GetTopLine() const { return top_line; }
    // The revival points on top of the lift where it is now.
    std::array<Vector2, kRowPoints> RowPoints() const;

private:
    // Registers the row as checkpoints, or as the moving checkpoint's points.
    void RegisterRow(bool arrived) const;
    void Arrive();

    Sprite rope;
    Box2 ride_box;
    bool hero_on = false;
    dJointID hold = nullptr;
    bool to_travel = true;
    Vector2 start_point;
    Vector2 end_point;
    PhysicsLineObjectStatic* top_line = nullptr;
    // Their addresses are the keys of the row's revival points.
    std::array<char, kRowPoints> row_keys{};
};
