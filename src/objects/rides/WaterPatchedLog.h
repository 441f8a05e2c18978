#pragma once

#include <deque>
#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "objects/rides/RailPoints.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/TemplateCricle.h"
#include "world/LoadedGameObject.h"

class File;

// A floating log on three motor-driven wheels that run on an underwater
// rail and that the water leaves alone. The hero's touch drives it from the
// first point of its record toward the second for four seconds at full
// speed, then it slows to a stop over four more; past the second point it
// is no longer driven and stops faster. It fades out while the hero is
// revived and is put back at its start afterwards. The log is the object's
// second base.
class WaterPatchedLog : public LoadedGameObject, public PhysicsBoxObject {
public:
    static constexpr int kWheels = 3;

    WaterPatchedLog(File& file, const std::string& key);
    ~WaterPatchedLog() override;
    WaterPatchedLog(const WaterPatchedLog&) = delete;
    WaterPatchedLog& operator=(const WaterPatchedLog&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    void UpdateRestore(float f) override;
    void FinishRestore() override;
    static constexpr const char* kClassName = "WaterPatchedLog";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);
    // Whether a touch still drives the log: it has not passed the second point.
    bool IsEnableMoution() const;
    int GetDirection() const;
    float GetDriveTimer() const { return drive_timer; }
    const std::deque<TemplateCricle<WaterPatchedLog>*>& GetWheels() const { return wheels; }
    Vector2 GetPointA() const { return rail.a; }
    Vector2 GetPointB() const { return rail.b; }
    float GetMotorVelocity() const;

private:
    // Where wheel i sits under the log: its left end, middle, right end.
    Vector2 WheelPlace(int i) const;

    DelegateProvider delegate_provider;
    std::deque<TemplateCricle<WaterPatchedLog>*> wheels;
    std::deque<dJointID> motors;
    std::deque<dJointID> hinges;
    float drive_timer = 0.0f;
    RailPoints rail;
    float half_width = 0.0f;
};
