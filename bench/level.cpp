// The level world's own cost, rasterisation excluded: the frame (activation,
// culling into draw lists, updates, managers) of the sample pack's largest
// level, and the load of its 450-record level. After the run a table gives
// the median of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "graphics/AnimatedSprite.h"
#include "platform/AssetManager.h"
#include "platform/OffscreenGL.h"
#include "platform/QuietOutput.h"
#include "tools/LevelAssets.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

double frameMedian = 0.0;
double loadMedian = 0.0;
size_t frameObjects = 0;
size_t loadObjects = 0;

double Median(std::vector<double> samples)
{
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle * 1e3;
}

template <class Step>
double Measure(benchmark::State& state, Step step)
{
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        samples.push_back(took.count());
    }
    return Median(samples);
}

void LevelFrame(benchmark::State& state)
{
    const QuietOutput quiet;
    LevelManager levels("");
    levels.LoadLevel(LevelManager::kLevelCount - 1);
    Game* game = levels.GetCurlevel();
    frameObjects = game->GetAllObjects().size();
    frameMedian = Measure(state, [game] {
        GameEngine::SetDeltaTime(kFrameTime);
        game->Update();
    });
    state.counters["median_ms"] = frameMedian;
    state.counters["objects"] = static_cast<double>(frameObjects);
}

void LevelLoad(benchmark::State& state)
{
    const QuietOutput quiet;
    LevelManager levels("");
    const int index = LevelManager::FindLevel(LevelAssets::kLoadLevel);
    loadMedian = Measure(state, [&levels, index] { levels.LoadLevel(index); });
    loadObjects = levels.GetCurlevel()->GetAllObjects().size();
    state.counters["median_ms"] = loadMedian;
    state.counters["objects"] = static_cast<double>(loadObjects);
}

BENCHMARK(LevelFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelLoad)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    OffscreenGL gl(64, 64);
    game_system.Init(1280, 720);
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    AnimatedSprite::LoadAniList();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nlevel frame (update + draw lists), %zu objects: median %.3f ms\n", frameObjects, frameMedian);
    std::printf("level load, %zu objects: median %.3f ms\n", loadObjects, loadMedian);
    return 0;
}
