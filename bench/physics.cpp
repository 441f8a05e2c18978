// The cost of one physics frame as the level's world grows: boxes and
// circles of the game's sizes dropped in stacks onto a hilly terrain of
// static lines, stepped for ten seconds of game time at 60 frames a second.
// The median frame time of each size shows how the cost grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "app/GameEngine.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsSystem.h"
#include "world/Game.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFrames = 600;
constexpr float kHeight = 1500.0f;
// Stacks of bodies, 120 units apart and six high, keep the density the
// same whatever the count.
constexpr float kColumnSpacing = 120.0f;
constexpr int kStackHeight = 6;

class Stone : public PhysicsCircleObject {
public:
    using PhysicsCircleObject::PhysicsCircleObject;
    Box2 GetCameraBox() const override { return GetAABB(); }
};

float Ground(float x)
{
    return 200.0f + 80.0f * std::sin(x / 400.0f) + 30.0f * std::sin(x / 90.0f);
}

// A level with its world, its collision lines and its bodies.
class Level {
public:
    explicit Level(int count)
    {
        const int columns = (count + kStackHeight - 1) / kStackHeight;
        const float width = static_cast<float>(columns + 2) * kColumnSpacing;
        game = std::make_unique<Game>();
        physics = new PhysicsSystem(Box2(Vector2(width, kHeight), Vector2(0.0f, 0.0f)));
        colliders = new ColliderSystem();
        game->managers.addManager(physics);
        game->managers.addManager(colliders);
        BuildTerrain(width);
        for (int i = 0; i < count; ++i)
            AddBody(i);
    }

    ~Level()
    {
        bodies.clear();
        colliders->Clear();
    }

    void Frame()
    {
        GameEngine::SetDeltaTime(kFrameTime);
        physics->Update();
        colliders->Update();
    }

private:
    void BuildTerrain(float width)
    {
        const float step = 100.0f;
        for (float x = 0.0f; x < width; x += step)
            Add(Line2(Vector2(x, Ground(x)), Vector2(x + step, Ground(x + step))));
        Add(Line2(Vector2(0.0f, kHeight), Vector2(0.0f, Ground(0.0f))));
        Add(Line2(Vector2(width, Ground(width)), Vector2(width, kHeight)));
        game->level_loaded.Raise();
    }

    void Add(const Line2& line)
    {
        colliders->addLineStatic(line, 10000.0f, 0.0f, 0.0f, 1, 0, 1, 1, false);
    }

    // Boxes of a crate, a barrel and the hero's size; circles of a coin, a
    // bonus and a rolling stone.
    void AddBody(int i)
    {
        const float x = kColumnSpacing * static_cast<float>(i / kStackHeight + 1);
        const float y = Ground(x) + 150.0f + 130.0f * static_cast<float>(i % kStackHeight);
        const Vector2 centre(x + static_cast<float>(i % 7) * 3.0f, y);
        PhysicsObject* body = nullptr;
        switch (i % 6) {
        case 0: body = new PhysicsBoxObject(centre - Vector2(32, 32), centre + Vector2(32, 32)); break;
        case 1: body = new PhysicsBoxObject(centre - Vector2(25, 57), centre + Vector2(25, 57)); break;
        case 2: body = new PhysicsBoxObject(centre - Vector2(40, 25), centre + Vector2(40, 25)); break;
        case 3: body = new Stone(centre, 19.0f); break;
        case 4: body = new Stone(centre, 25.0f); break;
        default: body = new Stone(centre, 40.0f); break;
        }
        body->SetMass(500.0f);
        body->SetFriction(1000.0f);
        body->GetObject()->properties.category = 1;
        physics->Add(body);
        bodies.emplace_back(body);
    }

    std::unique_ptr<Game> game;
    PhysicsSystem* physics = nullptr;
    ColliderSystem* colliders = nullptr;
    std::vector<std::unique_ptr<PhysicsObject>> bodies;
};

void PhysicsFrame(benchmark::State& state)
{
    Level level(static_cast<int>(state.range(0)));
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.Frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count());
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["bodies"] = static_cast<double>(state.range(0));
}

BENCHMARK(PhysicsFrame)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
