/*
 * Moves a platform back and forth by setting its body's velocity each frame. The constructor reads
 * the settings first, since the choice of collision handler and of the joint depends on them.
 * Update counts down the timers, picks one state (start delay, legs used up, wait at an end, ride)
 * and adds the dip to the velocity which that state has set. The collision handlers write what
 * Update reads: the contact time, the dip time and whether the hero is still awaited.
 */
#include "objects/rides/BidirElevator.h"

#include <algorithm>
#include <cmath>

#include <ode/ode.h>
#include <tinyxml.h>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMass = 20000.0f;
constexpr float kFriction = 15000.0f;
// The hero, enemies, heavy props and soft chains; nothing of category 1.
constexpr uint32_t kMasks = 926;
constexpr uint32_t kCategory = 32;
constexpr uint32_t kExclusion = 33;
constexpr uint32_t kEnemyCategory = 2;
constexpr int kBottomSide = 1;
// The speed profile never drops below this near the ends.
constexpr float kEaseFloor = 10.0f;
constexpr float kEaseRun = 50.0f;
constexpr float kSagRate = 2.0f;
constexpr float kSagSpeed = 60.0f;

// A missing attribute reads as 0.
float Real(const TiXmlElement* settings, const char* name, RegistryRange range)
{
    return static_cast<float>(RegistryNumber(settings, name, 0.0, range));
}

int Integer(const TiXmlElement* settings, const char* name, RegistryRange range = {0, 1})
{
    return RegistryInt(settings, name, 0, range);
}

// Counts below 2 read as 1.
int AtLeastOne(int value)
{
    return value < 2 ? 1 : value;
}

float CountDown(float value, float dt)
{
    return std::max(value - dt, 0.0f);
}

Vector2 Direction(const Vector2& from, const Vector2& to)
{
    // The small term keeps equal points from dividing by zero: they give a zero vector, which Move
    // relies on when the platform lands exactly on its target.
    const Vector2 d = to - from;
    return d / (d.Length() + 1e-7f);
}

}  // namespace

BidirElevator::BidirElevator(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(GetSpriteBox().min, GetSpriteBox().max)
{
    ReadSettings(settings);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMasks, kMasks, kCategory, kExclusion);
    // Only one handler is attached; the veto handler calls OnCollision itself for the contacts it
    // holds.
    if (one_way)
        vetoEvent.Add(delegates.NewDelegate(this, &BidirElevator::OnCollisionAdv));
    else
        collisionEvent.Add(delegates.NewDelegate(this, &BidirElevator::OnCollision));
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    const Vector2 half(static_cast<float>(sprite.GetXSize()) * 0.5f, static_cast<float>(sprite.GetYSize()) * 0.5f);
    point_a = points.front() + half;
    point_b = points.back() + half;
    const Vector2 extent((point_b - point_a).x, (point_b - point_a).y);
    ride_box.Set1((point_a + point_b) * 0.5f, Vector2(std::fabs(extent.x) * 0.5f, std::fabs(extent.y) * 0.5f) +
                                                  half * 2.0f);
    centre = GetSpriteBox().GetCentre();
    target = point_b;
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        physics->world.AddMotor(GetObject());
        physics->Add(this);
        if (axis_joint)
            physics->world.AnchorAxis(GetObject(), ToVec2(Direction(point_a, point_b)));
    }
    portal = true;
    position = point_a;
    hideEvent.Add(delegates.NewDelegate(this, &BidirElevator::OnHideObject));
    for (float& c : colour)
        c = 1.0f;
}

void BidirElevator::ReadSettings(const TiXmlElement* settings)
{
    speed = Real(settings, "Velocity", {-10000.0, 10000.0});
    wait_time = Real(settings, "WaitTime", {0.0, 600.0});
    wait_for_hero = Integer(settings, "EnableMoveIfCd") != 0 || tag.find("[WaitCM]") != std::string::npos;
    axis_joint = Integer(settings, "EnableJoint") != 0;
    easing = Integer(settings, "EnableAcceleraion") != 0;
    // Each turn takes one off: 3 gives three legs and then a stop, -1 counts away from 0, and 0
    // keeps the platform still from the start.
    legs_left = Integer(settings, "RetCount", {-1, 1000000});
    // Platforms in different height bands start one after the other.
    const int band = AtLeastOne(Integer(settings, "MaxYModValueForWaitMove", {0, 1000000}));
    const int cycle = AtLeastOne(Integer(settings, "DelayRepeatCount", {0, 1000}));
    // With a band of 200, a cycle of 3 and a factor of 0.5, a height of -950 gives 950 / 200 = 4,
    // then 4 % 3 = 1 and a delay of 0.5 seconds. A cycle of 1 gives no delay.
    const int q = static_cast<int>(std::fabs(position.y) / static_cast<float>(band));
    start_delay = Real(settings, "DelayFactorForMove", {0.0, 600.0}) * static_cast<float>(q % cycle);
    one_way = Integer(settings, "EnableDirCollider") != 0;
}

