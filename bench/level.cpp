// The level world's own cost, rasterisation excluded: the frame (activation,
// culling into draw lists, updates, managers) of the sample pack's largest
// level, and the load of its 450-record level; then the frame and the load
// of levels generated from the first one with about 1,000, 10,000 and
// 60,000 objects, whose cost per object must not grow with their size. After
// the run a table gives the median of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "GeneratedLevel.h"
#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "game/LevelHooks.h"
#include "game/ServiceHooks.h"
#include "graphics/AnimatedSprite.h"
#include "platform/AssetManager.h"
#include "platform/OffscreenGL.h"
#include "platform/QuietOutput.h"
#include "tools/LevelAssets.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// The benchmarks leave their results in these globals for main to print once all have run; a
// benchmark that is filtered out leaves its zeros.
double frameMedian = 0.0;
double loadMedian = 0.0;
size_t frameObjects = 0;
size_t loadObjects = 0;

constexpr size_t kGeneratedSizes[] = {1000, 10000, 60000};
constexpr const char* kGeneratedFrom = "forest01.bin";
constexpr int kGeneratedLoads = 3;
constexpr int kGeneratedFrames = 100;

struct Generated {
    size_t objects = 0;
    double frameMs = 0.0;
    double loadMs = 0.0;
};
// Keyed by the size asked for, while the entry's objects field holds what the game really loaded.
// The ordering puts the smallest size first, which the table in main relies on.
std::map<size_t, Generated> generated;

// Takes seconds and returns milliseconds. The samples come by value because nth_element reorders
// them, and there must be at least one. An even count gives the upper of the two middle values: 1,
// 2, 3 and 4 ms give 3.
double Median(std::vector<double> samples)
{
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle * 1e3;
}

// Times each step itself and reports that as the iteration's time, so the benchmarks using it are
// registered with UseManualTime. It keeps the samples too, as the library's own figure is a mean
// and the table wants the median.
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
    // Loaded outside the measured loop, so only frames are timed. The index picks the last entry
    // of the level table.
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
    // All iterations load into the same manager, so every load after the first starts with a level
    // already in place.
    loadMedian = Measure(state, [&levels, index] { levels.LoadLevel(index); });
    loadObjects = levels.GetCurlevel()->GetAllObjects().size();
    state.counters["median_ms"] = loadMedian;
    state.counters["objects"] = static_cast<double>(loadObjects);
}

// The level's world over a generated copy of a level, the pack
// standing behind it for everything else.
void GeneratedFrame(benchmark::State& state, size_t size)
{
    const int index = LevelManager::FindLevel(kGeneratedFrom);
    const std::string pack = AssetManager::GetRoot();
    // Declared outside the inner block so that the folder outlives the level manager reading from
    // it; it is deleted when the function returns, after the root has been set back to the pack.
    GeneratedLevel level(pack, kGeneratedFrom, size);
    AssetManager::SetRoot(level.Root());
    Generated& result = generated[size];
    {
        LevelManager levels("");
        // The benchmark's iterations time the loads. The state's loop can run only once, so the
        // frames are timed by hand below, on the level the last load left, and reach the report as
        // a counter.
        result.loadMs = Measure(state, [&levels, index] { levels.LoadLevel(index); });
        Game* game = levels.GetCurlevel();
        result.objects = game->GetAllObjects().size();
        std::vector<double> samples;
        for (int frame = 0; frame < kGeneratedFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            GameEngine::SetDeltaTime(kFrameTime);
            game->Update();
            samples.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        result.frameMs = Median(samples);
    }
    // Later benchmarks read the root again, and this one's folder is about to go.
    AssetManager::SetRoot(pack);
    state.counters["frame_ms"] = result.frameMs;
    state.counters["objects"] = static_cast<double>(result.objects);
}

// Fixed iteration counts keep the library from repeating a benchmark to find a count of its own,
// which would load the generated levels many more times.
BENCHMARK(LevelFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelLoad)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GeneratedFrame, 1000, kGeneratedSizes[0])
    ->UseManualTime()->Iterations(kGeneratedLoads)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GeneratedFrame, 10000, kGeneratedSizes[1])
    ->UseManualTime()->Iterations(kGeneratedLoads)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GeneratedFrame, 60000, kGeneratedSizes[2])
    ->UseManualTime()->Iterations(kGeneratedLoads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Comes first and lives until main returns, so a GL context exists for all the set-up and
    // every benchmark.
    OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(1280, 720);
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    AnimatedSprite::LoadAniList();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nlevel frame (update + draw lists), %zu objects: median %.3f ms\n", frameObjects, frameMedian);
    std::printf("level load, %zu objects: median %.3f ms\n", loadObjects, loadMedian);
    std::printf("\ngenerated from %s\n%8s %10s %10s %12s %10s %12s\n", kGeneratedFrom, "objects", "frame ms",
                "frame us/o", "frame/o x1k", "load ms", "load us/o");
    // The smallest size that ran is the baseline. If a filter left none, the pointer is null, but
    // the loop below then has no rows and never uses it.
    const Generated* first = generated.empty() ? nullptr : &generated.begin()->second;
    for (const auto& [size, run] : generated) {
        // An empty level counts as one object to avoid dividing by zero.
        const double objects = double(run.objects > 0 ? run.objects : 1);
        const double perObject = run.frameMs / objects;
        // The ratio shows how cost scales: 2 ms for 1,000 objects is 0.002 ms each, so 150 ms for
        // 60,000, or 0.0025 ms each, prints as 1.25. The baseline row prints 1.00.
        const double firstPerObject = first->frameMs / double(first->objects > 0 ? first->objects : 1);
        std::printf("%8zu %10.3f %10.4f %12.2f %10.1f %12.2f\n", run.objects, run.frameMs, perObject * 1e3,
                    perObject / firstPerObject, run.loadMs, run.loadMs / objects * 1e3);
    }
    return 0;
}
