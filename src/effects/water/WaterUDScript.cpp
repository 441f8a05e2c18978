/*
 * Drives a water's level between two recorded heights while the living hero is inside the box.
 * Each such Update runs the wait at an end, then moves the level and hands it to the water at the
 * box's centre as an offset and a speed. Level and target are kept here, so leaving the box
 * freezes the motion and coming back resumes it. A revival blends the level toward its start, and
 * FinishRestore begins the cycle again.
 */
#include "effects/water/WaterUDScript.h"

#include <algorithm>
#include <cstdint>

#include "app/core/Countdown.h"
#include "world/FrameStep.h"
#include "effects/water/SplineWater.h"
#include "world/LevelHero.h"
#include "world/RecordParams.h"

namespace {

struct SpeedTag {
    const char* tag;
    float speed;
};

// Searched in this order; the last match wins.
const SpeedTag kSpeedTags[] = {
    {"Speed50", 50.0f},   {"Speed60", 60.0f},   {"Speed70", 70.0f},   {"Speed80", 80.0f},
    {"Speed120", 120.0f}, {"Speed90", 90.0f},   {"Speed100", 100.0f}, {"Speed110", 110.0f},
    {"Speed140", 140.0f}, {"Speed160", 160.0f}, {"Speed180", 180.0f}, {"Speed200", 200.0f},
    {"Speed250", 250.0f}, {"Speed300", 300.0f},
};

// The two water levels, in units, and the waits at each, in seconds.
constexpr IntRange kLevels{-1000000, 1000000};
constexpr FloatRange kWaits{0.0f, 600.0f};

float Sign(float v)
{
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

}  // namespace

WaterUDScript::WaterUDScript(File& file, const std::string& name)
    : LoadedGameObject(file, name, false), sound("Water")
{
    level_a = static_cast<float>(RecordInt(*this, 0, kLevels));
    level_b = static_cast<float>(RecordInt(*this, 1, kLevels));
    current_level = level_a;
    target_level = level_b;
    // The tag changes only the first stay at level_b; later stays, and those after a revival, use
    // Wait2.
    wait_b = tag2.find("Up") != std::string::npos ? Wait1() : Wait2();
    wait_a = Wait1();
    const Vector2& front = points.front();
    const Vector2& back = points.back();
    box = Box2(Vector2(std::max(front.x, back.x) + sprite.width, std::max(front.y, back.y) + sprite.height),
               Vector2(std::min(front.x, back.x), std::min(front.y, back.y)));
    start_level = level_a;
    for (const SpeedTag& t : kSpeedTags) {
        if (tag.find(t.tag) != std::string::npos)
            speed = t.speed;
    }
}

float WaterUDScript::Wait1() const
{
    return RecordFloat(*this, 0, kWaits);
}

float WaterUDScript::Wait2() const
{
    return RecordFloat(*this, 1, kWaits);
}

bool WaterUDScript::HeroInside() const
{
    LevelHero* hero = LevelHero::Instance();
    return hero && hero->GetHeroPhysics()->GetAABB().TestIntersection(box) && !hero->IsDead() &&
           !hero->IsRestore();
}

void WaterUDScript::Update()
{
    SplineWater* water = SplineWater::GetSplineWater(box.GetCentre());
    if (!water)
        return;
    if (!HeroInside()) {
        sound.Stop();
        // The speed is cleared but the offset is still written, so the water stands still at the
        // level reached.
        water->level_speed = 0.0f;
        water->level_offset = current_level;
        return;
    }
    const float dt = FrameDeltaTime();
    Wait(dt);
    Move(*water, dt);
}

// The ends hold the level for their waits, then send it the other way.
void WaterUDScript::Wait(float dt)
{
    // The exact comparison works because Move assigns the target itself on arrival. Once the wait
    // ends, the level starts moving in the same frame, as Move runs next.
    if (current_level == level_a && target_level == level_a) {
        CountDown(wait_a, dt);
        if (IsFinished(wait_a)) {
            wait_a = 0.0f;
            target_level = level_b;
            wait_b = Wait2();
        }
    }
    if (current_level == level_b && target_level == level_b) {
        CountDown(wait_b, dt);
        if (IsFinished(wait_b)) {
            wait_b = 0.0f;
            target_level = level_a;
            wait_a = Wait1();
        }
    }
}

void WaterUDScript::Move(SplineWater& water, float dt)
{
    const float d = Sign(target_level - current_level);
    current_level += speed * d * dt;
    // A changed sign means the target was reached or passed: from 95 toward 100 at speed 100 and
    // dt 0.1 the level gets to 105, the sign turns to -1, and the level is set to 100.
    if (Sign(target_level - current_level) != d)
        current_level = target_level;
    water.level_offset = current_level;
    water.level_speed = speed * d;
}

void WaterUDScript::UpdatePaused()
{
    sound.Stop();
}

void WaterUDScript::ResetWaits()
{
    wait_b = Wait2();
    wait_a = Wait1();
}

void WaterUDScript::UpdateRestore(float t)
{
    if (!reviving) {
        revival_start = current_level;
        reviving = true;
    }
    // t is the weight of the level caught at the start of the revival: with 80 caught, a start of
    // 0 and t at 0.25, the level is 20.
    current_level = start_level + (revival_start - start_level) * t;
    ResetWaits();
}

void WaterUDScript::FinishRestore()
{
    current_level = level_a;
    target_level = level_b;
    ResetWaits();
    reviving = false;
}
