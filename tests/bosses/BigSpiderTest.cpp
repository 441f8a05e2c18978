// The big spider over its arena: the fight's legs, its swing and web balls,
// and its stomps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "BossWorld.h"
#include "app/log/Globals.h"
#include "bosses/BigSpider.h"
#include "bosses/BigSpiderBullet.h"
#include "effects/decoration/Rope.h"
#include "world/Camera.h"

namespace {

class BigSpiderTest : public BossWorld {
protected:
    void StartArena(bool resumed)
    {
        SetLogFile((data / "log.txt").c_str());
        spider = BossWorld::StartArena<BigSpider>("pesch10.bin", "BigSpider", resumed);
        ASSERT_NE(spider, nullptr);
    }

    void TearDown() override
    {
        SetLogFile(nullptr);
        BossWorld::TearDown();
    }

    bool Logged(const std::string& text) const
    {
        std::ifstream in(data / "log.txt");
        std::stringstream log;
        log << in.rdbuf();
        return log.str().find(text) != std::string::npos;
    }

    BigSpider* spider = nullptr;
};

TEST_F(BigSpiderTest, AFreshFightOpensWithTheDialogAndRisesOutOfView)
{
    StartArena(false);
    EXPECT_EQ(spider->state, BigSpider::kIntro);
    EXPECT_EQ(players->GetString1(), "BigSpider");
    EXPECT_EQ(spider->lives, 9);
    EXPECT_EQ(spider->maxLives, 9);
    const float start = spider->GetAABB().GetCentre().y;
    ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kRise; }, 60), 60);
    EXPECT_TRUE(Logged("ShowBossDialog"));
    EXPECT_FALSE(hero->paused);
    ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kMoveAnchor; }, 180), 180);
    EXPECT_NEAR(spider->GetAABB().GetCentre().y - start, BigSpider::kStrand, 40.0f);
    // The start's places never come back.
    EXPECT_EQ(spider->anchorPoints.size(), spider->points.size() - 1);
}

TEST_F(BigSpiderTest, AResumedFightSkipsTheIntroductionWithNineLives)
{
    StartArena(true);
    EXPECT_EQ(spider->state, BigSpider::kRise);
    EXPECT_EQ(spider->lives, 9);
    Steps(30);
    EXPECT_FALSE(Logged("ShowBossDialog"));
}

TEST_F(BigSpiderTest, ASwingFiresTenWebBallsTheLastOnTheFrameTheClimbBegins)
{
    StartArena(true);
    ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kSwing; }, 600), 600);
    int balls = Made<BigSpiderBullet>();
    int frames = 0;
    int lastShot = -1;
    while (spider->state == BigSpider::kSwing && frames < 600) {
        Step();
        ++frames;
        const int made = Made<BigSpiderBullet>();
        if (made > 0)
            lastShot = frames;
        balls += made;
    }
    EXPECT_EQ(spider->state, BigSpider::kClimb);
    EXPECT_EQ(balls, 10);
    EXPECT_EQ(lastShot, frames);
    // Four seconds of swinging.
    EXPECT_NEAR(frames * kDt, 4.0f, 3.0f * kDt);
}

TEST_F(BigSpiderTest, AWebBallFliesStraightAndBurstsOnItsFirstContact)
{
    StartArena(true);
    Steps(2);
    const Vector2 start = hero->GetAABB().GetCentre() + Vector2(0.0f, 150.0f);
    auto* ball = new BigSpiderBullet(start, Vector2(0.0f, -1.0f), spider->webBall);
    game->Add(ball);
    Step();
    // A web ball flies at 400 units a second.
    EXPECT_NEAR(ball->GetVelocity().y, -400.0f, 1.0f);
    const int hearts = GameInterface::Instance()->hearts;
    ASSERT_LE(StepUntil([&] { return !ball->alive; }, 60), 60);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);
}

TEST_F(BigSpiderTest, AStompKicksItDownAndItClimbsAway)
{
    StartArena(true);
    ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kSwing; }, 600), 600);
    DropOn(spider->GetAABB(), spider->GetVelocity().x);
    ASSERT_LE(StepUntil([this] { return spider->lives == 8; }, 30), 30);
    EXPECT_EQ(spider->state, BigSpider::kKicked);
    EXPECT_NEAR(spider->hitBlink, 1.0f - kDt, 1e-4f);
    EXPECT_EQ(spider->GetObject()->properties.exclusion, 0xFFFFFFFFu);
    const int kicked = StepUntil([this] { return spider->state != BigSpider::kKicked; }, 120);
    EXPECT_EQ(spider->state, BigSpider::kClimb);
    EXPECT_NEAR(kicked * kDt, 0.44f, 0.05f);
}

TEST_F(BigSpiderTest, TheLastStompTearsItFromItsStrandAndLeavesARope)
{
    StartArena(true);
    while (spider->lives > 1)
        spider->DecLife();
    ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kSwing; }, 600), 600);
    const Line2 strand = spider->ropeLine->GetLine();
    DropOn(spider->GetAABB(), spider->GetVelocity().x);
    ASSERT_LE(StepUntil([this] { return spider->lives == 0; }, 30), 30);
    EXPECT_EQ(spider->state, BigSpider::kDying);
    EXPECT_EQ(spider->spiderJoint, nullptr);
    const Rope* torn = nullptr;
    for (GameObject* object : game->GetAllObjects())
        if (const auto* rope = dynamic_cast<const Rope*>(object))
            torn = rope;
    ASSERT_NE(torn, nullptr);
    ASSERT_EQ(torn->GetChain().size(), 20u);
    EXPECT_NEAR(torn->GetChain().front().x, strand.a.x, 30.0f);
    EXPECT_NEAR(torn->GetChain().front().y, strand.a.y, 30.0f);
    // It falls through everything, out of the level; the torn strand goes
    // with it once it is out of sight, long before the results come.
    const float top = spider->GetAABB().max.y;
    Steps(60);
    EXPECT_LT(spider->GetAABB().max.y, top - 100.0f);
    const auto ropes = [this] {
        int n = 0;
        for (GameObject* object : game->GetAllObjects())
            n += dynamic_cast<const Rope*>(object) != nullptr;
        return n;
    };
    const int gone = StepUntil([&] { return ropes() == 0; }, 120);
    ASSERT_EQ(ropes(), 0);
    EXPECT_LT(spider->GetAABB().max.y, Camera::Instance()->GetBox().min.y);
    EXPECT_LE(gone, 120);
    EXPECT_FALSE(menu->IsShow("LevelCompleteWindow"));
}

}  // namespace
