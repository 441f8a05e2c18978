/*
 * Moves a block by giving its body a vertical velocity from a sine of the world clock at each
 * update, not by placing it. The constructor takes the rest position as the middle of the travel
 * and settles speed and phase from the record. Update stops the block at the ends of its travel.
 * Collisions arrive through a delegate on the body and use the body's velocity at that moment.
 */
#include "objects/crushers/UDBlock.h"

#include <cmath>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/LevelManager.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kGroup = 47;
constexpr uint32_t kCategory = 0x100008;
constexpr uint32_t kExclusion = 0x80000001u;
constexpr float kDefaultSpeed = 100.0f;
constexpr float kSpeedLimit = 800.0f;

// Pyramid stone in the Egyptian and underwater worlds, plain stone elsewhere.
std::string FrameStem()
{
    const LevelManager* levels = LevelManager::Instance();
    const std::string level = levels ? levels->GetCurLevelData().file_name : "";
    const bool pyramid = level.find("egipth") != std::string::npos || level.find("water") != std::string::npos;
    return pyramid ? "pir_moving_block_" : "pe_moving_block_";
}

}  // namespace

int UDBlock::num = 0;

UDBlock::UDBlock(File& file, const std::string& key) : Press(file, key)
{
    LoadFrames(FrameStem());
    body->MoveTo(rest);
    // Read after the move to rest, because Update measures the block's distance from this centre.
    origin = body->GetAABB().GetCentre();
    Flatland::Object* object = body->GetObject();
    object->properties.group = kGroup;
    object->properties.category = kCategory;
    object->properties.exclusion = kExclusion;
    object->testAll = true;
    // The world files an always-tested object apart from the others: it
    // leaves and enters the active set again to be filed there.
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->DelFast(body);
    object->global = true;
    physics->AddFast(body);
    SetGravity(false);

    phase_index = num++;
    // A phase index among the level's blocks, and a phase offset in degrees.
    const int32_t p1 = RecordInt(*this, 0, {0, 10000});
    const int32_t p2 = RecordInt(*this, 1, {-3600, 3600});
    if (p1 != 0)
        phase_index = p1;
    // The inherited wait value serves as the speed here, and 0 selects the default of 100.
    speed = wait != 0.0f ? wait : kDefaultSpeed;
    phase_degrees = static_cast<float>(p2);
    // A degree offset replaces even an index from the record. The block has already been counted,
    // so later blocks keep alternating.
    if (p2 != 0)
        phase_index = 0;

    body->collisionEvent.Clear();
    body->collisionEvent.Add(delegate_provider.NewDelegate(this, &UDBlock::OnCollision));
    body->maxVelocity = Vector2(kSpeedLimit, kSpeedLimit);
    BuildShadow();
    camera_box = body->GetAABB().GetExtBos(Vector2(0.0f, travel));
}

UDBlock::~UDBlock()
{
    num = 0;
}

float UDBlock::Omega() const
{
    return kPi * speed / (2.0f * travel);
}

// The matching position is -A cos(wt + phase) about the origin, so the speed is 0 at both ends.
// Travel 100 and speed 100 give a rate of 1.571, a period of 4 seconds and a peak speed of about
// 157. An index one higher adds half a turn and so reverses the direction.
float UDBlock::SineSpeed() const
{
    const float w = Omega();
    const float phase = static_cast<float>(phase_index) * kPi + phase_degrees * kPi / 180.0f;
    return travel * w * std::sin(w * WorldClock() + phase);
}

void UDBlock::Update()
{
    body->SetVelocityV(SineSpeed());
    const float d = body->GetAABB().GetCentre().y - origin.y;
    const float vy = body->GetVelocity().y;
    // Only outward motion is stopped; a block past its end but already returning keeps its
    // velocity.
    if (d > travel && vy > 0.0f) {
        body->MoveTo(origin + Vector2(0.0f, travel));
        body->SetVelocityV(0.0f);
    } else if (d < -travel && vy < 0.0f) {
        body->MoveTo(origin - Vector2(0.0f, travel));
        body->SetVelocityV(0.0f);
    }
}

void UDBlock::Draw()
{
    DrawPress(body->GetAABB().GetCentre());
}

void UDBlock::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    if (hero->TestDownIntersection(point))
        hero->carrier_velocity = body->GetVelocity();
    else if (hero->TestUpIntersectionMin(point) && hero->CanJump() && body->GetVelocity().y < 0.0f)
        hero->Kill();
}
