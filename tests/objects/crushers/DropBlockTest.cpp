#include <cmath>
#include <string>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/crushers/DropBlock.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/flatland/Object.h"
#include "support/ReusedStorage.h"
#include "ui/GameInterface.h"
#include "world/AbstarctFrag.h"

namespace {

// A killable body that counts the crushes it is told of.
class Frag : public PhysicsCircleObject, public AbstarctFrag {
public:
    Frag() : PhysicsCircleObject(Vector2(0.0f, 0.0f), 10.0f) { GetObject()->properties.category = 0x2; }
    Box2 GetCameraBox() const override { return GetAABB(); }
    void KillMass(const Vector2&, const Vector2&) override { ++crushed; }
    std::string GetClassName() const override { return "Frag"; }

    int crushed = 0;
};

class DropBlockTest : public CrusherWorld {
protected:
    // A block two tiles wide and one high, its lower-left corner at the point.
    static LevelWriter::Object Block(const Vector2& at, const std::string& name = "", const std::string& text = "",
                                     int32_t reach = 0)
    {
        LevelWriter::Object o = Tiled("drop_block1.tga", at, 2, 1, 0.0f, 0.0f);
        o.record.tag = name;
        o.record.tag2 = text;
        Put(o.record.param1, 1, reach);
        return o;
    }

    DropBlock* BlockAt(float x) const
    {
        for (DropBlock* block : All<DropBlock>("DropBlock"))
            if (std::fabs(block->GetRest().x - (x + kTile)) < 1.0f)
                return block;
        return nullptr;
    }

    static float Bottom(const DropBlock* block) { return block->GetBody()->GetAABB().min.y; }
    static float Top(const DropBlock* block) { return block->GetBody()->GetAABB().max.y; }

    // The blocks that have not landed, counted one by one.
    int NotLanded() const
    {
        int n = 0;
        for (DropBlock* block : All<DropBlock>("DropBlock"))
            n += block->GetState() != DropBlock::kLanded;
        return n;
    }
};

TEST_F(DropBlockTest, AScreenBlockFallsOnlyWithTheHeroWithinItsReach)
{
    const struct {
        float hero_offset;
        bool falls;
    } cases[] = {{100.0f, true}, {-140.0f, true}, {200.0f, false}, {-160.0f, false}};
    std::vector<std::pair<std::string, LevelWriter>> files;
    for (const auto& c : cases)
        files.emplace_back("sc" + std::to_string(static_cast<int>(c.hero_offset)) + ".bin",
                           Level(664.0f + c.hero_offset, {Block(Vector2(600.0f, 400.0f), "", "SC", 150)}));
    Prepare(files);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].hero_offset);
        Enter(files[i].first);
        DropBlock* block = BlockAt(600.0f);
        ASSERT_NE(block, nullptr);
        const int held = StepsUntil([block] { return block->GetState() != DropBlock::kHeld; }, 60);
        if (cases[i].falls)
            // In reach from the start: it lets go after a third of a second.
            EXPECT_NEAR(static_cast<float>(held) * kDt, 1.0f / 3.0f, 0.02f);
        else
            EXPECT_EQ(block->GetState(), DropBlock::kHeld);
    }
    // The hero coming into reach lets it go in that same frame.
    DropBlock* block = BlockAt(600.0f);
    StandHero(Vector2(664.0f + 120.0f, kGround), 0);
    Step();
    EXPECT_EQ(block->GetState(), DropBlock::kFalling);
    StepsUntil([block] { return block->GetState() == DropBlock::kLanded; }, 120);
    EXPECT_NEAR(Bottom(block), kGround, 2.0f);
}

TEST_F(DropBlockTest, AFallingBlockPassesHeldBlocksAndLandsOnLandedOnes)
{
    Load(Level(1000.0f, {
                            Block(Vector2(300.0f, 200.0f)),
                            Block(Vector2(300.0f, 400.0f)),
                            // Never in reach: the hero is never within one unit.
                            Block(Vector2(700.0f, 200.0f), "", "SC", 1),
                            Block(Vector2(700.0f, 400.0f)),
                        }));
    std::vector<DropBlock*> blocks = All<DropBlock>("DropBlock");
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(DropBlock::active_c, 4);
    Steps(120);
    // A stack on the ground: the upper block landed on the landed lower one.
    EXPECT_EQ(blocks[0]->GetState(), DropBlock::kLanded);
    EXPECT_EQ(blocks[1]->GetState(), DropBlock::kLanded);
    EXPECT_NEAR(Bottom(blocks[0]), kGround, 2.0f);
    EXPECT_NEAR(Bottom(blocks[1]), Top(blocks[0]), 2.0f);
    // Through the held block to the ground.
    EXPECT_EQ(blocks[2]->GetState(), DropBlock::kHeld);
    EXPECT_NEAR(Bottom(blocks[2]), 200.0f, 0.01f);
    EXPECT_EQ(blocks[3]->GetState(), DropBlock::kLanded);
    EXPECT_NEAR(Bottom(blocks[3]), kGround, 2.0f);
    EXPECT_EQ(DropBlock::active_c, 1);
    // While a block of the level has not landed, the hero is told it stands on a crusher.
    for (DropBlock* block : blocks)
        EXPECT_NE(block->GetBody()->userFlags & 0x80, 0u);
}

