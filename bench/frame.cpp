// The whole headless frame of the sample pack's largest levels: the game
// started as the program starts it (headless shell, 1280x720 offscreen
// surface, sound without a device), the level entered at once, then every
// frame's update, draw lists and rasterisation through the real renderer,
// each frame finished (glFinish) before the clock stops. After a warm-up
// the table gives, per level, the median, 99th percentile and mean of the
// frame, frames per second (from the mean), the medians of its parts (the
// update alone, which is what bench/level measures without the rest of the
// game's frame around it; the drawing on the game's thread, GL calls
// included; the wait for the driver's rasteriser) and the processor time
// of the whole process per frame, the driver's threads included. Beside
// them: the mean frame and the processor time per frame of the same run
// without rasterising, as a headless run without capture makes it (every
// draw submitted into a one-pixel surface), and the overdraw factor: the
// fragments a frame writes over the pixels of the surface, counted through
// the stencil buffer on every tenth frame of a run of its own.
//
// Then the program itself runs the largest level headless for a short and a
// long run, and the table gives the peak resident memory of each: a headless
// run's memory must stay flat however long it runs.
//
// Usage: frame [--no-memory] [LEVEL.bin ...]; each level runs in processes of
// its own, as the game's start-up runs once per process.
#include <GLES/gl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "FragmentCounter.h"
#include "app/engine/GameEngine.h"
#include "game/HostScene.h"
#include "game/MainLoop.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "platform/QuietOutput.h"
#include "platform/Shell.h"
#include "platform/ShellApplication.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkConfig.h"
#include "world/LevelManager.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// Frames after the level is entered before any is counted: textures are
// uploaded and the caches fill in the first ones.
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 1000;
// The counting run: fewer frames, every tenth counted.
constexpr int kCountedRunFrames = 300;
constexpr int kCountEvery = 10;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Start-up and the level's load take a few frames; the run gives up after this.
constexpr long kStartUpFrames = 600;
constexpr const char* kDefaultLevels[] = {"hell09.bin", "hell07.bin"};
// The memory runs: the largest level, for a short and a long run.
constexpr const char* kMemoryLevel = "hell09.bin";
constexpr long kMemoryFrames[] = {1000, 6000};

using Clock = std::chrono::steady_clock;

// How a run draws: rasterised at full size and timed, submitted into one
// pixel and timed, or rasterised with its fragments counted.
enum class Mode { Rasterised, Unseen, Counted };

struct Samples {
    Mode mode = Mode::Rasterised;
    // Frames counted, and the fragments over the surface's pixels of each.
    std::vector<double> overdraw;
    // Processor time of the whole process (every driver thread) over the
    // counted frames, in seconds.
    double cpuStart = 0.0;
    double cpuEnd = 0.0;
    std::vector<double> frame;
    std::vector<double> update;
    std::vector<double> draw;
    std::vector<double> raster;
};

size_t MeasuredFrames(Mode mode)
{
    return mode == Mode::Counted ? kCountedRunFrames : kMeasuredFrames;
}

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / double(values.size()) * 1e3;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at * 1e3;
}

// The game's own scene, timed: update, drawing and the driver's finish.
class TimedScene : public ShellScene {
public:
    TimedScene(std::unique_ptr<HostScene> game, Samples& samples) : game_(std::move(game)), samples_(samples)
    {
        ScheduleUpdate();
    }

    void Update(float dt) override
    {
        counting_ = plm && plm->GetCurlevel() && ++levelFrames_ > kWarmUpFrames;
        if (counting_ && samples_.frame.empty())
            samples_.cpuStart = ProcessCpuSeconds();
        start_ = Clock::now();
        game_->Update(dt);
        updated_ = Clock::now();
    }

