#pragma once

#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "audio/SoundEffect.h"
#include "graphics/Sprite.h"
#include "objects/rides/RailPoints.h"
#include "physics/TemplateBox.h"
#include "physics/TemplateCricle.h"
#include "world/LoadedGameObject.h"

class File;

// A mine cart: a box body on two motor-driven wheels that touch nothing but
// rails. The hero's touch drives it from the first point of its record
// toward the second for a second at full speed, then it slows to a stop
// over the next; it is no longer driven once its leading wheel has passed
// the second point. It fades out while the hero is revived and is put back
// at its start afterwards.
class Telezka : public LoadedGameObject {
public:
    // The second wheel sits this far right of the first.
    static constexpr float kWheelBase = 302.0f;

    Telezka(File& file, const std::string& key);
    ~Telezka() override;
    Telezka(const Telezka&) = delete;
    Telezka& operator=(const Telezka&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    void UpdateRestore(float f) override;
    void FinishRestore() override;
    static constexpr const char* kClassName = "Telezka";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    // While this holds a touch drives the cart again.
    bool IsEnableMoution() const;
    // +1 toward larger x, -1 toward smaller, 0 for equal x.
    int GetDirection() const;
    float GetDriveTimer() const { return drive_timer; }
    const TemplateCricle<Telezka>& GetWheel(int i) const { return i == 0 ? *wheel1 : *wheel2; }
    TemplateBox<Telezka>& GetBody() const { return *body; }
    Vector2 GetPointA() const { return rail.a; }
    Vector2 GetPointB() const { return rail.b; }
    float GetMotorVelocity() const;

private:
    void SetUpWheel(TemplateCricle<Telezka>& wheel);
    Vector2 BodyCentre() const;
    void Hinge();
    void SetMotors(float v);

    TemplateCricle<Telezka>* wheel1 = nullptr;
    TemplateCricle<Telezka>* wheel2 = nullptr;
    TemplateBox<Telezka>* body = nullptr;
    RailPoints rail;
    DelegateProvider delegate_provider;
    Sprite wheel_picture;
    Sprite body_picture;
    dJointID motor2 = nullptr;
    dJointID motor1 = nullptr;
    float drive_timer = 0.0f;
    SoundEffect move_sound{"TelezkaMove"};
    dJointID hinge1 = nullptr;
    dJointID hinge2 = nullptr;
};