TEST_F(DropBlockTest, AFallingBlockCrushesAnEnemyAndFallsOnToTheGround)
{
    Load(Level(1600.0f, {Block(Vector2(500.0f, 320.0f)), SnailAt(500.0f + kTile - 32.0f)}));
    Snail* snail = TheSnail();
    ASSERT_NE(snail, nullptr);
    DropBlock* block = BlockAt(500.0f);
    ASSERT_NE(block, nullptr);
    ASSERT_LE(StepsUntil([snail] { return snail->state == Snail::kDying; }, 120), 120);
    EXPECT_EQ(block->GetState(), DropBlock::kFalling);
    Steps(60);
    EXPECT_EQ(block->GetState(), DropBlock::kLanded);
    EXPECT_NEAR(Bottom(block), kGround, 2.0f);
}

TEST_F(DropBlockTest, AFallingBlockCrushesABodyMadeWhereACrushedOneLay)
{
    Load(Level(764.0f, {Block(Vector2(600.0f, 400.0f), "", "SC", 150)}));
    DropBlock* block = BlockAt(600.0f);
    ASSERT_NE(block, nullptr);
    StepsUntil([block] { return block->GetState() == DropBlock::kFalling; }, 60);
    ASSERT_EQ(block->GetState(), DropBlock::kFalling);
    const Vector2 point = block->GetBody()->GetAABB().GetCentre();
    ReusedStorage<Frag> slot;
    Frag* first = slot.Make();
    // Crushed and let through once, then held.
    EXPECT_TRUE(block->OnCollisionAdv(first, point));
    EXPECT_FALSE(block->OnCollisionAdv(first, point));
    EXPECT_EQ(first->crushed, 1);
    Frag* next = slot.Make();
    EXPECT_TRUE(block->OnCollisionAdv(next, point));
    EXPECT_EQ(next->crushed, 1);
}

TEST_F(DropBlockTest, ARevivalHangsTheSavedBlocksAgainAndTheCountFollows)
{
    Load(Level(1000.0f, {
                            // Lands on the ground.
                            Block(Vector2(300.0f, 300.0f)),
                            // Lands on the hero.
                            Block(Vector2(936.0f, 300.0f)),
                            // Never in reach, kept through the revival as it is.
                            Block(Vector2(1400.0f, 300.0f), "[NoSave]", "SC", 150),
                            // Lands and stays landed.
                            Block(Vector2(600.0f, 300.0f), "[NoSave]"),
                        }));
    GameInterface::Instance()->hearts = 3;
    std::vector<DropBlock*> blocks = All<DropBlock>("DropBlock");
    ASSERT_EQ(blocks.size(), 4u);
    StepsUntil([this] { return hero->IsDead(); }, 120);
    ASSERT_TRUE(hero->IsDead());
    Steps(60);
    EXPECT_EQ(blocks[0]->GetState(), DropBlock::kLanded);
    EXPECT_EQ(blocks[1]->GetState(), DropBlock::kLanded);
    EXPECT_EQ(blocks[2]->GetState(), DropBlock::kHeld);
    EXPECT_EQ(blocks[3]->GetState(), DropBlock::kLanded);
    // Landing on the hero ends the fall as landing on the ground does.
    EXPECT_EQ(DropBlock::active_c, 1);
    EXPECT_EQ(DropBlock::active_c, NotLanded());

    ASSERT_LE(StepsUntil([this] { return menu->IsShow("RestoreWindow"); }, 600), 600);
    EXPECT_EQ(blocks[0]->GetState(), DropBlock::kHeld);
    EXPECT_EQ(blocks[1]->GetState(), DropBlock::kHeld);
    EXPECT_NEAR(Bottom(blocks[0]), 300.0f, 0.01f);
    EXPECT_NEAR(Bottom(blocks[1]), 300.0f, 0.01f);
    EXPECT_EQ(blocks[2]->GetState(), DropBlock::kHeld);
    EXPECT_EQ(blocks[3]->GetState(), DropBlock::kLanded);
    EXPECT_EQ(DropBlock::active_c, 3);
    EXPECT_EQ(DropBlock::active_c, NotLanded());
}

TEST_F(DropBlockTest, TheSharedDataStartsAfreshWithEachLevel)
{
    Load(Level(1000.0f, {Block(Vector2(300.0f, 300.0f)), Block(Vector2(600.0f, 300.0f))}));
    EXPECT_EQ(DropBlock::dboxes.size(), 2u);
    Steps(120);
    EXPECT_EQ(DropBlock::active_c, 0);
    levels.reset();
    EXPECT_TRUE(DropBlock::dboxes.empty());
    EXPECT_EQ(DropBlock::active_c, 0);
}

}  // namespace
