/*
 * Runs a cart made of a box hinged to two motor-driven wheels, which the hero sets going by
 * touching it. A contact on the body starts drive_timer through RailDrive, Update turns the timer
 * into the speed of both motors, and the wheels roll the cart along the rail. Once the cart is
 * past its stop, touches no longer renew the timer, and it runs out. A restore puts the three
 * bodies back at the rail's start and hinges them anew.
 */
#include "objects/rides/Telezka.h"

#include <cmath>

#include "objects/rides/RailDrive.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"

namespace {

// The body's centre above the wheels' middle.
const Vector2 kBodyOffset(15.0f, 16.0f);
constexpr float kWheelInset = 5.0f;
constexpr float kWheelMass = 10000.0f;
constexpr float kWheelFriction = 100000.0f;
// Wheels meet only rails (and the bodies of categories 1 and 4).
constexpr uint32_t kWheelMasks = 0x80005;
// Serves as the wheels' own category and as the body's exclusion, so the cart's body does not
// collide with its wheels.
constexpr uint32_t kRailCategory = 0x80000;
constexpr float kBodyMass = 100.0f;
constexpr float kBodyFriction = 900000.0f;
constexpr uint32_t kBodyMasks = 94;
constexpr uint32_t kBodyCategory = 32;
constexpr int kZLevel = 5;
// The cart's bodies keep the physics world's usual bounce.
const float kBounce = Flatland::ObjectProperties().bounce;
// Radians per second at full drive; negative turns the wheels clockwise.
constexpr float kMotorSpeed = 5.0f;
// A touch drives for one second and slows down over the next.
constexpr float kTimerRate = 0.5f;
constexpr float kFadePower = 20.0f;

}  // namespace

Telezka::Telezka(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    rail = RailPoints::Read(*this);
    z_level = kZLevel;
    wheel_picture.Load("telezka_koleso.tga");
    body_picture.Load("telezka_body.tga");
    // A picture 60 wide gives a radius of 25.
    const float radius = static_cast<float>(sprite.GetXSize()) * 0.5f - kWheelInset;
    wheel1 = new TemplateCricle<Telezka>(this, rail.a, radius);
    wheel2 = new TemplateCricle<Telezka>(this, rail.a + Vector2(kWheelBase, 0.0f), radius);
    const Vector2 half(static_cast<float>(body_picture.GetXSize()) * 0.5f,
                       static_cast<float>(body_picture.GetYSize()) * 0.5f);
    body = new TemplateBox<Telezka>(this, BodyCentre() - half, BodyCentre() + half);
    SetUpWheel(*wheel1);
    SetUpWheel(*wheel2);
    body->SetMass(kBodyMass);
    body->SetFriction(kBodyFriction);
    body->SetContactMasks(kBounce, kBodyMasks, kBodyMasks, kBodyCategory, kRailCategory);
    body->collisionEvent.Add(delegate_provider.NewDelegate(this, &Telezka::OnCollision));
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        physics->Add(wheel1);
        physics->Add(wheel2);
        physics->Add(body);
        Hinge();
        motor1 = physics->world.AddMotor(wheel1->GetObject());
        motor2 = physics->world.AddMotor(wheel2->GetObject());
    }
}

Telezka::~Telezka()
{
    move_sound.Stop();
    delete body;
    delete wheel2;
    delete wheel1;
}

void Telezka::SetUpWheel(TemplateCricle<Telezka>& wheel)
{
    wheel.SetMass(kWheelMass);
    wheel.SetFriction(kWheelFriction);
    wheel.SetContactMasks(kBounce, kWheelMasks, kWheelMasks, kRailCategory, ~kWheelMasks);
}

// Counted from rail.a, not from the wheels, so it gives the starting place even after the cart has
// rolled away.
Vector2 Telezka::BodyCentre() const
{
    return (rail.a + rail.a + Vector2(kWheelBase, 0.0f)) * 0.5f + kBodyOffset;
}

