#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "support/GameLevel.h"
#include "support/PhysicsScene.h"

namespace {

// The run of bench/physics's smallest rows: 200 bodies, ten seconds at 60
// frames a second, by which the stacks have collapsed and the piles settled.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFrames = 600;
constexpr int kBodies = 200;

std::string Hex(uint64_t digest)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest);
    return text;
}

std::string DigestAfterRun(PhysicsScene::Layout layout, unsigned threads)
{
    GameLevel level(PhysicsScene(kBodies, layout), kFrameTime, threads);
    for (int i = 0; i < kFrames; ++i)
        level.Frame();
    return Hex(level.Digest());
}

} // namespace

// The scenes bench/physics times must end in the digests it prints for them,
// on one thread and on two: a change that alters the physics, even the same
// way on every thread count, fails here. A change meant to alter it updates
// the digests from the bench's table ("digest 1") in the same commit.
TEST(SceneDeterminismTest, TheBenchScenesEndInTheirPinnedDigestsOnOneThreadAndOnTwo)
{
    const struct {
        const char* name;
        PhysicsScene::Layout layout;
        const char* digest;
    } cases[] = {
        {"close stacks", PhysicsScene::Layout::Stacks, "1ceb30757e2c901f"},
        {"separate piles", PhysicsScene::Layout::Piles, "47332ba8d22e7fa2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DigestAfterRun(c.layout, 1), c.digest);
        EXPECT_EQ(DigestAfterRun(c.layout, 2), c.digest);
    }
}
