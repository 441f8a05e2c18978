/*
 * Replays a level without a window and checks that capturing frames does not change the
 * simulation. PlayLevel() forks a child that runs the game with a fixed time step and scripted
 * touches, hashes the resulting world with WorldDigest() and sends a Replay back through a pipe.
 * The test compares the digest of a run that draws nothing with that of a run that captures. The
 * child is needed because the game lives in singletons that a second run in the same process would
 * find already used.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>

#include "app/engine/GameEngine.h"
#include "game/AppDelegate.h"
#include "game/MainLoop.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "platform/Shell.h"
#include "platform/ck/CkConfig.h"
#include "support/TempDir.h"
#include "world/Game.h"

namespace {

ShellOptions Headless(long frames)
{
    ShellOptions options;
    options.headless = true;
    // The fixed step makes game time depend on the frame count and not on the speed of the
    // machine, which the comparison of digests relies on.
    options.fixedDt = 1.0 / 60.0;
    options.frames = frames;
    return options;
}

TEST(HeadlessDrawingTest, OnlyARunThatShowsOrCapturesItsFramesHasAFullSurface)
{
    ShellOptions unseen = Headless(0);
    ShellOptions captured = unseen;
    captured.captureEvery = 10;
    ShellOptions rasterised = unseen;
    rasterised.rasterise = true;
    ShellOptions windowed = unseen;
    windowed.headless = false;
    EXPECT_FALSE(Shell(unseen).DrawsPixels());
    EXPECT_TRUE(Shell(captured).DrawsPixels());
    EXPECT_TRUE(Shell(rasterised).DrawsPixels());
    EXPECT_TRUE(Shell(windowed).DrawsPixels());
}

// FNV-1a over the value's bits.
void Mix(uint64_t& hash, const void* value, size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(value);
    for (size_t i = 0; i < size; ++i) {
        // The exclusive or comes before the multiplication; that order is what makes this FNV-1a.
        // The hash also depends on the order in which values are mixed.
        hash ^= bytes[i];
        hash *= 0x100000001B3ull;
    }
}

void Mix(uint64_t& hash, float value)
{
    // Hashing bits makes the comparison exact: the smallest drift changes the digest, and even 0
    // and -0 differ.
    Mix(hash, &value, sizeof value);
}

// The level world's state: its clock and counts, every object's camera box
// and every body's position, angle and velocities.
uint64_t WorldDigest()
{
    // The start value is not zero, which leaves 0 as the sign that there was no game.
    uint64_t hash = 0xCBF29CE484222325ull;
    Game* game = Game::Instance();
    if (!game)
        return 0;
    Mix(hash, GameEngine::GetGameTime());
    Mix(hash, game->level_time);
    for (int32_t count : {game->coins_collected, game->enemies_killed, game->secrets_found,
                          int32_t(game->GetAllObjects().size()), int32_t(game->GetActiveObjects().size())})
        Mix(hash, &count, sizeof count);
    for (const GameObject* object : game->GetAllObjects()) {
        const Box2 box = object->GetCameraBox();
        for (float value : {box.min.x, box.min.y, box.max.x, box.max.y})
            Mix(hash, value);
    }
    std::deque<PhysicsObject*> bodies;
    // A query box reaching 1e7 in each direction from the origin stands in for a list of bodies.
    // The max corner goes first.
    PhysicsSystem::Instance()->GetIntersectedObjects(
        Box2(Vector2(1.0e7f, 1.0e7f), Vector2(-1.0e7f, -1.0e7f)), bodies);
    for (PhysicsObject* body : bodies) {
        const Vector2 position = body->GetPos();
        const Vector2 velocity = body->GetVelocity();
        for (float value : {position.x, position.y, body->GetAxisAngle(), velocity.x, velocity.y,
                            body->GetVelocityAng()})
            Mix(hash, value);
    }
    return hash;
}

// What a replay left: the world's digest and the GL viewport it drew into.
struct Replay {
    // The struct crosses the pipe as raw bytes, so its members must be plain values without
    // pointers or strings. The defaults describe a failed run.
    uint64_t digest = 0;
    std::array<GLint, 4> viewport{};
    bool ran = false;
};

// Plays the touches on a level in a child process, which starts the game
// afresh as the program does, and reads what it left through a pipe.
Replay PlayLevel(const std::string& level, const std::string& touches, long frames,
                 const std::string& data, const std::string& captureDir)
{
    int link[2];
    if (pipe(link) != 0)
        return Replay{};
    const pid_t child = fork();
    if (child == 0) {
        close(link[0]);
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        FileUtils::SetDataPath(data);
        std::string error;
        Replay replay;
        // If the folder cannot be prepared, the default Replay is still sent, and the parent sees
        // ran as false.
        if (FileUtils::PrepareWritablePath(error)) {
            SetStartLevel(level);
            CkConfig::SetHeadless(true);
            // Game time replaces any other clock here, so that both replays see the same times.
            CkConfig::SetClock([] { return double(GameEngine::GetGameTime()); });
            ShellOptions options = Headless(frames);
            options.touchScript = touches;
            options.captureDir = captureDir;
            // Capturing every 480 frames in a run of 480 yields one picture, that of the last
            // frame.
            options.captureEvery = captureDir.empty() ? 0 : frames;
            Shell shell(options);
            AppDelegate* application = AppDelegate::Create(shell);
            replay.ran = shell.Run(*application);
            // Read after Run() returns, while the game and the GL context of this process still
            // exist.
            replay.digest = WorldDigest();
            glGetIntegerv(GL_VIEWPORT, replay.viewport.data());
        }
        const bool written = write(link[1], &replay, sizeof replay) == ssize_t(sizeof replay);
        // Leaves without the exit handlers: the parent's test goes on.
        _exit(written ? 0 : 1);
    }
    // The parent must drop its write end, or read() would wait for ever if the child died without
    // writing.
    close(link[1]);
    Replay replay;
    // Read before waiting for the child. A short read means that it ended early, and the result is
    // then discarded.
    const bool read_whole = read(link[0], &replay, sizeof replay) == ssize_t(sizeof replay);
    close(link[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read_whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Replay{};
    return replay;
}

TEST(HeadlessDrawingTest, AReplayLeavesTheSameWorldWhetherItsFramesAreCapturedOrNot)
{
    TempDir dir;
    // Into the level, then right along it, a jump and right again.
    const std::string touches = dir / "touches.txt";
    // The last touch ends at 470, inside the 480 frames of the run.
    std::ofstream(touches) << "260 began 352 648\n400 ended 352 648\n"
                              "410 began 1150 640\n413 ended 1150 640\n"
                              "420 began 352 648\n470 ended 352 648\n";
    constexpr long kFrames = 480;
    // Each run gets its own data folder, so nothing saved by the first can alter the second.
    const Replay unseen = PlayLevel("hell09.bin", touches, kFrames, dir / "unseen", "");
    ASSERT_EQ(mkdir((dir / "frames").c_str(), 0755), 0);
    const Replay captured = PlayLevel("hell09.bin", touches, kFrames, dir / "captured", dir / "frames");
    ASSERT_TRUE(unseen.ran);
    ASSERT_TRUE(captured.ran);
    // Two runs without a game would both give 0 and compare equal, so that is ruled out first.
    EXPECT_NE(unseen.digest, 0u);
    EXPECT_EQ(unseen.digest, captured.digest);
    // The viewports prove that the runs really drew differently: a single pixel against the full
    // 1280 by 720.
    EXPECT_EQ(unseen.viewport, (std::array<GLint, 4>{0, 0, 1, 1}));
    EXPECT_EQ(captured.viewport, (std::array<GLint, 4>{0, 0, 1280, 720}));
    EXPECT_TRUE(std::ifstream(dir / "frames/frame-000480.png").good());
}

} // namespace
