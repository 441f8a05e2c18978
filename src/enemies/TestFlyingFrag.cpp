/*
 * Flies sideways at a fixed speed, reversing when outside a box set around its starting point.
 */
#include "enemies/TestFlyingFrag.h"

#include <cmath>

#include "app/engine/GameEngine.h"

namespace {

const Vector2 kPatrolHalf(500.0f, 100.0f);
constexpr float kSpeed = 60.0f;
constexpr float kBobRate = 0.5f;
constexpr float kBobHeight = 40.0f;

}  // namespace

TestFlyingFrag::TestFlyingFrag(File& file, const std::string& key, const TiXmlElement* element)
    : BaseFragMovingAI(file, key, element)
{
    patrol.Set1(GetPos(), kPatrolHalf);
}

void TestFlyingFrag::Update()
{
    BaseFragMovingAI::Update();
    UpdateStopInfo(0);
    if (!patrol.TestIntersection(GetPos()))
        direction = -direction;
    SetVelocityH(direction * kSpeed);
    SetVelocityV(0.0f);
    // The bob is a path offset, not a velocity: up to 40 either way, one cycle in about 12.6 of
    // game time.
    SetOffsetPath(Vector2(0.0f, std::sin(GameEngine::GetGameTime() * kBobRate) * kBobHeight));
}
