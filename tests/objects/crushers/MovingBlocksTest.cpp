#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/particles/ParticleManager.h"
#include "objects/CrusherWorld.h"
#include "objects/crushers/LRBlock.h"
#include "objects/crushers/UDBlock.h"
#include "physics/PhysicsBoxObject.h"
#include "ui/GameInterface.h"

namespace {

class MovingBlocksTest : public CrusherWorld {
protected:
    // A = S = 100 unless given; the integers are the phase settings.
    static LevelWriter::Object Block(const std::string& key, const Vector2& at, int columns, int32_t p1 = 0,
                                     int32_t p2 = 0)
    {
        LevelWriter::Object o = Tiled(key, at, columns, 1, 100.0f, 100.0f);
        Put(o.record.param1, 0, p1);
        Put(o.record.param1, 1, p2);
        return o;
    }

    static Vector2 Velocity(UDBlock* block) { return block->GetBody()->GetVelocity(); }
    static Box2 BoxOf(UDBlock* block) { return block->GetBody()->GetAABB(); }

    // A wall three tiles high standing on the ground, its left side at x.
    static LevelWriter::Object Wall(float x)
    {
        LevelWriter::Object wall = LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(x + 64.0f, kGround + 64.0f)});
        wall.record.scale = 3.0f;
        return wall;
    }
};

TEST_F(MovingBlocksTest, UpDownBlocksRunASineOfTheClockInAlternatePhases)
{
    Load(Level(1500.0f, {Block("moving_block_ud.tga", Vector2(300, 400), 2), Block("moving_block_ud.tga", Vector2(600, 400), 2),
                         Block("moving_block_ud.tga", Vector2(900, 400), 2, 0, 90)}));
    std::vector<UDBlock*> blocks = All<UDBlock>("UDBlock");
    ASSERT_EQ(blocks.size(), 3u);
    // Counted from the level's first block; a set phase shift takes index 0.
    EXPECT_EQ(blocks[0]->GetPhaseIndex(), 0);
    EXPECT_EQ(blocks[1]->GetPhaseIndex(), 1);
    EXPECT_EQ(blocks[2]->GetPhaseIndex(), 0);
    float peak = 0.0f;
    float lowest = 1e9f, highest = -1e9f;
    // Times the block turns from rising to falling.
    std::vector<float> turns;
    bool rising = false;
    int opposite = 0, moving = 0;
    for (int f = 0; f < 540; ++f) {
        Step();
        const float vy = Velocity(blocks[0]).y;
        peak = std::max(peak, std::fabs(vy));
        const float y = BoxOf(blocks[0]).GetCentre().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        if (vy > 20.0f)
            rising = true;
        if (rising && vy < -20.0f) {
            rising = false;
            turns.push_back(static_cast<float>(frame) * kDt);
        }
        if (std::fabs(vy) > 20.0f) {
            ++moving;
            opposite += vy * Velocity(blocks[1]).y < 0.0f;
        }
    }
    // Period 4A / S, peak speed A pi S / 2A.
    EXPECT_NEAR(peak, 50.0f * 3.14159265f, 2.0f);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_NEAR(turns[1] - turns[0], 4.0f, 0.05f);
    // The travel is A either side of where it was built.
    const float origin = blocks[0]->GetOrigin().y;
    EXPECT_NEAR(highest - origin, 100.0f, 3.0f);
    EXPECT_NEAR(origin - lowest, 100.0f, 3.0f);
    EXPECT_EQ(opposite, moving);
}

TEST_F(MovingBlocksTest, EveryLevelCountsItsBlocksFromZero)
{
    Prepare({{"first.bin", Level(1500.0f, {Block("moving_block_ud.tga", Vector2(300, 400), 2),
                                           Block("moving_block_lr.tga", Vector2(600, 400), 2)})},
             {"second.bin", Level(1500.0f, {Block("moving_block_ud.tga", Vector2(300, 400), 2)})}});
    for (const char* name : {"first.bin", "second.bin", "first.bin"}) {
        SCOPED_TRACE(name);
        Enter(name);
        EXPECT_EQ(All<UDBlock>("UDBlock").front()->GetPhaseIndex(), 0);
    }
    EXPECT_EQ(All<UDBlock>("LRBlock").front()->GetPhaseIndex(), 1);
}

