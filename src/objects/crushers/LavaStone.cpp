#include "objects/crushers/LavaStone.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <ode/ode.h>

#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

// The leap's own gravity, in units per second squared.
constexpr float kGravity = 900.0f;
constexpr float kDefaultHeight = 300.0f;
constexpr float kDefaultRest = 2.0f;
constexpr float kMass = 20.0f;
constexpr float kFriction = 50000.0f;
constexpr float kBounce = 0.3f;
constexpr uint32_t kCategory = 0x8;
// The body chases the arc: slowly when close, at full speed when far.
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kSlowChase = 50.0f;
constexpr float kFastChase = 900.0f;
constexpr float kSmokeRate = 40.0f;
constexpr float kBlastRadius = 100.0f;

}  // namespace

LavaStone::LavaStone(File& file, const std::string& name)
    : LoadedGameObject(file, name, false), PhysicsCircleObject(GetSpriteBox().GetCentre(), sprite.width * 0.5f)
{
    const Vector2 half(sprite.width * 0.5f, sprite.height * 0.5f);
    point_a = points[0] + half;
    // A single point: the stone leaps straight up and down on the spot.
    point_b = (points.size() > 1 ? points[1] : points[0]) + half;
    rest_point = point_a;
    rest_time = RecordFloat(*this, 1, {0.0f, 600.0f});
    if (rest_time == 0.0f)
        rest_time = kDefaultRest;
    SetRecordFloat(*this, 1, rest_time);
    wait_timer = rest_time;
    // A negative height is taken by its magnitude: the arc needs a real rise.
    height = std::fabs(RecordFloat(*this, 0, {-10000.0f, 10000.0f}));
    if (height == 0.0f)
        height = kDefaultHeight;
    flight = 0.0f;
    smoke_timer = 0.0f;
    // High enough for the apex of a leap from either point.
    const Vector2 top(std::max(point_a.x, point_b.x), std::max(point_a.y, point_b.y) + height);
    camera_box = Box2(top, Vector2(std::min(point_a.x, point_b.x), std::min(point_a.y, point_b.y)));

    SetMass(kMass);
    SetFriction(kFriction);
    // It touches nothing: the hit test is its own.
    SetContactMasks(kBounce, 0, 0, kCategory, 0);
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    PhysicsSystem::Instance()->Add(this);
}

float LavaStone::RiseTime() const
{
    return std::sqrt(2.0f * height / kGravity);
}

float LavaStone::LeapTime() const
{
    return 2.0f * RiseTime();
}

void LavaStone::Update()
{
    if (flight == 0.0f) {
        if (!IsFinished(wait_timer))
            CountDown(wait_timer, FrameDeltaTime());
        else
            Launch();
        MoveTo(rest_point);
        SetVelocity(Vector2(0.0f, 0.0f));
    } else {
        Fly();
    }
    const Hero* hero = Hero::Instance();
    if (hero && flight != 0.0f && hero->GetAABB().TestIntersection(GetAABB()))
        Burst();
}

// Each leap goes back to where the last one started.
void LavaStone::Launch()
{
    flight = 1.0f;
    std::swap(point_a, point_b);
    rest_point = point_a;
    wait_timer = rest_time;
}

void LavaStone::Fly()
{
    const float leap = LeapTime();
    CountDown(flight, FrameDeltaTime() / leap);
    const float along = 1.0f - flight;
    const float tau = leap * along;
    const float rise = kGravity * RiseTime() * tau - 0.5f * kGravity * tau * tau;
    rest_point = point_a + (point_b - point_a) * along + Vector2(0.0f, rise);
    const Vector2 to = rest_point - GetAABB().GetCentre();
    const float r = to.Length();
    float chase = (r - kNear) * (kFastChase - kSlowChase) / (kFar - kNear) + kSlowChase;
    if (r < kNear)
        chase = kSlowChase;
    else if (r > kFar)
        chase = kFastChase;
    SetVelocity(to / (r + 1e-7f) * chase);
    Smoke();
}

void LavaStone::Smoke()
{
    if (!IsFinished(smoke_timer)) {
        CountDown(smoke_timer, kSmokeRate * FrameDeltaTime());
        return;
    }
    smoke_timer = 1.0f;
    ParticleEffectsFactory::Smoke("smoke1.tga", GetAABB().GetCentre(), 0.5f, z_level - 1, Vector2(0.0f, 0.0f),
                                  Vector2(0.0f, 0.0f), 0.99f, 1.0f, -1.0f, 0.0f, 1);
}

// The leap ends where the stone was hit; the next one starts from there.
void LavaStone::Burst()
{
    const Vector2 centre = GetAABB().GetCentre();
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("fire_ball.psx", "smoke1.tga", centre, z_level + 1, 0.0f);
    PlayAt("LavaStone", centre, 1.0f);
    RaiseBlast(this, centre, kBlastRadius);
    flight = 0.0f;
    wait_timer = rest_time;
    MoveTo(point_a);
}

void LavaStone::Draw()
{
    if (flight != 0.0f)
        sprite.DrawCR(GetAABB().GetCentre(), 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
