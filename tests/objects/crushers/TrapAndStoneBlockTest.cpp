/*
 * Runs one trap and one stone block through their timed states in a small level, checking how long
 * the states last and what they do to a hero standing on them or walking past. SetUp loads the
 * level again for each test and fetches both objects. The tests then step the shared world and
 * read state, rise, hearts or the hero's position, so the order of steps within a test decides
 * what each check sees.
 */
#include <string>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/crushers/Kirpich.h"
#include "objects/crushers/Trap.h"
#include "ui/GameInterface.h"

namespace {

constexpr float kTrapX = 500.0f;
constexpr float kBlockX = 1000.0f;

class TrapAndStoneBlockTest : public CrusherWorld {
protected:
    void SetUp() override
    {
        CrusherWorld::SetUp();
        Load(Level(300.0f, {One("trap_down.tga", Vector2(kTrapX, kGround)), One("kirpich.tga", Vector2(kBlockX, kGround))}));
        trap = All<Trap>("Trap").front();
        block = All<Kirpich>("Kirpich").front();
        hud = GameInterface::Instance();
        hud->hearts = 3;
    }

    // Seconds the object stays in the state it is in now.
    template <class T>
    float TimeIn(T* object, int limit)
    {
        // The state is sampled once on entry, so a call made partway through a state measures only
        // the time left in it.
        const int state = object->GetState();
        return static_cast<float>(StepsUntil([&] { return object->GetState() != state; }, limit)) * kDt;
    }

    Trap* trap = nullptr;
    Kirpich* block = nullptr;
    GameInterface* hud = nullptr;
};

TEST_F(TrapAndStoneBlockTest, TheTrapCyclesInAboutTwoPointNineSeconds)
{
    EXPECT_EQ(trap->GetState(), Trap::kRising);
    StepsUntil([this] { return trap->GetState() == Trap::kUp; }, 60);
    EXPECT_FLOAT_EQ(trap->GetRise(), 20.0f);
    const int start = frame;
    StepsUntil([this] { return trap->GetState() == Trap::kDown; }, 300);
    EXPECT_FLOAT_EQ(trap->GetRise(), 0.0f);
    StepsUntil([this] { return trap->GetState() == Trap::kUp; }, 300);
    // The terms add up to about 2.89 s, measured from one kUp to the next. The tolerance of 0.07 s
    // is about four frames, since changes of state are only seen on whole frames.
    EXPECT_NEAR(static_cast<float>(frame - start) * kDt, 2.0f / 15.0f + 0.75f + 2.0f / 15.0f + 1.875f, 0.07f);
}

TEST_F(TrapAndStoneBlockTest, TheTrapHurtsOnlyWhileItsSpikesRiseOrStandUp)
{
    StepsUntil([this] { return trap->GetState() == Trap::kDown; }, 120);
    // The count starts from a known value here, whatever the trap's first rise and fall did to it.
    hud->hearts = 3;
    StandHero(Vector2(kTrapX + 64.0f, trap->GetAABB().max.y), 0);
    StepsUntil([this] { return trap->GetState() == Trap::kRising; }, 200);
    EXPECT_EQ(hud->hearts, 3);
    // On the first frame that reads kRising the hearts are still 3. Two more steps take exactly
    // one.
    Steps(2);
    EXPECT_EQ(hud->hearts, 2);
}

TEST_F(TrapAndStoneBlockTest, TheStoneBlockTurnsSolidAtOnceAndKeepsItsTimes)
{
    // Delay 0: it starts turning solid in its first update.
    Step();
    EXPECT_EQ(block->GetState(), Kirpich::kTurningSolid);
    EXPECT_EQ(FramesOf("KamenOpen").size(), 1u);
    const struct {
        int state;
        float seconds;
        bool solid;
    } cases[] = {
        {Kirpich::kTurningSolid, 1.0f / 3.0f, true},
        {Kirpich::kSolid, 2.0f, true},
        {Kirpich::kTurningPassable, 1.0f / 3.0f, true},
        {Kirpich::kPassable, 4.0f, false},
    };
    // The turn under way lost its first frame to the check above.
    bool first = true;
    // The rows must follow the order of the cycle: TimeIn leaves the block in the first frame of
    // its next state, which the next row asserts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_EQ(block->GetState(), c.state);
        EXPECT_EQ(block->IsSolid(), c.solid);
        EXPECT_NEAR(TimeIn(block, 400) + (first ? kDt : 0.0f), c.seconds, 1.5f * kDt);
        first = false;
    }
    // By now the block has gone through the whole cycle and is turning solid again, hence two
    // openings and one closing.
    EXPECT_EQ(FramesOf("KamenClose").size(), 1u);
    EXPECT_EQ(FramesOf("KamenOpen").size(), 2u);
}

TEST_F(TrapAndStoneBlockTest, TheSolidStoneBlockHoldsWhatStandsOnItOnly)
{
    StepsUntil([this] { return block->GetState() == Kirpich::kSolid; }, 60);
    const float top = block->GetAABB().max.y;
    StandHero(Vector2(kBlockX + 54.0f, top), 30);
    EXPECT_NEAR(Feet(), top, 3.0f);
    // Passable again: the hero falls through to the ground.
    StepsUntil([this] { return block->GetState() == Kirpich::kPassable; }, 200);
    Steps(40);
    EXPECT_NEAR(Feet(), kGround, 3.0f);
    // A body at its side passes while it is solid.
    StepsUntil([this] { return block->GetState() == Kirpich::kSolid; }, 400);
    StandHero(Vector2(kBlockX - 60.0f, kGround), 0);
    input.right = true;
    // Forty frames are two thirds of a second, well within the 2 s the block stays solid, so the
    // walk ends before it could turn passable.
    Steps(40);
    input.right = false;
    EXPECT_GT(hero->GetAABB().min.x, block->GetAABB().max.x);
}

}  // namespace