TEST_F(MovingBlocksTest, TheHeroRidesAnUpDownBlock)
{
    Load(Level(1500.0f, {Block("moving_block_ud.tga", Vector2(600, 300), 3)}));
    UDBlock* block = All<UDBlock>("UDBlock").front();
    StandHero(Vector2(696.0f, BoxOf(block).max.y), 1);
    float worst = 0.0f;
    for (int f = 0; f < 240; ++f) {
        Step();
        worst = std::max(worst, std::fabs(Feet() - BoxOf(block).max.y));
    }
    // The hero rises a little off the block where it stops at the top.
    EXPECT_LT(worst, 10.0f);
    EXPECT_NEAR(Feet(), BoxOf(block).max.y, 3.0f);
    EXPECT_FALSE(hero->IsDead());
}

TEST_F(MovingBlocksTest, AnUpDownBlockComingDownKillsTheHeroUnderIt)
{
    // Its lowest reach is below the head of the hero standing under it.
    Load(Level(664.0f, {Block("moving_block_ud.tga", Vector2(600, 180), 2)}));
    GameInterface::Instance()->hearts = 3;
    UDBlock* block = All<UDBlock>("UDBlock").front();
    const int frames = StepsUntil([this] { return hero->IsDead(); }, 300);
    ASSERT_LE(frames, 300);
    EXPECT_LT(Velocity(block).y, 0.0f);
}

TEST_F(MovingBlocksTest, ALeftRightBlockThumpsOnceAtEachEnd)
{
    Load(Level(1500.0f, {Block("moving_block_lr.tga", Vector2(1000, 400), 2)}));
    LRBlock* block = All<LRBlock>("LRBlock").front();
    const float origin = block->GetOrigin().x;
    std::vector<int> puffs;
    float left = 1e9f, right = -1e9f;
    for (int f = 0; f < 510; ++f) {
        const size_t before = ParticleManager::Instance()->GetParticles().size();
        Step();
        if (ParticleManager::Instance()->GetParticles().size() >= before + 5)
            puffs.push_back(frame);
        const float x = BoxOf(block).GetCentre().x;
        left = std::min(left, x);
        right = std::max(right, x);
        EXPECT_NEAR(BoxOf(block).GetCentre().y, block->GetOrigin().y, 0.5f);
    }
    EXPECT_NEAR(right - origin, 100.0f, 2.0f);
    EXPECT_NEAR(origin - left, 100.0f, 2.0f);
    const std::vector<int> thumps = FramesOf("PressHit");
    // Built in the middle, it reaches the right end after a quarter period;
    // from then on it runs end to end, 2 s apart, each thump with its dust.
    // A thump is heard on the first frame the block stands at its end,
    // which may be up to three frames after the ideal moment.
    const float late = 3.5f * kDt;
    ASSERT_EQ(thumps.size(), 4u);
    EXPECT_NEAR(static_cast<float>(thumps[0]) * kDt, 1.0f, late);
    for (size_t i = 2; i < thumps.size(); ++i)
        EXPECT_NEAR(static_cast<float>(thumps[i] - thumps[i - 1]) * kDt, 2.0f, late);
    EXPECT_EQ(puffs, thumps);
}

TEST_F(MovingBlocksTest, ALeftRightBlockSqueezesTheHeroAgainstAWallAndThenStands)
{
    // The wall at the hero's left, the block at its right, low enough to meet its side.
    Load(Level(520.0f, {Wall(300.0f), Block("moving_block_lr.tga", Vector2(620, kGround + 10.0f), 2)}));
    GameInterface::Instance()->hearts = 3;
    LRBlock* block = All<LRBlock>("LRBlock").front();
    const int frames = StepsUntil([this] { return hero->IsDead(); }, 400);
    ASSERT_LE(frames, 400);
    const float x = BoxOf(block).GetCentre().x;
    Steps(30);
    EXPECT_EQ(Velocity(block).x, 0.0f);
    EXPECT_NEAR(BoxOf(block).GetCentre().x, x, 2.0f);
}

}  // namespace
