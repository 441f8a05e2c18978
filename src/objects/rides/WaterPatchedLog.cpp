/*
 * Rolls a log along a rail on motor-driven wheels hinged to its box body. The constructor builds
 * body, wheels, hinges and motors; a touch reaches OnCollision, which passes drive_timer to
 * RailDrive, and Update runs that timer down and turns what is left into one speed for the motors.
 * IsEnableMoution decides both whether a touch may drive and how fast the timer drains. Restoring
 * goes body first, then wheels, then hinges, because each place is computed from the one before.
 */
#include "objects/rides/WaterPatchedLog.h"

#include <cmath>

#include "objects/rides/RailDrive.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"

namespace {

// The log's box is the picture trimmed this much at the top and the bottom.
constexpr float kTrim = 2.0f;
constexpr float kMass = 100.0f;
constexpr float kFriction = 900000.0f;
constexpr uint32_t kGroup = 95;
constexpr uint32_t kFrictionMask = 94;
constexpr uint32_t kCategory = 32;
constexpr uint32_t kRailCategory = 0x80000;
// The log's bodies keep the physics world's usual bounce.
const float kBounce = Flatland::ObjectProperties().bounce;
constexpr float kWheelRadius = 30.0f;
constexpr float kWheelMass = 1500.0f;
constexpr float kWheelFriction = 100000.0f;
// Water surfaces ignore the wheels.
constexpr uint32_t kDryFlag = 4;
// Degrees of wheel turn per picture height, in radians per second.
constexpr float kMotorSpeed = 360.0f;
// Eight seconds from a touch to rest while it may be driven, one after.
constexpr float kDrivenRate = 0.125f;
constexpr float kSpentRate = 1.0f;
// Keeps the log nearly invisible until f is close to 1: at f = 0.9 the alpha is about 0.12.
constexpr float kFadePower = 20.0f;

// The larger corner goes in first. A box from y 0 to 50 becomes 2 to 48, and its width stays.
Box2 Trimmed(const Box2& box)
{
    return Box2(box.max - Vector2(0.0f, kTrim), box.min + Vector2(0.0f, kTrim));
}

}  // namespace

WaterPatchedLog::WaterPatchedLog(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(Trimmed(GetSpriteBox()).min, Trimmed(GetSpriteBox()).max)
{
    rail = RailPoints::Read(*this);
    half_width = GetSpriteBox().GetHalfSize().x;
    // The body must stand at the start before the wheels are made, since WheelPlace reads its box.
    MoveTo(rail.a);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(kBounce, kGroup, kFrictionMask, kCategory, kRailCategory);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &WaterPatchedLog::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (physics)
        physics->Add(this);
    for (int i = 0; i < kWheels; ++i) {
        auto* wheel = new TemplateCricle<WaterPatchedLog>(this, WheelPlace(i), kWheelRadius);
        wheel->SetMass(kWheelMass);
        wheel->SetFriction(kWheelFriction);
        // The last mask is the complement of the log's own, which holds the rail bit alone.
        wheel->SetContactMasks(kBounce, kRailCategory, kRailCategory, kRailCategory, ~kRailCategory);
        wheel->userFlags |= kDryFlag;
        wheels.push_back(wheel);
        // Without a physics world the wheels still exist, but hinges and motors stay empty.
        if (!physics)
            continue;
        physics->Add(wheel);
        hinges.push_back(physics->world.Anchor(wheel->GetObject(), GetObject(), ToVec2(wheel->GetPos()), 0.0f, 0.0f));
        motors.push_back(physics->world.AddMotor(wheel->GetObject()));
    }
}

WaterPatchedLog::~WaterPatchedLog()
{
    for (TemplateCricle<WaterPatchedLog>* wheel : wheels)
        delete wheel;
}

// With the centre at x 500 and half_width 100 the wheels sit at 400, 500 and 600.
Vector2 WaterPatchedLog::WheelPlace(int i) const
{
    return GetAABB().GetCentre() + Vector2(static_cast<float>(i - 1) * half_width, 0.0f);
}

int WaterPatchedLog::GetDirection() const
{
    return rail.GetDirection();
}

bool WaterPatchedLog::IsEnableMoution() const
{
    const float x = GetPos().x;
    return rail.IsShortOfStop(x, x);
}

float WaterPatchedLog::GetMotorVelocity() const
{
    // Update gives the motors one common speed, so the first speaks for them.
    PhysicsSystem* physics = PhysicsSystem::Instance();
    return physics && !motors.empty() ? physics->world.GetMotorVelocity(motors.front()) : 0.0f;
}

void WaterPatchedLog::OnCollision(PhysicsObject* other, const Vector2& point)
{
    RailDrive::OnTouch(other, *this, point, IsEnableMoution(), drive_timer);
}

void WaterPatchedLog::Update()
{
    RailDrive::RunDown(drive_timer, IsEnableMoution() ? kDrivenRate : kSpentRate);
    const float height = static_cast<float>(sprite.GetYSize());
    // Rolling toward larger x takes a negative turn: direction 1 and height 90 give -4. A picture
    // without height gives 0 instead of a division by zero.
    const float full = height > 0.0f ? -kMotorSpeed * static_cast<float>(GetDirection()) / height : 0.0f;
    const float v = drive_timer > 0.0f ? RailDrive::Share(drive_timer) * full : 0.0f;
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        for (dJointID motor : motors)
            physics->world.SetMotorVelocity(motor, v);
}

void WaterPatchedLog::UpdateRestore(float f)
{
    if (seen)
        colour[3] = std::pow(f, kFadePower);
}

void WaterPatchedLog::FinishRestore()
{
    if (!seen)
        return;
    rail = RailPoints::Read(*this);
    colour[3] = 1.0f;
    drive_timer = 0.0f;
    MoveTo(rail.a);
    SetAxisAngle(0.0f);
    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (int i = 0; i < kWheels; ++i) {
        wheels[i]->MoveTo(WheelPlace(i));
        if (!physics)
            continue;
        // A hinge keeps the anchor it was made with, so it is made anew at the wheel's new place.
        // The motors are attached to the wheels alone and stay.
        physics->world.DeleteJoint(hinges[i]);
        hinges[i] =
            physics->world.Anchor(wheels[i]->GetObject(), GetObject(), ToVec2(wheels[i]->GetPos()), 0.0f, 0.0f);
    }
}

void WaterPatchedLog::Draw()
{
    sprite.DrawCR(GetPos(), 1.0f, GetAxisAngle(), 1.0f, 1.0f, 1.0f, colour[3]);
}
