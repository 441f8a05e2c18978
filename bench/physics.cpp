// The cost of one physics frame as the level's world grows, in our physics
// layer and in Box2D: the same boxes and circles of the game's sizes dropped
// onto a terrain of static lines and stepped for ten seconds of game time at
// 60 frames a second, in two scenes: close stacks over hills, which soon
// become a few large islands of touching bodies, and separate piles each in
// its own valley, many islands that ours steps in parallel. After the run a
// table gives, per scene and size, the median frame time of ours on one
// thread and on N (the machine's cores, at most eight), of Box2D (which has
// one), both ratios, and a digest of our bodies' final state per thread
// count: the two must be equal, and a change meant only to speed the layer
// up must leave them as they were; the last column gives the threads the N
// run's steps were really shared out on (as many as a step's bodies and
// contacts pay for). A second table gives per run the mean
// wall time and the mean processor time of the whole process (every helper
// thread included) per frame, and for ours the ratio of the N-thread run's
// processor time to the one-thread run's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Box2DLevel.h"
#include "support/GameLevel.h"
#include "support/PhysicsScene.h"
#include "physics/flatland/StepThreads.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFrames = 600;
constexpr int kSizes[] = {200, 1000, 5000};

using Layout = PhysicsScene::Layout;

struct Result {
    double medianMs = 0.0;
    // The median processor time of the stepping thread, which other work on
    // the machine does not stretch as it stretches the clock.
    double cpuMedianMs = 0.0;
    // Means per frame over the run: the clock, and the processor time of the
    // whole process.
    double wallMeanMs = 0.0;
    double processMeanMs = 0.0;
    uint64_t digest = 0;
    unsigned threads = 0;
};

// By scene, size and thread count (0 for Box2D).
std::map<std::tuple<Layout, int, unsigned>, Result> results;

unsigned ManyThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 2u, Flatland::StepThreads::kMaxThreads);
}

const char* LayoutName(Layout layout)
{
    return layout == Layout::Stacks ? "stacks" : "piles";
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double ProcessSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double MedianMs(std::vector<double>& samples)
{
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle * 1e3;
}

template <class Level>
void StepFrames(benchmark::State& state, Level& level, Result& result)
{
    std::vector<double> frames;
    std::vector<double> cpu;
    frames.reserve(kFrames);
    cpu.reserve(kFrames);
    const double processStart = ProcessSeconds();
    const auto runStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double cpuStart = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        level.Frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        cpu.push_back(ThreadSeconds() - cpuStart);
        state.SetIterationTime(took.count());
        frames.push_back(took.count());
    }
    const std::chrono::duration<double> run = std::chrono::steady_clock::now() - runStart;
    result.wallMeanMs = run.count() / double(frames.size()) * 1e3;
    result.processMeanMs = (ProcessSeconds() - processStart) / double(frames.size()) * 1e3;
    result.medianMs = MedianMs(frames);
    result.cpuMedianMs = MedianMs(cpu);
    state.counters["median_ms"] = result.medianMs;
}

void Ours(benchmark::State& state, Layout layout, int count, unsigned threads)
{
    GameLevel level(PhysicsScene(count, layout), kFrameTime, threads);
    Result& result = results[{layout, count, threads}];
    StepFrames(state, level, result);
    result.digest = level.Digest();
    result.threads = level.Threads();
}

void Box2D(benchmark::State& state, Layout layout, int count)
{
    Box2DLevel level(PhysicsScene(count, layout), GameGravity(), kFrameTime);
    StepFrames(state, level, results[{layout, count, 0}]);
}

