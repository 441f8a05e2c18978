#include "support/PhysicsScene.h"

#include <cmath>

#include "physics/PhysicsSystem.h"

namespace {

// Stacks of bodies, 120 units apart and six high, keep the density the
// same whatever the count.
constexpr float kColumnSpacing = 120.0f;
constexpr int kStackHeight = 6;
constexpr float kTerrainStep = 100.0f;
// Piles of five columns by five rows, one per valley of the terrain. A
// collapsed pile must stay below the ridges: one that spills over touches
// its neighbours, and the piles become one island.
constexpr int kPileColumns = 5;
constexpr int kPileRows = 5;
constexpr float kPileColumnSpacing = 90.0f;
constexpr float kValleyWidth = 800.0f;
constexpr float kValleyDepth = 300.0f;
constexpr float kTwoPi = 6.2831853f;

float Hills(float x)
{
    return 200.0f + 80.0f * std::sin(x / 400.0f) + 30.0f * std::sin(x / 90.0f);
}

// Zero at each valley's floor, rising to twice the depth at the ridges.
float Valleys(float x)
{
    return 200.0f + kValleyDepth * (1.0f - std::cos(kTwoPi * (x - kValleyWidth / 2.0f) / kValleyWidth));
}

// Boxes of a crate, a barrel and the hero's size; circles of a coin, a
// bonus and a rolling stone.
PhysicsScene::Body MakeBody(int i, const Vector2& centre)
{
    switch (i % 6) {
    case 0: return {false, centre, Vector2(32, 32)};
    case 1: return {false, centre, Vector2(25, 57)};
    case 2: return {false, centre, Vector2(40, 25)};
    case 3: return {true, centre, Vector2(19, 19)};
    case 4: return {true, centre, Vector2(25, 25)};
    default: return {true, centre, Vector2(40, 40)};
    }
}

PhysicsScene::Body StackBody(int i)
{
    const float x = kColumnSpacing * static_cast<float>(i / kStackHeight + 1);
    const float y = Hills(x) + 150.0f + 130.0f * static_cast<float>(i % kStackHeight);
    return MakeBody(i, Vector2(x + static_cast<float>(i % 7) * 3.0f, y));
}

PhysicsScene::Body PileBody(int i)
{
    const int perPile = kPileColumns * kPileRows;
    const int pile = i / perPile;
    const int column = i % kPileColumns;
    const int row = (i % perPile) / kPileColumns;
    const float middle = kValleyWidth * (static_cast<float>(pile) + 0.5f);
    const float x = middle + kPileColumnSpacing * (static_cast<float>(column) - (kPileColumns - 1) / 2.0f);
    const float y = Valleys(middle) + 2.0f * kValleyDepth + 130.0f * static_cast<float>(row);
    return MakeBody(i, Vector2(x + static_cast<float>(i % 7) * 3.0f, y));
}

} // namespace

PhysicsScene::PhysicsScene(int count, Layout layout) : height(1500.0f)
{
    const bool piles = layout == Layout::Piles;
    const int perPile = kPileColumns * kPileRows;
    width = piles ? kValleyWidth * static_cast<float>((count + perPile - 1) / perPile)
                  : static_cast<float>((count + kStackHeight - 1) / kStackHeight + 2) * kColumnSpacing;
    float (*ground)(float) = piles ? Valleys : Hills;
    for (float x = 0.0f; x < width; x += kTerrainStep)
        terrain.emplace_back(Vector2(x, ground(x)), Vector2(x + kTerrainStep, ground(x + kTerrainStep)));
    terrain.emplace_back(Vector2(0.0f, height), Vector2(0.0f, ground(0.0f)));
    terrain.emplace_back(Vector2(width, ground(width)), Vector2(width, height));
    for (int i = 0; i < count; ++i)
        bodies.push_back(piles ? PileBody(i) : StackBody(i));
}

float GameGravity()
{
    const PhysicsSystem probe(Box2(Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f)));
    return probe.gravity;
}
