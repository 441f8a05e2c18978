#include <gtest/gtest.h>

#include "support/GameLevel.h"
#include "support/PhysicsScene.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Two seconds: the stacks have fallen and collapsed, the piles settled.
constexpr int kFrames = 120;
constexpr int kBodies = 200;

uint64_t DigestAfterRun(PhysicsScene::Layout layout, unsigned threads)
{
    GameLevel level(PhysicsScene(kBodies, layout), kFrameTime, threads);
    for (int i = 0; i < kFrames; ++i)
        level.Frame();
    return level.Digest();
}

} // namespace

// The scenes bench/physics times: the islands the solver shares out among
// threads must end exactly as one thread leaves them, and a run must end as
// the run before it did.
TEST(SceneDeterminismTest, TheBenchScenesEndAlikeOnOneThreadOnTwoAndRunAfterRun)
{
    const struct {
        const char* name;
        PhysicsScene::Layout layout;
    } cases[] = {{"close stacks", PhysicsScene::Layout::Stacks}, {"separate piles", PhysicsScene::Layout::Piles}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t one = DigestAfterRun(c.layout, 1);
        EXPECT_EQ(DigestAfterRun(c.layout, 2), one);
        EXPECT_EQ(DigestAfterRun(c.layout, 1), one);
    }
}