void Telezka::Hinge()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    hinge1 = physics->world.Anchor(wheel1->GetObject(), body->GetObject(), ToVec2(wheel1->GetPos()), 0.0f, 0.0f);
    hinge2 = physics->world.Anchor(wheel2->GetObject(), body->GetObject(), ToVec2(wheel2->GetPos()), 0.0f, 0.0f);
}

Box2 Telezka::GetCameraBox() const
{
    // The wheels are made before the body and may ask first.
    return body ? body->GetAABB() : GetSpriteBox();
}

int Telezka::GetDirection() const
{
    return rail.GetDirection();
}

// Wheel centres stand for the cart's ends: wheel2 is tested on a ride to the right, wheel1 on one
// to the left.
bool Telezka::IsEnableMoution() const
{
    return rail.IsShortOfStop(wheel2->GetPos().x, wheel1->GetPos().x);
}

// Reads the first wheel's motor only; SetMotors gives both the same speed.
float Telezka::GetMotorVelocity() const
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    return physics && motor1 ? physics->world.GetMotorVelocity(motor1) : 0.0f;
}

void Telezka::OnCollision(PhysicsObject* other, const Vector2& point)
{
    RailDrive::OnTouch(other, *body, point, IsEnableMoution(), drive_timer);
}

void Telezka::SetMotors(float v)
{
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        physics->world.SetMotorVelocity(motor1, v);
        physics->world.SetMotorVelocity(motor2, v);
    }
}

void Telezka::Update()
{
    // Read before the countdown, so that the stop sound plays once, in the update where the timer
    // runs out.
    const bool wasDriven = drive_timer > 0.0f;
    RailDrive::RunDown(drive_timer, kTimerRate);
    if (drive_timer > 0.0f) {
        // On a ride to the right a timer of 0.25 gives 0.5 * -5 * 1 = -2.5, half speed clockwise.
        SetMotors(RailDrive::Share(drive_timer) * -kMotorSpeed * static_cast<float>(GetDirection()));
        // The rolling sound follows the cart while it is driven.
        move_sound.PlayPos(body->GetAABB().GetCentre(), 1.0f, true);
        move_sound.MoveTo(body->GetAABB().GetCentre(), 1.0f);
        return;
    }
    move_sound.Stop();
    if (wasDriven) {
        PlayAt("TelezkaStop", body->GetAABB().GetCentre(), 1.0f);
    }
    // Without this the motors would keep the last speed they were given.
    SetMotors(0.0f);
}

void Telezka::UpdateRestore(float f)
{
    if (!seen)
        return;
    // The high power keeps the cart nearly invisible until f is close to 1: 0.9 gives about 0.12,
    // 0.5 about 0.000001.
    colour[3] = std::pow(f, kFadePower);
    move_sound.Stop();
}

void Telezka::FinishRestore()
{
    if (!seen)
        return;
    rail = RailPoints::Read(*this);
    colour[3] = 1.0f;
    drive_timer = 0.0f;
    body->MoveTo(BodyCentre());
    body->SetAxisAngle(0.0f);
    wheel1->MoveTo(rail.a);
    wheel2->MoveTo(rail.a + Vector2(kWheelBase, 0.0f));
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        // The old hinges go first, because Hinge overwrites both handles.
        physics->world.DeleteJoint(hinge1);
        physics->world.DeleteJoint(hinge2);
    }
    // Comes after the moves, because Hinge takes its anchors from the wheels' current positions.
    Hinge();
}

void Telezka::Draw()
{
    // Body and wheels share one alpha, so they fade together during a restore.
    const float alpha = colour[3];
    body_picture.DrawCR(body->GetPos(), 1.0f, body->GetAxisAngle(), 1.0f, 1.0f, 1.0f, alpha);
    for (const TemplateCricle<Telezka>* wheel : {wheel1, wheel2})
        wheel_picture.DrawCR(wheel->GetPos(), 1.0f, wheel->GetAxisAngle(), 1.0f, 1.0f, 1.0f, alpha);
}
