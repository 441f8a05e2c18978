#include <random>
#include <vector>

#include "app/log/Globals.h"
#include "support/HeroWorld.h"
#include "world/Game.h"

namespace {

// What the player does when the hero reaches a place: presses the jump
// point, or turns to run the other way.
enum class Move { Jump, Left, Right };

struct Step {
    float x;
    Move move;
};

class RunThroughLevelsTest : public HeroWorld {
protected:
    static constexpr int kFrameLimit = 60 * 60;
    // A press of the jump point is held this long, as a tap is.
    static constexpr int kJumpHeld = 12;

    // Runs right from the start, doing each step in turn when the hero's left
    // edge reaches its place (going the way the hero runs then), until the
    // family member takes the hero in. Returns the frames it took.
    int RunThrough(const std::vector<Step>& steps)
    {
        input.right = true;
        size_t next = 0;
        int held = 0;
        int frames = 0;
        while (!hero->hidden && frames < kFrameLimit) {
            const float x = hero->GetAABB().min.x;
            if (next < steps.size() && (input.right ? x >= steps[next].x : x <= steps[next].x)) {
                Do(steps[next].move, held);
                ++next;
            }
            input.up = held > 0;
            held -= held > 0 ? 1 : 0;
            Frame();
            ++frames;
        }
        input.up = input.left = input.right = false;
        EXPECT_EQ(next, steps.size()) << "the hero never reached the place of step " << next;
        return frames;
    }

    void Do(Move move, int& held)
    {
        switch (move) {
        case Move::Jump:
            // The jump point's touch: a jump from the ground, or the air jump.
            hero->OnJumpTouchBeg();
            held = kJumpHeld;
            break;
        case Move::Left:
            input.right = false;
            input.left = true;
            break;
        case Move::Right:
            input.left = false;
            input.right = true;
            break;
        }
    }
};

// Running right from the start takes the hero over the whole of each of the
// first two levels to the family member, who takes him in, alive at the end
// and with every coin of the level picked up. The second is a walk; the first
// teaches jumping and asks for it where the player learns it: over the two
// blocks, onto the worm, onto the box's underside, onto the barrel (whose coins scatter, so
// the hero turns back for them), onto the spring along its arc of coins and
// over the last knoll's coins.
TEST_F(RunThroughLevelsTest, RunningRightReachesTheFamilyMemberWithEveryCoin)
{
    const struct {
        int level;
        std::vector<Step> steps;
        // Coins the level's boxes and barrels throw out.
        int thrown;
    } cases[] = {
        {0,
         {{3400, Move::Jump}, {3700, Move::Jump}, {4700, Move::Jump}, {5430, Move::Jump}, {6400, Move::Jump}, {7000, Move::Left},
          {6300, Move::Right}, {7030, Move::Jump}, {9820, Move::Jump}},
         6},
        {1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The barrel scatters its coins at random: the same way on every run.
        SeedRandom(std::mt19937::default_seed);
        LoadLevel(c.level);
        const int placed = game->coins_total;
        ASSERT_GT(placed, 0);
        EXPECT_LT(RunThrough(c.steps), kFrameLimit);
        EXPECT_FALSE(hero->IsDead());
        EXPECT_EQ(game->coins_total, placed + c.thrown);
        EXPECT_EQ(game->coins_collected, game->coins_total);
    }
}

// The secret ledge of the walking level, the second, is reached with the
// air jump from the hilltop before it: standing on it counts its secret, a
// jump from it opens the box over it, and running on from there still ends
// at the family member. The same jump without the air jump falls short.
TEST_F(RunThroughLevelsTest, TheAirJumpFromTheHilltopReachesTheSecretLedgePastIt)
{
    const struct {
        int level;
        Vector2 start;
        // The jump, the air jump, the jump from the ledge to the box.
        std::vector<Step> steps;
        // Coins the box over the ledge throws out.
        int thrown;
    } cases[] = {
        {1, {12200.0f, 250.0f}, {{12790, Move::Jump}, {13060, Move::Jump}, {13320, Move::Jump}}, 1},
    };
    for (const auto& c : cases) {
        for (const bool airJump : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.level << (airJump ? " with" : " without") << " the air jump");
            SeedRandom(std::mt19937::default_seed);
            LoadLevel(c.level);
            ASSERT_EQ(game->secrets_total, 1);
            const int placed = game->coins_total;
            PlaceHeroInView(c.start);
            EXPECT_LT(RunThrough(airJump ? c.steps : std::vector<Step>{c.steps.front()}), kFrameLimit);
            EXPECT_FALSE(hero->IsDead());
            EXPECT_EQ(game->secrets_found, airJump ? 1 : 0);
            EXPECT_EQ(game->coins_total, placed + (airJump ? c.thrown : 0));
        }
    }
}

}  // namespace
