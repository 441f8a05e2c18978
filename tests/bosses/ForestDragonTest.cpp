// The forest dragon in its arena: hops between its bounds, the fire and its
// fireball, stomps and blasts, and the way its defeat leaves for the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "BossWorld.h"
#include "bosses/DragonBullet.h"
#include "bosses/ForestDragon.h"
#include "support/VectorNear.h"
#include "ui/Map.h"

namespace {

class ForestDragonTest : public BossWorld {
protected:
    void StartArena()
    {
        map = std::make_unique<Map>();
        dragon = BossWorld::StartArena<ForestDragon>("forest10.bin", "ForestDragon", false);
        ASSERT_NE(dragon, nullptr);
    }

    void TearDown() override
    {
        BossWorld::TearDown();
        map.reset();
    }

    bool In(int state) const { return dragon->state == state; }

    // The hero out of the fight, high over the roof.
    void Park()
    {
        hero->MoveTo(Vector2(200.0f, 1500.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }

    // The hero in the air before the dragon, at the height it fires at.
    void HoldHeroInFront()
    {
        const Vector2 centre = dragon->GetAABB().GetCentre();
        hero->MoveTo(Vector2(centre.x + dragon->dir * 250.0f, centre.y + 100.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }

    std::unique_ptr<Map> map;
    ForestDragon* dragon = nullptr;
};

TEST_F(ForestDragonTest, ItStartsStandingWithSevenLivesAndHopsBetweenItsBounds)
{
    StartArena();
    EXPECT_EQ(dragon->state, ForestDragon::kStand);
    EXPECT_EQ(dragon->lives, 7);
    EXPECT_EQ(dragon->z_level, 3);
    EXPECT_NEAR(dragon->rightBound - dragon->leftBound, 200.0f, 1.0f);
    hero->SetImm2();
    // Keep the hero out of its sight: no fire.
    int turns = 0;
    float lastDir = dragon->dir;
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 60 * 20 && turns < 2; ++frame) {
        Park();
        Step();
        ASSERT_NE(dragon->state, ForestDragon::kFire);
        const float x = dragon->GetAABB().GetCentre().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        if (dragon->dir != lastDir) {
            ++turns;
            lastDir = dragon->dir;
        }
    }
    EXPECT_EQ(turns, 2);
    // It turns on the first landing near a bound, a hop at most past it.
    EXPECT_GT(lowest, dragon->leftBound - 300.0f);
    EXPECT_LT(highest, dragon->rightBound + 300.0f);
}

TEST_F(ForestDragonTest, AStompAtEitherEndOfTheGladeSendsItToTheOtherEndTurnedBack)
{
    // The glade's floor and the dragon's bounds make a fight with a rhythm:
    // its first hop lands it past the right bound, where it turns; a stomp
    // there sends it leaping to the far end of the floor, past the left
    // bound, where it lands turned back, and a stomp there sends it back to
    // the same place, again and again.
    StartArena();
    hero->SetImm2();
    const auto parked = [this](const std::function<bool()>& condition) {
        return [this, condition] {
            Park();
            return condition();
        };
    };
    // Where it stands a few frames after a landing, turning.
    const auto settled = [this, parked] {
        StepUntil(parked([] { return false; }), 5);
        return dragon->GetAABB().GetCentre().x;
    };
    ASSERT_LE(StepUntil(parked([this] { return dragon->turnTimer > 0.0f; }), 120), 120);
    const float right = settled();
    ASSERT_GT(dragon->turnTimer, 0.0f);
    // Both ends lie well past where it turns, 100 inside its bounds.
    EXPECT_GT(right, dragon->rightBound - 50.0f);
    float left = 0.0f;
    for (int leg = 0; leg < 4; ++leg) {
        SCOPED_TRACE(leg);
        const float dir = dragon->dir;
        DropOn(dragon->GetAABB(), 0.0f);
        ASSERT_LE(StepUntil([this] { return In(ForestDragon::kKicked); }, 30), 30);
        ASSERT_LE(StepUntil(parked([this] { return In(ForestDragon::kBigHop); }), 120), 120);
        ASSERT_LE(StepUntil(parked([this] { return In(ForestDragon::kStand); }), 120), 120);
        EXPECT_EQ(dragon->dir, -dir);
        const float x = settled();
        EXPECT_GT(dragon->turnTimer, 0.0f);
        if (leg % 2 == 1) {
            EXPECT_NEAR(x, right, 1.0f);
            continue;
        }
        EXPECT_LT(x, dragon->leftBound + 50.0f);
        if (leg > 0) {
            EXPECT_NEAR(x, left, 1.0f);
        }
        left = x;
    }
    EXPECT_EQ(dragon->lives, 3);
}

TEST_F(ForestDragonTest, ItFiresAtMostOnceAHopAndTheFireballFliesLevelAndGrows)
{
    StartArena();
    hero->SetImm2();
    int fired = 0;
    for (int hop = 0; hop < 12 && fired == 0; ++hop) {
        ASSERT_LE(StepUntil([this] { return In(ForestDragon::kHop) && dragon->turnTimer == 0.0f; }, 300), 300);
        int fires = 0;
        while (In(ForestDragon::kHop) || In(ForestDragon::kFire)) {
            const bool before = In(ForestDragon::kFire);
            HoldHeroInFront();
            Step();
            fires += !before && In(ForestDragon::kFire) ? 1 : 0;
        }
        EXPECT_LE(fires, 1);
        fired += fires;
    }
    ASSERT_EQ(fired, 1) << "one fire test in two succeeds";
    // The fireball of that fire: made a quarter second in, level at 500.
    Made<DragonBullet>();
    levels.reset();
    game = nullptr;
    StartArena();
    hero->SetImm2();
    Steps(5);
    dragon->state = ForestDragon::kFire;
    dragon->stateTimer = 1.0f;
    const int frames = StepUntil([this] { return Made<DragonBullet>() != 0; }, 60);
    EXPECT_NEAR(frames * kDt, 0.25f, 1.5f * kDt);
    DragonBullet* ball = First<DragonBullet>("DragonBullet");
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->scale, 0.1f, 0.06f);
    // Full size in 0.3 s, a frame before it reaches the arena's wall.
    const float dir = dragon->dir;
    Steps(19);
    ASSERT_TRUE(ball->alive);
    EXPECT_NEAR(ball->GetVelocity().x, 500.0f * dir, 1.0f);
    EXPECT_NEAR(ball->GetVelocity().y, 0.0f, 1.0f);
    EXPECT_EQ(ball->scale, 1.0f);
}

TEST_F(ForestDragonTest, AFireballHurtsTheHeroOnceAndBursts)
{
    StartArena();
    Steps(5);
    const Box2 box = hero->GetAABB();
    auto* ball = new DragonBullet(Vector2(box.max.x + 60.0f, box.GetCentre().y), -1.0f);
    game->Add(ball);
    const int hearts = GameInterface::Instance()->hearts;
    ASSERT_LE(StepUntil([ball] { return !ball->alive; }, 60), 60);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);
}

TEST_F(ForestDragonTest, AfterAStompTheHeroPassesThroughItUntilItLandsFromItsBigHop)
{
    StartArena();
    Steps(10);
    dragon->OnCollision(hero, Sole());
    EXPECT_EQ(dragon->lives, 6);
    EXPECT_EQ(dragon->state, ForestDragon::kKicked);
    EXPECT_NE(dragon->GetObject()->properties.exclusion & 4u, 0u);
    // Kicked, it takes no stomp.
    dragon->OnCollision(hero, Sole());
    EXPECT_EQ(dragon->lives, 6);
    ASSERT_LE(StepUntil([this] { return In(ForestDragon::kBigHop); }, 120), 120);
    EXPECT_NE(dragon->GetObject()->properties.exclusion & 4u, 0u);
    ASSERT_LE(StepUntil([this] { return In(ForestDragon::kStand); }, 300), 300);
    EXPECT_EQ(dragon->GetObject()->properties.exclusion & 4u, 0u);
}

TEST_F(ForestDragonTest, ALethalBlastSkipsTheKickAndFlingsItAwayToBounceThreeTimes)
{
    StartArena();
    hero->SetImm2();
    Steps(10);
    while (dragon->lives > 1)
        dragon->DecLife();
    dragon->OnExplore(nullptr, dragon->GetAABB().GetCentre() - Vector2(60.0f, 0.0f), 80.0f);
    EXPECT_EQ(dragon->state, ForestDragon::kDying);
    EXPECT_EQ(dragon->deathBounces, 3);
    EXPECT_NEAR(dragon->GetVelocity().y, 300.0f, 1.0f);
    EXPECT_GT(dragon->GetVelocity().x, 150.0f);
    ASSERT_LE(StepUntil([this] { return dragon->deathBounces == 0; }, 290), 290);
}

TEST_F(ForestDragonTest, ItsDefeatSavesTheLevelAndLeavesForTheMapWithoutTheResultsWindow)
{
    players->SetExtData(0.0f, 0.0f, 5.0f, 0.0f, "ForestDragon", "");
    StartArena();
    const int32_t kills = players->enemies_defeated;
    Steps(10);
    for (int stomp = 0; stomp < 7; ++stomp) {
        SCOPED_TRACE(stomp);
        ASSERT_LE(StepUntil([this] { return In(ForestDragon::kStand) || In(ForestDragon::kHop); }, 600), 600);
        dragon->OnCollision(hero, Sole());
    }
    EXPECT_EQ(dragon->lives, 0);
    EXPECT_EQ(dragon->state, ForestDragon::kDying);
    EXPECT_TRUE(hero->immune);
    const int sound = StepUntil([this] { return PlayedSur("BossDead"); }, 300);
    EXPECT_NEAR(sound * kDt, 2.0f, 2.5f * kDt);
    const int left = StepUntil([this] { return map->state == Map::kLevelToMap; }, 300);
    EXPECT_NEAR((sound + left) * kDt, 4.9f, 2.5f * kDt);
    EXPECT_FALSE(menu->IsShow("LevelCompleteWindow"));
    EXPECT_EQ(game->enemies_killed, 1);
    EXPECT_EQ(players->enemies_defeated, kills + 1);
    EXPECT_EQ(players->GetString1(), "");
    EXPECT_GE(players->GetLevelStars(levels->GetCurLevelIndex()), 0);
    ExpectNear(map->zoomFrom, hero->GetPos());
    EXPECT_EQ(sounds->GetRequestedMusic(), "Menu");
    // The finished level is reported as the results window reports it.
    const std::string finished = "finish_level_" + std::to_string(players->GetCurLevelNum());
    EXPECT_NE(Events().find(finished), std::string::npos) << Events();
}

}  // namespace
