// The hag in her arena: the fight record, hops and pump stops, stomps and
// the knock-down, the rush after it, blasts and their flash, and her last
// fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "BossWorld.h"
#include "bosses/Hag.h"
#include "enemies/Pump.h"
#include "world/PropServices.h"
#include "support/VectorNear.h"

namespace {

class HagTest : public BossWorld {
protected:
    void StartArena(bool resumed)
    {
        hag = BossWorld::StartArena<Hag>("helowin10.bin", "Hag", resumed);
        ASSERT_NE(hag, nullptr);
    }

    // Puts her just before the middle of a hop between two far points and
    // runs one frame: whether that frame began a pump stop.
    bool HopPastTheMiddle()
    {
        hag->state = Hag::kHop;
        hag->stateTimer = 0.51f;
        hag->jumpStart = hag->cornerPos;
        hag->jumpTarget = hag->cornerPos + Vector2(400.0f, 0.0f);
        Step();
        return hag->state == Hag::kPumps;
    }

    Hag* hag = nullptr;
};

TEST_F(HagTest, AFreshFightOpensWithTheDialogAndAResumedOneHopsAtOnce)
{
    StartArena(false);
    EXPECT_EQ(hag->state, Hag::kIntro);
    EXPECT_EQ(players->GetString1(), "Hag");
    EXPECT_EQ(hag->lives, 15);
    ASSERT_LE(StepUntil([this] { return hag->state != Hag::kIntro; }, 60), 60);
    EXPECT_EQ(hag->state, Hag::kHop);
    EXPECT_FALSE(hero->paused);
    levels.reset();
    game = nullptr;

    StartArena(true);
    EXPECT_EQ(hag->state, Hag::kHop);
    EXPECT_EQ(hag->lives, 15);
    EXPECT_EQ(hag->maxLives, 15);
    ExpectNear(hag->jumpTarget, hag->points.front());
}

TEST_F(HagTest, SheHopsToAPointOtherThanTheTwoNearestAndTurnsOnlyWhenItLiesBehindHer)
{
    StartArena(true);
    hero->SetImm2();
    for (int hop = 0; hop < 6; ++hop) {
        SCOPED_TRACE(hop);
        ASSERT_LE(StepUntil([this] { return hag->state == Hag::kChoose; }, 900), 900);
        // The first frame of the choice picks the target.
        Step();
        std::vector<float> distances;
        for (const Vector2& p : hag->points)
            distances.push_back((p - hag->cornerPos).Length());
        std::sort(distances.begin(), distances.end());
        EXPECT_GT((hag->jumpTarget - hag->cornerPos).Length(), distances[1] - 1.0f);
        const float side = hag->jumpTarget.x > hag->cornerPos.x ? -1.0f : 1.0f;
        EXPECT_EQ(hag->facing, side);
        ASSERT_LE(StepUntil([this] { return hag->state == Hag::kHop; }, 120), 120);
    }
}

TEST_F(HagTest, APumpStopMakesThreeNumberedPumpsAndResumesTheHopBelowItsMiddle)
{
    StartArena(true);
    hero->SetImm2();
    Steps(5);
    Made<Pump>();
    int tries = 0;
    while (!HopPastTheMiddle() && tries < 60)
        ++tries;
    ASSERT_LT(tries, 60);
    std::vector<int> numbers;
    const int frames = StepUntil([this] { return hag->state != Hag::kPumps; }, 200);
    EXPECT_NEAR(frames * kDt, 1.0f / 0.75f, 2.5f * kDt);
    EXPECT_EQ(hag->state, Hag::kHop);
    EXPECT_NEAR(hag->stateTimer, 0.49f, 0.05f);
    for (GameObject* object : game->GetAllObjects())
        if (dynamic_cast<Pump*>(object))
            numbers.push_back(object->obj_num);
    EXPECT_EQ(Made<Pump>(), 3);
    ASSERT_EQ(numbers.size(), 3u);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_GE(numbers[0], 101300001);
    EXPECT_EQ(numbers[1], numbers[0] + 1);
    EXPECT_EQ(numbers[2], numbers[0] + 2);
}

TEST_F(HagTest, NoPumpStopOnTheHopAfterAKnockDownNorWithSixPumpsAlive)
{
    struct Case {
        const char* what;
        bool afterKick;
        int pumps;
        bool stops;
    };
    const Case cases[] = {
        {"an ordinary hop", false, 0, true},
        {"five pumps alive", false, 5, true},
        {"six pumps alive", false, 6, false},
        {"the hop after a knock-down", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartArena(true);
        hero->SetImm2();
        Steps(5);
        for (int i = 0; i < c.pumps; ++i)
            game->Add(new Pump(Vector2(3500.0f + 60.0f * static_cast<float>(i), 300.0f), 1.0f));
        bool stopped = false;
        for (int trial = 0; trial < 40 && !stopped; ++trial) {
            hag->afterKick = c.afterKick;
            stopped = HopPastTheMiddle();
        }
        EXPECT_EQ(stopped, c.stops);
        levels.reset();
        game = nullptr;
    }
}

TEST_F(HagTest, AStompKnocksHerDownAndSheGetsUpOnlyOnceTheHeroIsOffHer)
{
    StartArena(true);
    Steps(30);
    hag->OnCollision(hero, Sole());
    EXPECT_EQ(hag->lives, 14);
    EXPECT_EQ(hag->state, Hag::kKnocked);
    EXPECT_NE(hag->GetObject()->properties.exclusion & 4u, 0u);
    // Knocked down she ignores the hero; within the cooldown a stomp is a touch.
    hag->OnCollision(hero, Sole());
    EXPECT_EQ(hag->lives, 14);
    // The hero stays on her: she does not get up.
    int frames = 0;
    while (frames < 60) {
        hero->MoveTo(hag->GetAABB().GetCentre());
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        Step();
        ++frames;
    }
    EXPECT_EQ(hag->state, Hag::kKnocked);
    hero->MoveTo(hag->GetAABB().GetCentre() + Vector2(-600.0f, 400.0f));
    ASSERT_LE(StepUntil([this] { return hag->state == Hag::kChoose; }, 5), 5);
    EXPECT_TRUE(hag->afterKick);
    EXPECT_EQ(hag->GetObject()->properties.exclusion & 4u, 0u);
    // Her target is the point farthest away sideways.
    float farthest = 0.0f;
    for (const Vector2& p : hag->points)
        farthest = std::max(farthest, std::fabs(p.x - hag->cornerPos.x));
    EXPECT_NEAR(std::fabs(hag->jumpTarget.x - hag->cornerPos.x), farthest, 1.0f);
    // That hop ends the rush: the next choice is an ordinary one.
    ASSERT_LE(StepUntil([this] { return hag->state == Hag::kHop; }, 60), 60);
    ASSERT_LE(StepUntil([this] { return hag->state == Hag::kChoose; }, 600), 600);
    EXPECT_FALSE(hag->afterKick);
}

TEST_F(HagTest, KnockedDownAndOnTheLowRushSheKeepsAboveHerLowestPoint)
{
    // She passes through the ground: the lowest of her points is the floor
    // she falls and dips to, so she is never drawn inside the stone.
    StartArena(true);
    Steps(30);
    float lowest = hag->points.front().y;
    for (const Vector2& p : hag->points)
        lowest = std::min(lowest, p.y);
    // Stomped above it, she falls as far as it and no farther.
    ASSERT_GT(hag->cornerPos.y, lowest + 20.0f);
    hag->OnCollision(hero, Sole());
    ASSERT_EQ(hag->state, Hag::kKnocked);
    hero->MoveTo(hag->GetAABB().GetCentre() + Vector2(-600.0f, 400.0f));
    float below = 0.0f, fallen = hag->cornerPos.y;
    int frames = 0;
    // Down, up again, the rush to the farthest point along its dip, and the
    // choice after it.
    while (frames < 600 && !(frames > 60 && hag->state == Hag::kChoose && !hag->afterKick)) {
        Step();
        below = std::max(below, lowest - hag->cornerPos.y);
        fallen = std::min(fallen, hag->cornerPos.y);
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_LT(below, 2.0f);
    EXPECT_NEAR(fallen, lowest, 2.0f);
}

TEST_F(HagTest, AfterAKnockDownSheRushesFromWhereSheLiesNotFromTheTargetSheWasStompedOnTheWayTo)
{
    StartArena(true);
    hero->SetImm2();
    ASSERT_LE(StepUntil([this] { return hag->state == Hag::kChoose; }, 900), 900);
    // Settling on the next hop's start, her target already chosen.
    Step();
    const Vector2 brokenOff = hag->jumpTarget;
    hag->OnCollision(hero, Sole());
    ASSERT_EQ(hag->state, Hag::kKnocked);
    hero->MoveTo(hag->GetAABB().GetCentre() + Vector2(0.0f, 400.0f));
    ASSERT_LE(StepUntil([this] { return hag->state == Hag::kChoose; }, 120), 120);
    Step();
    const Vector2 lying = hag->jumpStart;
    EXPECT_NEAR(lying.x, hag->cornerPos.x, 10.0f);
    EXPECT_NEAR(lying.y, hag->cornerPos.y, 10.0f);
    const float way = hag->jumpTarget.x - lying.x;
    ASSERT_GT(std::fabs(way), 100.0f);
    ASSERT_GT((brokenOff - lying).Length(), 100.0f);
    // The rush, twice a hop's pace, lands within half a second, most of the
    // way there.
    ASSERT_LE(StepUntil([this] { return hag->state == Hag::kChoose && !hag->afterKick; }, 40), 40);
    EXPECT_GT((hag->cornerPos.x - lying.x) / way, 0.6f);
}

TEST_F(HagTest, TheLastStompPushesHerAwayToFallThroughEverythingAndEndsTheLevel)
{
    StartArena(true);
    Steps(30);
    while (hag->lives > 1)
        hag->DecLife();
    // The hero comes down on her left shoulder: she is pushed to the right.
    hero->MoveTo(hag->GetAABB().GetCentre() + Vector2(-40.0f, 60.0f));
    const Vector2 point = Sole();
    hag->OnCollision(hero, point);
    EXPECT_EQ(hag->lives, 0);
    EXPECT_EQ(hag->state, Hag::kDying);
    EXPECT_EQ(hag->GetObject()->properties.exclusion, 0xFFFFFFFFu);
    EXPECT_EQ(hag->z_level, 10);
    EXPECT_GT(hag->GetVelocity().x, 0.0f);
    const int sound = StepUntil([this] { return PlayedSur("BossDead"); }, 300);
    EXPECT_NEAR(sound * kDt, 2.0f, 2.5f * kDt);
    EXPECT_NEAR(hag->GetVelocity().y, -500.0f, 1.0f);
    EXPECT_GT(hag->GetVelocity().x, 0.0f);
    const int shown = StepUntil([this] { return menu->IsShow("LevelCompleteWindow"); }, 300);
    EXPECT_NEAR((sound + shown) * kDt, 4.9f, 2.5f * kDt);
    Step();
    EXPECT_TRUE(game->GetObjects("Hag").empty());
}

TEST_F(HagTest, ABlastCostsHerALifeOnceAndFlashesHerForAThirdOfASecond)
{
    StartArena(true);
    hero->SetImm2();
    Steps(30);
    // Through the world's explosion event, as a bomb raises it.
    const int state = hag->state;
    RaiseBlast(nullptr, hag->GetAABB().GetCentre() + Vector2(-80.0f, 0.0f), 60.0f);
    EXPECT_EQ(hag->lives, 14);
    EXPECT_EQ(hag->flashTimer, 1.0f);
    EXPECT_EQ(hag->state, state);
    // While she flashes a second blast counts nothing.
    RaiseBlast(nullptr, hag->GetAABB().GetCentre(), 60.0f);
    EXPECT_EQ(hag->lives, 14);
    const int faded = StepUntil([this] { return hag->flashTimer == 0.0f; }, 60);
    EXPECT_NEAR(faded * kDt, 1.0f / 3.0f, 2.5f * kDt);
    // A blast that does not reach her counts nothing.
    RaiseBlast(nullptr, hag->GetAABB().GetCentre() + Vector2(0.0f, 1000.0f), 60.0f);
    EXPECT_EQ(hag->lives, 14);
    EXPECT_EQ(hag->flashTimer, 0.0f);
    // Nor does one while she is knocked down.
    hag->OnCollision(hero, Sole());
    ASSERT_EQ(hag->state, Hag::kKnocked);
    RaiseBlast(nullptr, hag->GetAABB().GetCentre(), 60.0f);
    EXPECT_EQ(hag->lives, 13);
    EXPECT_EQ(hag->flashTimer, 0.0f);
}

TEST_F(HagTest, ABlastOnHerLastLifeBlowsHerAwayFromItAndEndsTheLevel)
{
    StartArena(true);
    Steps(30);
    while (hag->lives > 1)
        hag->DecLife();
    // The blast goes off on her right: she is pushed to the left.
    RaiseBlast(nullptr, hag->GetAABB().GetCentre() + Vector2(80.0f, 0.0f), 60.0f);
    EXPECT_EQ(hag->lives, 0);
    EXPECT_EQ(hag->state, Hag::kDying);
    EXPECT_EQ(hag->GetObject()->properties.exclusion, 0xFFFFFFFFu);
    EXPECT_LT(hag->GetVelocity().x, 0.0f);
    // Dying, she takes no more blasts.
    RaiseBlast(nullptr, hag->GetAABB().GetCentre(), 60.0f);
    EXPECT_EQ(hag->lives, 0);
    const int shown = StepUntil([this] { return menu->IsShow("LevelCompleteWindow"); }, 400);
    EXPECT_NEAR(shown * kDt, 4.9f, 2.5f * kDt);
}

TEST_F(HagTest, HerFlashDrawsRedOverHerPictureWhileItLasts)
{
    StartArena(true);
    Steps(30);
    // Her picture filling the window: the red and green drawn there.
    const auto Colour = [this] {
        return RedAndGreen(Box2(hag->cornerPos + PictureSize("hag.tga"), hag->cornerPos), [this] { hag->Draw(); });
    };
    const std::array<long, 2> plain = Colour();
    ASSERT_GT(plain[0] + plain[1], 0);
    // Halfway through its fade the flash is at its strongest: red over
    // her, and less green.
    hag->flashTimer = 0.5f;
    const std::array<long, 2> flashed = Colour();
    EXPECT_GT(flashed[0] - plain[0], flashed[1] - plain[1]);
    EXPECT_GT(flashed[0], plain[0] + 1000);
    hag->flashTimer = 0.0f;
    EXPECT_EQ(Colour(), plain);
}

}  // namespace