void BidirElevator::Update()
{
    const float dt = FrameDeltaTime();
    if (!drawn)
        StopSound();
    if (contact_timer != 0.0f) {
        contact_timer = CountDown(contact_timer, dt);
        StopSound();
    }
    if (start_delay != 0.0f) {
        start_delay = CountDown(start_delay, dt);
        SetVelocity(Vector2(0.0f, 0.0f));
        StopSound();
    } else if (legs_left == 0) {
        SetVelocity(Vector2(0.0f, 0.0f));
        StopSound();
    } else if (wait_timer != 0.0f) {
        SetVelocity(Vector2(0.0f, 0.0f));
        wait_timer = CountDown(wait_timer, dt);
        StopSound();
    } else if (!wait_for_hero) {
        Move();
    }
    // Must follow the choice of state, as it adds to the velocity set there. The timer runs from 1
    // to 0 in half a second: at 0.75 the sine adds -60, at 0.25 it adds +60, so the platform sinks
    // and then comes back up.
    if (sag_timer != 0.0f) {
        sag_timer = std::max(sag_timer - kSagRate * dt, 0.0f);
        SetVelocity(GetVelocity() + Vector2(0.0f, kSagSpeed * std::sin(2.0f * kPi * sag_timer)));
    }
    position = centre;
}

void BidirElevator::Move()
{
    const Vector2 old = centre;
    centre = GetAABB().GetCentre();
    float v = speed;
    if (easing) {
        const float run = (point_b - point_a).Length();
        const float m = (centre - (point_a + point_b) * 0.5f).Length();
        // For a run of 400, a platform 25 units from an end has m = 175 and a profile of about
        // 0.5, and one 50 units away has full speed. Without the floor below, the speed would fade
        // to almost nothing just before the end.
        const float profile = std::min(std::max((0.5f - m / (run + 0.5f)) * run / kEaseRun, 0.0f), 1.0f);
        v = std::max(speed * profile, kEaseFloor);
    }
    const Vector2 d = Direction(centre, target);
    const Vector2 d0 = Direction(old, target);
    // Both directions agree while the target lies ahead. With the target at 100, a step from 99 to
    // 101 flips the direction from 1 to -1, a difference of 2; landing exactly on it gives a
    // difference of 1, which also turns.
    if ((d - d0).Length() > 0.5f) {
        // Passed the end: turn round, wait there and count the leg.
        target = (target - point_a).LengthSq() < 1e-4f ? point_b : point_a;
        wait_timer = wait_time;
        --legs_left;
        StopSound();
    } else if (drawn_once) {
        sound.PlayPos(GetAABB().GetCentre(), 1.0f, true);
    }
    // The direction was taken before the target changed, but past the end it already points back
    // along the path.
    SetVelocity(d * v);
}

void BidirElevator::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (!hero || !hero->TestDownIntersection(point))
        return;
    // Tested before the contact timer is set again below. A hero who stays on keeps renewing that
    // timer, so a new dip needs a full second without his touch.
    if (contact_timer == 0.0f && sag_timer == 0.0f)
        sag_timer = 1.0f;
    wait_for_hero = false;
    contact_timer = 1.0f;
    dVector3 v;
    dBodyGetPointVel(GetObject()->GetBody(), point.x, point.y, 0.0f, v);
    hero->carrier_velocity = Vector2(v[0], v[1]);
}

bool BidirElevator::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    if (!other->GetObject()->GetBody())
        return true;
    // Enemies are held on every side, so this comes before the test of the side.
    if (CategoryOf(other) & kEnemyCategory)
        return false;
    if (other->GetAABB().GetPartOfBox(point) != kBottomSide)
        return true;
    OnCollision(other, point);
    return false;
}

void BidirElevator::OnHideObject(bool)
{
    StopSound();
}

void BidirElevator::RemCam()
{
    StopSound();
}

void BidirElevator::UpdatePaused()
{
    StopSound();
}

void BidirElevator::Draw()
{
    const Game* game = Game::Instance();
    if (game && (game->pause || game->freeze))
        StopSound();
    drawn_once = true;
    sprite.DrawCR(position, 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}
