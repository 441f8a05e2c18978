#include "support/HeroWorld.h"
#include "world/Game.h"

namespace {

using RunThroughLevelsTest = HeroWorld;

// Holding right from the start takes the hero over the whole of the first
// two levels to the family member, who takes him in, picking up coins on
// the way and alive at the end.
TEST_F(RunThroughLevelsTest, HoldingRightReachesTheFamilyMemberWithCoinsOnTheWay)
{
    constexpr int kFrameLimit = 60 * 60;
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        LoadLevel(level);
        ASSERT_GT(game->coins_total, 0);
        input.right = true;
        int frames = 0;
        while (!hero->hidden && frames < kFrameLimit) {
            Frame();
            ++frames;
        }
        input.right = false;
        EXPECT_LT(frames, kFrameLimit);
        EXPECT_FALSE(hero->IsDead());
        EXPECT_EQ(game->coins_collected, game->coins_total);
    }
}

}  // namespace
