// The cost of one physics frame as the level's world grows, in our physics
// layer and in Box2D: the same boxes and circles of the game's sizes dropped
// in stacks onto a hilly terrain of static lines, stepped for ten seconds of
// game time at 60 frames a second. After the run a table gives, per size,
// the median frame time of each, the ratio ours / Box2D and a digest of our
// bodies' final state, which a change meant only to speed the layer up must
// leave as it was.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <vector>

#include "Box2DLevel.h"
#include "GameLevel.h"
#include "PhysicsScene.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFrames = 600;

// Median frame time in milliseconds, by body count.
std::map<int, double> oursMedians;
std::map<int, double> box2dMedians;
std::map<int, uint64_t> oursDigests;

template <class Level>
void StepFrames(benchmark::State& state, Level& level, std::map<int, double>& medians)
{
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.Frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count());
    }
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    const int count = static_cast<int>(state.range(0));
    medians[count] = *middle * 1e3;
    state.counters["median_ms"] = medians[count];
    state.counters["bodies"] = count;
}

void Ours(benchmark::State& state)
{
    GameLevel level(PhysicsScene(static_cast<int>(state.range(0))), kFrameTime);
    StepFrames(state, level, oursMedians);
    oursDigests[static_cast<int>(state.range(0))] = level.Digest();
}

void Box2D(benchmark::State& state)
{
    Box2DLevel level(PhysicsScene(static_cast<int>(state.range(0))), GameGravity(), kFrameTime);
    StepFrames(state, level, box2dMedians);
}

void PrintComparison()
{
    std::printf("\n%8s %14s %14s %12s %18s\n", "bodies", "ours ms", "Box2D ms", "ours/Box2D", "ours digest");
    for (const auto& [count, ours] : oursMedians) {
        const auto box2d = box2dMedians.find(count);
        const uint64_t digest = oursDigests[count];
        if (box2d == box2dMedians.end())
            std::printf("%8d %14.3f %14s %12s %18" PRIx64 "\n", count, ours, "-", "-", digest);
        else
            std::printf("%8d %14.3f %14.3f %12.2f %18" PRIx64 "\n", count, ours, box2d->second,
                        ours / box2d->second, digest);
    }
}

} // namespace

BENCHMARK(Ours)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Box2D)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintComparison();
    return 0;
}