void Timed(benchmark::internal::Benchmark* b)
{
    b->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Register(Layout layout, int count, unsigned many)
{
    const std::string name = std::string(LayoutName(layout)) + "/" + std::to_string(count);
    for (unsigned threads : {1u, many})
        Timed(benchmark::RegisterBenchmark((name + "/ours/threads:" + std::to_string(threads)).c_str(), Ours,
                                           layout, count, threads));
    Timed(benchmark::RegisterBenchmark((name + "/box2d").c_str(), Box2D, layout, count));
}

// A missing run (filtered out) prints as a dash.
void PrintCell(const char* format, bool present, double value)
{
    if (present)
        std::printf(format, value);
    else
        std::printf(" %*s", std::atoi(format + 2), "-");
}

// Per scene and size with any run: its first two cells, then the row's own
// with the one-thread, N-thread and Box2D results (null when not run).
void ForEachRow(unsigned many, const std::function<void(const Result*, const Result*, const Result*)>& row)
{
    const auto find = [](Layout layout, int count, unsigned threads) -> const Result* {
        const auto at = results.find({layout, count, threads});
        return at == results.end() ? nullptr : &at->second;
    };
    for (Layout layout : {Layout::Stacks, Layout::Piles}) {
        for (int count : kSizes) {
            const Result* one = find(layout, count, 1);
            const Result* n = find(layout, count, many);
            const Result* box2d = find(layout, count, 0);
            if (!one && !n && !box2d)
                continue;
            std::printf("%-7s %6d", LayoutName(layout), count);
            row(one, n, box2d);
        }
    }
}

void PrintComparison(unsigned many)
{
    std::printf("\n%-7s %6s %10s %10s %10s %8s %8s %8s %17s %17s %4s\n", "scene", "bodies", "ours 1 ms",
                "ours N ms", "Box2D ms", "1/Box2D", "N/Box2D", "cpu 1/B", "digest 1", "digest N", "used");
    ForEachRow(many, [](const Result* one, const Result* n, const Result* box2d) {
        PrintCell(" %10.3f", one, one ? one->medianMs : 0.0);
        PrintCell(" %10.3f", n, n ? n->medianMs : 0.0);
        PrintCell(" %10.3f", box2d, box2d ? box2d->medianMs : 0.0);
        PrintCell(" %8.2f", one && box2d, one && box2d ? one->medianMs / box2d->medianMs : 0.0);
        PrintCell(" %8.2f", n && box2d, n && box2d ? n->medianMs / box2d->medianMs : 0.0);
        PrintCell(" %8.2f", one && box2d, one && box2d ? one->cpuMedianMs / box2d->cpuMedianMs : 0.0);
        std::printf(" %17" PRIx64 " %17" PRIx64 " %4u", one ? one->digest : 0, n ? n->digest : 0, n ? n->threads : 0);
        std::printf("%s\n", one && n && one->digest != n->digest ? "  DIGESTS DIFFER" : "");
    });
}

void PrintProcessorTimes(unsigned many)
{
    std::printf("\nper frame, mean: wall ms and processor ms of the whole process\n");
    std::printf("%-7s %6s %10s %10s %10s %10s %10s %10s %10s\n", "scene", "bodies", "1 wall", "1 cpu", "N wall",
                "N cpu", "Box2D wall", "Box2D cpu", "cpu N/1");
    ForEachRow(many, [](const Result* one, const Result* n, const Result* box2d) {
        for (const Result* run : {one, n, box2d}) {
            PrintCell(" %10.3f", run, run ? run->wallMeanMs : 0.0);
            PrintCell(" %10.3f", run, run ? run->processMeanMs : 0.0);
        }
        PrintCell(" %10.2f", one && n, one && n ? n->processMeanMs / one->processMeanMs : 0.0);
        std::printf("\n");
    });
}

// Takes "--threads N" (the N of the table) out of the arguments.
unsigned ThreadsOption(int& argc, char** argv)
{
    unsigned many = ManyThreads();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--threads")
            continue;
        many = static_cast<unsigned>(std::clamp(std::atoi(argv[i + 1]), 2, int(Flatland::StepThreads::kMaxThreads)));
        std::copy(argv + i + 2, argv + argc + 1, argv + i);
        argc -= 2;
        break;
    }
    return many;
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned many = ThreadsOption(argc, argv);
    for (Layout layout : {Layout::Stacks, Layout::Piles}) {
        for (int count : kSizes)
            Register(layout, count, many);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintComparison(many);
    PrintProcessorTimes(many);
    return 0;
}
