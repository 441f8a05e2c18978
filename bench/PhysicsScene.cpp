#include "PhysicsScene.h"

#include <cmath>

#include "physics/PhysicsSystem.h"

namespace {

// Stacks of bodies, 120 units apart and six high, keep the density the
// same whatever the count.
constexpr float kColumnSpacing = 120.0f;
constexpr int kStackHeight = 6;
constexpr float kTerrainStep = 100.0f;

float Ground(float x)
{
    return 200.0f + 80.0f * std::sin(x / 400.0f) + 30.0f * std::sin(x / 90.0f);
}

// Boxes of a crate, a barrel and the hero's size; circles of a coin, a
// bonus and a rolling stone.
PhysicsScene::Body MakeBody(int i)
{
    const float x = kColumnSpacing * static_cast<float>(i / kStackHeight + 1);
    const float y = Ground(x) + 150.0f + 130.0f * static_cast<float>(i % kStackHeight);
    const Vector2 centre(x + static_cast<float>(i % 7) * 3.0f, y);
    switch (i % 6) {
    case 0: return {false, centre, Vector2(32, 32)};
    case 1: return {false, centre, Vector2(25, 57)};
    case 2: return {false, centre, Vector2(40, 25)};
    case 3: return {true, centre, Vector2(19, 19)};
    case 4: return {true, centre, Vector2(25, 25)};
    default: return {true, centre, Vector2(40, 40)};
    }
}

} // namespace

PhysicsScene::PhysicsScene(int count)
    : width(static_cast<float>((count + kStackHeight - 1) / kStackHeight + 2) * kColumnSpacing), height(1500.0f)
{
    for (float x = 0.0f; x < width; x += kTerrainStep)
        terrain.emplace_back(Vector2(x, Ground(x)), Vector2(x + kTerrainStep, Ground(x + kTerrainStep)));
    terrain.emplace_back(Vector2(0.0f, height), Vector2(0.0f, Ground(0.0f)));
    terrain.emplace_back(Vector2(width, Ground(width)), Vector2(width, height));
    for (int i = 0; i < count; ++i)
        bodies.push_back(MakeBody(i));
}

float GameGravity()
{
    const PhysicsSystem probe(Box2(Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f)));
    return probe.gravity;
}
