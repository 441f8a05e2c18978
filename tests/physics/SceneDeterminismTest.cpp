#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "support/GameLevel.h"
#include "support/PhysicsScene.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kBodies = 200;
// Two seconds: the stacks have fallen and collapsed, the piles settled.
constexpr int kShortRun = 120;
// The run of bench/physics: ten seconds.
constexpr int kBenchRun = 600;

uint64_t DigestAfterRun(PhysicsScene::Layout layout, unsigned threads, int frames)
{
    GameLevel level(PhysicsScene(kBodies, layout), kFrameTime, threads);
    for (int i = 0; i < frames; ++i)
        level.Frame();
    return level.Digest();
}

std::string Hex(uint64_t digest)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest);
    return text;
}

const struct Scene {
    const char* name;
    PhysicsScene::Layout layout;
    // As bench/physics prints it for the scene's 200 bodies ("digest 1").
    const char* benchDigest;
} kScenes[] = {
    {"close stacks", PhysicsScene::Layout::Stacks, "1ceb30757e2c901f"},
    {"separate piles", PhysicsScene::Layout::Piles, "47332ba8d22e7fa2"},
};

} // namespace

// The scenes bench/physics times: the islands the solver shares out among
// threads must end exactly as one thread leaves them, and a run must end as
// the run before it did.
TEST(SceneDeterminismTest, TheBenchScenesEndAlikeOnOneThreadOnTwoAndRunAfterRun)
{
    for (const Scene& c : kScenes) {
        SCOPED_TRACE(c.name);
        const uint64_t one = DigestAfterRun(c.layout, 1, kShortRun);
        EXPECT_EQ(DigestAfterRun(c.layout, 2, kShortRun), one);
        EXPECT_EQ(DigestAfterRun(c.layout, 1, kShortRun), one);
    }
}

// A change that alters the physics, even the same way on every thread
// count, fails here. A change meant to alter it takes the new digests from
// the bench's table in the same commit.
TEST(SceneDeterminismTest, TheBenchScenesEndInTheDigestsTheBenchPrints)
{
    for (const Scene& c : kScenes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(DigestAfterRun(c.layout, 1, kBenchRun)), c.benchDigest);
    }
}
