/*
 * Walks at a fixed speed and reverses on the wall and edge flags, which UpdateStopInfo refreshes
 * first.
 */
#include "enemies/TestMovingFrag.h"

namespace {

constexpr float kSpeed = 100.0f;

}  // namespace

TestMovingFrag::TestMovingFrag(File& file, const std::string& key, const TiXmlElement* element)
    : BaseFragMovingAI(file, key, element)
{
}

void TestMovingFrag::Update()
{
    BaseFragMovingAI::Update();
    UpdateStopInfo(0);
    // Only flags on the side it is heading for turn it.
    if (direction == 1.0f && (wallRight || edgeRight))
        direction = -1.0f;
    else if (direction == -1.0f && (wallLeft || edgeLeft))
        direction = 1.0f;
    SetVelocityH(direction * kSpeed);
}
