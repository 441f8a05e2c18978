/*
 * Cycles a stone block through four timed states: passable, turning solid, solid and turning
 * passable. Update runs the timer down and moves to the next state when it ends, the contact veto
 * reads the solid flag to let bodies through or hold them, and Draw turns the same timer into an
 * animation frame.
 */
#include "objects/crushers/Kirpich.h"

#include "app/core/Countdown.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

// The passable time and the first delay, in seconds.
constexpr FloatRange kSeconds{0.0f, 600.0f};

// The body lies inside the picture by these margins.
const Vector2 kLowerMargin(10.0f, 30.0f);
const Vector2 kUpperMargin(30.0f, 10.0f);
constexpr float kDefaultPassable = 4.0f;
constexpr float kSolidTime = 2.0f;
constexpr float kTurnTime = 1.0f;
// A turn takes a third of a second.
constexpr float kTurnRate = 3.0f;
constexpr uint32_t kGroup = 956;
constexpr uint32_t kFrictionMask = 956;
constexpr uint32_t kCategory = 0x1;
constexpr uint32_t kExclusion = 0x1;
constexpr float kFriction = 10000.0f;
constexpr float kMass = 1000.0f;
// A body whose bottom is this far below the block's top is not on it.
constexpr float kOnTop = 10.0f;

}  // namespace

// A picture from (0, 0) to (100, 100) gives a body from (10, 30) to (70, 90).
Kirpich::Kirpich(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObjectStatic(GetSpriteBox().min + kLowerMargin, GetSpriteBox().max - kUpperMargin)
{
    animation.Load("kirpich.anm");
    passable_time = RecordFloat(*this, 0, kSeconds);
    if (passable_time == 0.0f)
        passable_time = kDefaultPassable;
    state = kPassable;
    // This delay serves the first passable spell alone; later ones last passable_time.
    timer = RecordFloat(*this, 1, kSeconds);
    SetContactMasks(0.0f, kGroup, kFrictionMask, kCategory, kExclusion);
    SetFriction(kFriction);
    SetMass(kMass);
    contactVetoEvent.Add(delegate_provider.NewDelegate(this, &Kirpich::OnCollisionExt));
    PhysicsSystem::Instance()->Add(this);
    solid = false;
}

void Kirpich::Update()
{
    const float dt = FrameDeltaTime();
    // Both turns start the timer at 1 and run it three times as fast; the other states count plain
    // seconds.
    const float rate = state == kTurningSolid || state == kTurningPassable ? kTurnRate : 1.0f;
    CountDown(timer, rate * dt);
    if (!IsFinished(timer))
        return;
    switch (state) {
    case kPassable:
        state = kTurningSolid;
        timer = kTurnTime;
        // The block holds bodies from the start of this turn until the end of the turn back, about
        // 2.67 seconds: a third, two whole and another third.
        solid = true;
        PlayAt("KamenOpen", GetAABB().GetCentre(), 1.0f);
        break;
    case kTurningSolid:
        state = kSolid;
        timer = kSolidTime;
        break;
    case kSolid:
        state = kTurningPassable;
        timer = kTurnTime;
        PlayAt("KamenClose", GetAABB().GetCentre(), 1.0f);
        break;
    default:
        state = kPassable;
        timer = passable_time;
        solid = false;
        break;
    }
}

bool Kirpich::OnCollisionExt(PhysicsObject* other, PhysicsObject*, const dContact&)
{
    if (!solid)
        return true;
    // With the top at y 100, a body whose bottom is at 90 passes and one at 91 is held.
    return other->GetAABB().min.y <= GetAABB().max.y - kOnTop;
}

void Kirpich::Draw()
{
    const int last = static_cast<int>(animation.frames.size()) - 1;
    int frame = 0;
    switch (state) {
    case kTurningSolid:
        frame = static_cast<int>((1.0f - timer) * static_cast<float>(last));
        break;
    case kSolid:
        frame = last;
        break;
    case kTurningPassable:
        // Plays the opening backwards: with 11 frames, a timer of 0.75 shows frame 7 here but
        // frame 2 while turning solid.
        frame = static_cast<int>(timer * static_cast<float>(last));
        break;
    default:
        break;
    }
    animation.SetCurFrame(frame);
    animation.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
}
