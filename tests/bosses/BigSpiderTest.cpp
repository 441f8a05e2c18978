// The big spider over its arena: the fight's legs, its swing and web balls,
// and its stomps.
#include <gtest/gtest.h>

#include <algorithm>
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
    // Over the hero on its bank, below the rock ceiling.
    const Vector2 start = hero->GetAABB().GetCentre() + Vector2(0.0f, 100.0f);
    auto* ball = new BigSpiderBullet(start, Vector2(0.0f, -1.0f), spider->webBall);
    game->Add(ball);
    Step();
    // A web ball flies at 400 units a second.
    EXPECT_NEAR(ball->GetVelocity().y, -400.0f, 1.0f);
    const int hearts = GameInterface::Instance()->hearts;
    // The level deletes a burst ball in the frame it bursts: it is looked
    // for among the level's objects, never through the pointer; the hearts
    // are refilled before every frame, so the blow is caught in the frame
    // it lands.
    bool hurt = false;
    const auto burst = [&] {
        hurt = hurt || GameInterface::Instance()->hearts < hearts;
        const auto& objects = game->GetAllObjects();
        return std::find(objects.begin(), objects.end(), ball) == objects.end();
    };
    ASSERT_LE(StepUntil(burst, 60), 60);
    EXPECT_TRUE(hurt);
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

TEST_F(BigSpiderTest, EverySwingStaysCentredUnderTheStrandsTop)
{
    StartArena(true);
    // Stomped again and again at one end of its swing, it climbs and
    // drops with its strand slanted; the next swing still spans its reach to
    // both sides of the strand's top.
    for (int stomp = 0; stomp < 3; ++stomp) {
        SCOPED_TRACE(stomp);
        // Just past the left end, where the ceiling leaves room above it.
        ASSERT_LE(StepUntil(
                      [this] {
                          return spider->state == BigSpider::kSwing && spider->GetVelocity().x > 0.0f &&
                                 spider->GetAABB().GetCentre().x < spider->anchorBox->GetAABB().GetCentre().x - 200.0f;
                      },
                      900),
                  900);
        DropOn(spider->GetAABB(), 0.0f);
        ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kKicked; }, 30), 30);
        // Out of the swing's way, on the bank by the left wall.
        hero->MoveTo(Vector2(60.0f, 330.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }
    ASSERT_LE(StepUntil([this] { return spider->state == BigSpider::kSwing; }, 900), 900);
    float lo = spider->GetAABB().GetCentre().x, hi = lo;
    while (spider->state == BigSpider::kSwing) {
        Step();
        lo = std::min(lo, spider->GetAABB().GetCentre().x);
        hi = std::max(hi, spider->GetAABB().GetCentre().x);
    }
    const float reach = 500.0f * 2.0f / 3.14159265f;
    EXPECT_NEAR((lo + hi) * 0.5f, spider->anchorBox->GetAABB().GetCentre().x, 30.0f);
    EXPECT_NEAR(hi - lo, 2.0f * reach, 80.0f);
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