    void Draw() override
    {
        const bool counted = counting_ && samples_.mode == Mode::Counted && levelFrames_ % kCountEvery == 0;
        if (counted)
            fragments_.Begin();
        game_->Draw();
        if (counted)
            samples_.overdraw.push_back(fragments_.Count() / (double(kWidth) * kHeight));
        const auto drawn = Clock::now();
        glFinish();
        const auto end = Clock::now();
        if (!counting_)
            return;
        samples_.frame.push_back(std::chrono::duration<double>(end - start_).count());
        samples_.update.push_back(std::chrono::duration<double>(updated_ - start_).count());
        samples_.draw.push_back(std::chrono::duration<double>(drawn - updated_).count());
        samples_.raster.push_back(std::chrono::duration<double>(end - drawn).count());
        if (samples_.frame.size() < MeasuredFrames(samples_.mode))
            return;
        samples_.cpuEnd = ProcessCpuSeconds();
        Shell::Instance()->Quit();
    }

private:
    std::unique_ptr<HostScene> game_;
    Samples& samples_;
    FragmentCounter fragments_{kWidth, kHeight};
    bool counting_ = false;
    int levelFrames_ = 0;
    Clock::time_point start_;
    Clock::time_point updated_;
};

// The program's launch, with the timed scene around the game's.
class FrameBench : public ShellApplication {
public:
    FrameBench(Shell& shell, Samples& samples) : shell_(shell), samples_(samples) {}

    void InitGLContextAttrs() override { shell_.SetGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8, 0}); }
    bool DidFinishLaunching() override
    {
        if (!shell_.HasView() && !shell_.CreateView("frame"))
            return false;
        std::unique_ptr<HostScene> game = HostScene::create(shell_);
        if (!game)
            return false;
        shell_.RunScene(std::make_unique<TimedScene>(std::move(game), samples_));
        return true;
    }
    void DidEnterBackground() override {}
    void WillEnterForeground() override {}

private:
    Shell& shell_;
    Samples& samples_;
};

// The figures of one run, handed from its process to the parent.
struct Result {
    double median = 0.0;
    double p99 = 0.0;
    double mean = 0.0;
    double update = 0.0;
    double draw = 0.0;
    double raster = 0.0;
    double cpu = 0.0;
    double overdraw = 0.0;
};

bool RunLevel(const std::string& level, const std::string& dataDir, Mode mode, Result& result)
{
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    FileUtils::SetDataPath(dataDir);
    SetStartLevel(level);
    CkConfig::SetHeadless(true);
    CkConfig::SetClock([] { return double(GameEngine::GetGameTime()); });
    ShellOptions options;
    options.headless = true;
    options.fixedDt = kFrameTime;
    options.frames = kStartUpFrames + kWarmUpFrames + long(MeasuredFrames(mode));
    options.width = kWidth;
    options.height = kHeight;
    options.rasterise = mode != Mode::Unseen;
    Samples samples;
    samples.mode = mode;
    {
        const QuietOutput quiet;
        Shell shell(options);
        FrameBench bench(shell, samples);
        if (!shell.Run(bench)) {
            std::fprintf(stderr, "frame: %s: %s\n", level.c_str(), shell.error().c_str());
            return false;
        }
    }
    CkShutdown();
    if (samples.frame.size() < MeasuredFrames(mode)) {
        std::fprintf(stderr, "frame: %s: the level was not entered\n", level.c_str());
        return false;
    }
    result.median = Percentile(samples.frame, 0.5);
    result.p99 = Percentile(samples.frame, 0.99);
    result.mean = Mean(samples.frame);
    result.update = Percentile(samples.update, 0.5);
    result.draw = Percentile(samples.draw, 0.5);
    result.raster = Percentile(samples.raster, 0.5);
    result.cpu = (samples.cpuEnd - samples.cpuStart) / double(samples.frame.size()) * 1e3;
    result.overdraw = samples.overdraw.empty() ? 0.0
                                               : std::accumulate(samples.overdraw.begin(), samples.overdraw.end(), 0.0) /
                                                     double(samples.overdraw.size());
    return true;
}

