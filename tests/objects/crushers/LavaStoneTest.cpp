#include <cmath>
#include <string>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/crushers/LavaStone.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"
#include "ui/GameInterface.h"

namespace {

// The record's points are the picture's lower-left corners; the stone's
// body is centred on the picture.
const Manifest::PictureRow* Picture()
{
    return Manifest::FindPicture("lava_stone.tga");
}

class LavaStoneTest : public CrusherWorld {
protected:
    static LevelWriter::Object Stone(const Vector2& a, const Vector2& b, float height = 0.0f, float rest = 0.0f)
    {
        LevelWriter::Object o = LevelWriter::Placed("lava_stone.tga", "lava_stone.tga", {a, b});
        Put(o.record.param2, 0, height);
        Put(o.record.param2, 1, rest);
        return o;
    }

    static Vector2 Centre(LavaStone* stone) { return stone->GetAABB().GetCentre(); }

    const Vector2 half{static_cast<float>(Picture()->width) * 0.5f, static_cast<float>(Picture()->height) * 0.5f};
};

TEST_F(LavaStoneTest, ItRestsTwoSecondsAndLeapsFromTheSecondPointToTheFirst)
{
    const Vector2 a(500.0f, 300.0f), b(900.0f, 300.0f);
    Load(Level(1500.0f, {Stone(a, b)}));
    LavaStone* stone = All<LavaStone>("LavaStone").front();
    EXPECT_NEAR(stone->LeapTime(), 1.633f, 0.001f);
    const int rest = StepsUntil([stone] { return stone->IsFlying(); }, 300);
    EXPECT_NEAR(static_cast<float>(rest) * kDt, 2.0f, 3.0f * kDt);
    ExpectNear(Centre(stone), b + half, 0.01f);
    float highest = 0.0f;
    const int leap = StepsUntil(
        [&] {
            highest = std::max(highest, Centre(stone).y);
            return !stone->IsFlying();
        },
        300);
    EXPECT_NEAR(static_cast<float>(leap) * kDt, 1.633f, 3.0f * kDt);
    EXPECT_NEAR(highest, a.y + half.y + 300.0f, 8.0f);
    // Held at the end of the leap, hidden, until the next one.
    Step();
    ExpectNear(Centre(stone), a + half, 0.01f);
    StepsUntil([stone] { return stone->IsFlying(); }, 300);
    ExpectNear(Centre(stone), a + half, 0.01f);
    Steps(30);
    EXPECT_GT(Centre(stone).x, a.x + half.x + 100.0f);
}

TEST_F(LavaStoneTest, ItsViewReachesTheTopOfEveryLeap)
{
    Load(Level(1500.0f, {Stone(Vector2(1000, 300), Vector2(1300, 400), 250.0f),
                         Stone(Vector2(500, 300), Vector2(700, 300), -300.0f)}));
    std::vector<LavaStone*> stones = All<LavaStone>("LavaStone");
    ASSERT_EQ(stones.size(), 2u);
    // Unequal points: the top is the higher one's y plus the height.
    const Box2 box = stones[0]->GetCameraBox();
    ExpectNear(box.min, Vector2(1000.0f, 300.0f) + half, 0.01f);
    ExpectNear(box.max, Vector2(1300.0f, 400.0f + 250.0f) + half, 0.01f);
    // A negative height is taken by its magnitude.
    EXPECT_NEAR(stones[1]->LeapTime(), 1.633f, 0.001f);
    EXPECT_NEAR(stones[1]->GetCameraBox().max.y, 300.0f + half.y + 300.0f, 0.01f);
}

TEST_F(LavaStoneTest, TouchedInFlightItBurstsWithABlast)
{
    // The hero stands where the stone rests and where it starts its leap.
    const Vector2 b(968.0f, kGround + 20.0f);
    Load(Level(1000.0f, {Stone(Vector2(500.0f, kGround), b, 0.0f, 1.0f)}));
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    LavaStone* stone = All<LavaStone>("LavaStone").front();
    Steps(30);
    EXPECT_EQ(hud->hearts, 3);
    EXPECT_TRUE(blasts.empty());
    StepsUntil([this] { return !blasts.empty(); }, 60);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_FLOAT_EQ(blasts.front().radius, 100.0f);
    EXPECT_EQ(blasts.front().source, stone);
    ExpectNear(blasts.front().centre, b + half, 1.0f);
    EXPECT_EQ(FramesOf("LavaStone").size(), 1u);
    EXPECT_FALSE(stone->IsFlying());
    EXPECT_EQ(hud->hearts, 2);
    // Resting where it was hit, on the hero, it is harmless.
    Steps(50);
    EXPECT_FALSE(stone->IsFlying());
    EXPECT_EQ(blasts.size(), 1u);
}

}  // namespace
