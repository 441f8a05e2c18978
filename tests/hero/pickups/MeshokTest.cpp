/*
 * Loads a level with one hanging sack and follows it from kHanging through kFallen to kOpened.
 * LoadSack has to run first in a test, as it builds the level and sets the meshok pointer that the
 * checks use. Two tests let the simulation move the sack frame by frame; the third calls
 * OnCollision itself with chosen contact points, so the rule for a hit does not depend on where
 * bodies happen to meet.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "objects/containers/BoxWorld.h"
#include "hero/pickups/Meshok.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "effects/decoration/Rope.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/flatland/Object.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"

namespace {

// The web's fixed end; the sack hangs 50 units lower, within a jump's reach.
const Vector2 kAnchor(1000.0f, 432.0f);
constexpr float kWeb = 50.0f;

class MeshokTest : public BoxWorld {
protected:
    void LoadSack(float heroX)
    {
        // The record's points are the picture's corner at each end of the web.
        const Manifest::PictureRow* picture = Manifest::FindPicture("meshok_0001.tga");
        // Half the picture is taken off both points, so its centre lies at (1000, 432) at one end
        // of the web and at (1000, 382) at the other.
        const Vector2 half(static_cast<float>(picture->width) / 2.0f, static_cast<float>(picture->height) / 2.0f);
        LevelWriter::Object sack = LevelWriter::Placed("meshok_0001.tga", "meshok_0001.tga",
                                                       {kAnchor - half, kAnchor - half - Vector2(0.0f, kWeb)}, 3);
        Load(Level(heroX, {sack}));
        hero->immune = true;
        const auto sacks = All<Meshok>("Meshok");
        // Checked before front(), which is undefined on an empty vector.
        ASSERT_EQ(sacks.size(), 1u);
        meshok = sacks.front();
    }

    Meshok* meshok = nullptr;
};

TEST_F(MeshokTest, AnUndisturbedSackSwingsAbout20UnitsToEachSideAndNeverTears)
{
    LoadSack(300.0f);
    float left = 0.0f;
    float right = 0.0f;
    for (int i = 0; i < 600; ++i) {
        Step();
        left = std::min(left, meshok->Swing());
        right = std::max(right, meshok->Swing());
    }
    EXPECT_NEAR(right, 20.0f, 4.0f);
    EXPECT_NEAR(left, -20.0f, 4.0f);
    EXPECT_EQ(meshok->GetState(), Meshok::kHanging);
    EXPECT_EQ(meshok->GetBreakTimer(), -1.0f);
    EXPECT_EQ(meshok->GetC(), 7);
}

TEST_F(MeshokTest, ABumpTearsTheWebATenthOfASecondLaterAndTheFallenSackBurstsIntoSevenBigCoins)
{
    LoadSack(kAnchor.x);
    hero->OnJumpTouchBeg();
    // A break timer other than -1 marks the bump; the test above shows -1 for a sack that nothing
    // has touched.
    ASSERT_LE(StepsUntil([this] { return meshok->GetBreakTimer() != -1.0f; }, 60), 60);
    const int bumped = frame;
    ASSERT_LE(StepsUntil([this] { return meshok->GetState() == Meshok::kFallen; }, 30), 30);
    // Time is counted in whole frames, so the tear may land up to one and a half frames away from
    // the tenth of a second.
    EXPECT_NEAR((frame - bumped) * kDt, 0.1f, 1.5f * kDt);
    // The torn web stays behind as a rope from the anchor.
    const auto ropes = All<Rope>("Lantern");
    ASSERT_EQ(ropes.size(), 1u);
    ASSERT_EQ(ropes.front()->GetChain().size(), 5u);
    ExpectNear(ropes.front()->GetChain().front(), kAnchor, 2.0f);
    // Fallen and closed, it still holds its coins.
    EXPECT_EQ(meshok->GetC(), 7);

    // It bursts where it lands and throws its coins in that same frame.
    const std::set<uint64_t> mark = Mark();
    // The mark was taken while the sack was still closed, so the serial filter below leaves only
    // the coins born of the burst.
    ASSERT_LE(StepsUntil([this] { return meshok->GetState() == Meshok::kOpened; }, 120), 120);
    const int opened = frame;
    EXPECT_EQ(meshok->GetC(), 0);
    std::vector<PhysicsMonetka*> coins;
    for (PhysicsMonetka* coin : All<PhysicsMonetka>("PhysicsMonetka"))
        if (!mark.count(coin->serial))
            coins.push_back(coin);
    ASSERT_EQ(coins.size(), 7u);
    for (PhysicsMonetka* coin : coins) {
        // Seven coins of 50 make 350 in all.
        EXPECT_EQ(coin->GetValue(), 50);
        const float speed = coin->GetVelocity().Length();
        EXPECT_GE(speed, 200.0f - 0.5f);
        EXPECT_LE(speed, 600.0f + 0.5f);
    }
    StepsUntil([this] { return game->GetObjects("Meshok").empty(); }, 700);
    EXPECT_NEAR((frame - opened) * kDt, 10.0f, 2.0f * kDt);
}

TEST_F(MeshokTest, AFallenSackOpensWhenHitFromBelowOrAboveNotFromTheSide)
{
    LoadSack(300.0f);
    meshok->OnCollision(hero, meshok->Centre());
    ASSERT_LE(StepsUntil([this] { return meshok->GetState() == Meshok::kFallen; }, 30), 30);
    // A heavy body, such as a barrel.
    PhysicsBoxObject heavy(Vector2(0.0f, 0.0f), Vector2(10.0f, 10.0f));
    heavy.GetObject()->properties.category = 0x8;
    // Up is positive y, as the web's lower end is the anchor minus 50. The contact (30, 10)
    // therefore lies at the side and (10, -30) below. The refused contacts go first, since a sack
    // already opened could not show that they were refused.
    meshok->OnCollision(&heavy, meshok->Centre() + Vector2(30.0f, 10.0f));
    EXPECT_EQ(meshok->GetState(), Meshok::kFallen);
    // The hero's body opens nothing.
    meshok->OnCollision(hero, meshok->Centre() + Vector2(0.0f, -30.0f));
    EXPECT_EQ(meshok->GetState(), Meshok::kFallen);
    meshok->OnCollision(&heavy, meshok->Centre() + Vector2(10.0f, -30.0f));
    EXPECT_EQ(meshok->GetState(), Meshok::kOpened);
}

}  // namespace