// Runs the level in a process of its own.
bool RunInChild(const std::string& level, const std::string& dataDir, Mode mode, Result& result)
{
    int link[2];
    if (pipe(link) != 0)
        return false;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(link[0]);
        Result measured;
        const bool ok = RunLevel(level, dataDir, mode, measured) &&
                        write(link[1], &measured, sizeof measured) == ssize_t(sizeof measured);
        _exit(ok ? 0 : 1);
    }
    close(link[1]);
    const bool got = child > 0 && read(link[0], &result, sizeof result) == ssize_t(sizeof result);
    close(link[0]);
    int status = 1;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    return got && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool MeasureLevel(const std::string& level, const std::string& dataDir)
{
    Result full;
    Result unseen;
    Result counted;
    if (!RunInChild(level, dataDir, Mode::Rasterised, full) || !RunInChild(level, dataDir, Mode::Unseen, unseen) ||
        !RunInChild(level, dataDir, Mode::Counted, counted))
        return false;
    std::printf("%-12s %9.3f %9.3f %9.3f %7.0f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.2f\n", level.c_str(),
                full.median, full.p99, full.mean, 1e3 / full.mean, full.update, full.draw, full.raster, full.cpu,
                unseen.mean, unseen.cpu, counted.overdraw);
    std::fflush(stdout);
    return true;
}

// The peak resident memory in kilobytes of the program run headless for the
// frames, or -1 when it failed.
long ProgramPeakKb(long frames, const std::string& dataDir)
{
    const std::string count = std::to_string(frames);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(TOBB_PROGRAM, TOBB_PROGRAM, "--headless", "--assets", TOBB_SAMPLE_ASSETS, "--data", dataDir.c_str(),
              "--level", kMemoryLevel, "--frames", count.c_str(), "--dt", "0.016666667", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

int MeasureMemory(const std::string& dataDir)
{
    std::printf("\nheadless memory of the program on %s\n%8s %12s\n", kMemoryLevel, "frames", "peak MB");
    long first = 0;
    for (long frames : kMemoryFrames) {
        const long peak = ProgramPeakKb(frames, dataDir);
        if (peak < 0) {
            std::fprintf(stderr, "frame: the program failed on %s\n", kMemoryLevel);
            return 1;
        }
        first = first == 0 ? peak : first;
        std::printf("%8ld %12.1f %8.2fx\n", frames, double(peak) / 1024.0, double(peak) / double(first));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> levels(argv + 1, argv + argc);
    for (const std::string& arg : levels) {
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: frame [--no-memory] [LEVEL.bin ...]\n"
                        "  the whole headless frame of each level of the level table (default hell09.bin\n"
                        "  hell07.bin), then the program's peak memory on hell09.bin; --no-memory skips that\n");
            return 0;
        }
    }
    bool memory = true;
    if (!levels.empty() && levels.front() == "--no-memory") {
        memory = false;
        levels.erase(levels.begin());
    }
    if (levels.empty())
        levels.assign(std::begin(kDefaultLevels), std::end(kDefaultLevels));
    for (const std::string& level : levels) {
        if (LevelManager::FindLevel(level) < 0) {
            std::fprintf(stderr, "frame: %s is not in the level table\n", level.c_str());
            return 2;
        }
    }
    char dataDir[] = "/tmp/tobb-frame-XXXXXX";
    if (!mkdtemp(dataDir)) {
        std::perror("frame: mkdtemp");
        return 1;
    }
    std::printf("whole headless frame at %dx%d (update, draw lists, rasterisation), %d frames; "
                "unseen: the same without rasterising; overdraw: fragments over pixels\n",
                kWidth, kHeight, kMeasuredFrames);
    std::printf("%-12s %9s %9s %9s %7s %9s %9s %9s %9s %9s %9s %9s\n", "level", "median ms", "p99 ms", "mean ms",
                "fps", "update ms", "draw ms", "raster ms", "cpu ms", "unseen ms", "unseen cpu", "overdraw");
    std::fflush(stdout);
    int status = 0;
    for (const std::string& level : levels) {
        if (!MeasureLevel(level, dataDir))
            status = 1;
    }
    if (memory && status == 0)
        status = MeasureMemory(dataDir);
    std::filesystem::remove_all(dataDir);
    return status;
}
