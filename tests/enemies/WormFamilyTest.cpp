// The worm's chain body, the worm, the penguin, the rat and the crocodile.
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "enemies/Crocodile.h"
#include "enemies/Penguin.h"
#include "enemies/Rat.h"
#include "enemies/Worm.h"
#include "physics/PhysicsSystem.h"
#include "support/VectorNear.h"
#include "world/ComboManager.h"

namespace {

class WormFamilyTest : public EnemyWorld {
protected:
    // The enemy of the key standing on the ground at x, in view of the hero.
    template <class T>
    T* StartWith(const std::string& key, const std::string& className, float x = 600.0f)
    {
        Start(Flat({Enemy(key, Vector2(x, kGround + 4.0f))}));
        T* enemy = First<T>(className);
        EXPECT_NE(enemy, nullptr);
        return enemy;
    }

    // The hero's foot comes down on the chain's middle circle from the air.
    void StompChain(Worm& worm)
    {
        const Vector2 middle = worm.Centre();
        const Box2 box = hero->GetAABB();
        hero->MoveTo(Vector2(middle.x, middle.y + worm.radius + box.GetHalfSize().y + 1.0f));
        hero->SetVelocity(Vector2(0.0f, -50.0f));
        worm.body->OnCollisionExt(hero, worm.body->circles[1], Sole());
    }

    void Blast(const Vector2& centre, float radius) { game->explosion.Raise(nullptr, centre, radius); }

    int JumpCombos() const { return ComboManager::Instance()->jump_combo / ComboManager::kFirstValue - 1; }
    int StoneCombos() const { return ComboManager::Instance()->stone_combo / ComboManager::kFirstValue - 1; }

    // Updates until the object leaves the world, at most the limit.
    int UpdatesUntilGone(const GameObject* object, int limit)
    {
        int n = 0;
        while (Exists(object) && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(WormFamilyTest, ThreePointsMakeThreeCirclesTwoSilentSegmentsAndFourHinges)
{
    Worm* worm = StartWith<Worm>("worm.tga", "Worm");
    ASSERT_NE(worm, nullptr);
    WormPhysics<Worm>& body = *worm->body;
    EXPECT_EQ(body.circles.size(), 3u);
    ASSERT_EQ(body.segments.size(), 2u);
    EXPECT_EQ(body.hinges.size(), 4u);
    for (auto* segment : body.segments) {
        const Flatland::ObjectProperties& p = segment->GetObject()->properties;
        EXPECT_EQ(p.group, 0u);
        EXPECT_EQ(p.category, 0u);
        // Lying on the ground the spine still touches nothing: it stays over the circles' bottoms.
        EXPECT_GT(segment->GetAABB().min.y, kGround + 1.0f);
    }
    for (auto* circle : body.circles) {
        EXPECT_EQ(circle->GetClassName(), "PhysicsWormCircleObject");
        // Every circle stands for the whole worm: the box around the middle one.
        const Box2 box = circle->GetAABB();
        ExpectNear(box.GetCentre(), body.circles[1]->GetPos(), 1e-3f);
        ExpectNear(box.GetHalfSize(), Vector2(60.0f, 60.0f), 1e-3f);
    }
}

TEST_F(WormFamilyTest, OnlyTheLeadingCircleIsDrivenAtMinusSpeedOverRadius)
{
    Worm* worm = StartWith<Worm>("worm.tga", "Worm");
    ASSERT_NE(worm, nullptr);
    WormPhysics<Worm>& body = *worm->body;
    const struct Case {
        float v;
        size_t leading;
    } cases[] = {{80.0f, 2}, {-80.0f, 0}, {0.0f, 2}, {-80.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        body.SetVelocity(c.v);
        for (size_t i = 0; i < body.circles.size(); ++i) {
            dJointID motor = body.circles[i]->rotationMotor;
            if (i != c.leading) {
                EXPECT_EQ(motor, nullptr) << i;
                continue;
            }
            ASSERT_NE(motor, nullptr);
            EXPECT_FLOAT_EQ(PhysicsSystem::Instance()->world.GetMotorVelocity(motor), -c.v / 12.0f);
        }
    }
}

TEST_F(WormFamilyTest, AVelocityRequestOnOneCircleMovesTheWholeChainAndTheLastRequestHolds)
{
    Worm* worm = StartWith<Worm>("worm.tga", "Worm");
    ASSERT_NE(worm, nullptr);
    WormPhysics<Worm>& body = *worm->body;
    body.circles[1]->SetVelocity(Vector2(0.0f, 200.0f));
    for (auto* circle : body.circles)
        ExpectNear(circle->PhysicsObject::GetVelocity(), Vector2(0.0f, 200.0f), 1e-3f);
    for (auto* segment : body.segments)
        ExpectNear(segment->GetVelocity(), Vector2(0.0f, 200.0f), 1e-3f);
    for (size_t i = 0; i < body.circles.size(); ++i)
        body.circles[i]->SetVelocity(Vector2(10.0f * static_cast<float>(i), -50.0f));
    body.segments[0]->SetVelocity(Vector2(0.0f, 0.0f));
    for (auto* segment : body.segments)
        ExpectNear(segment->GetVelocity(), Vector2(0.0f, 0.0f), 1e-3f);
    body.circles[0]->SetVelocity(Vector2(7.0f, 0.0f));
    for (auto* circle : body.circles)
        ExpectNear(circle->PhysicsObject::GetVelocity(), Vector2(7.0f, 0.0f), 1e-3f);
}

TEST_F(WormFamilyTest, ARowOfThreeCirclesGivesAFivePointOutlineOneRadiusPastTheEnds)
{
    Worm* worm = StartWith<Worm>("worm.tga", "Worm");
    ASSERT_NE(worm, nullptr);
    WormPhysics<Worm>& body = *worm->body;
    const std::vector<Vector2> row = {Vector2(500.0f, 300.0f), Vector2(530.0f, 300.0f), Vector2(560.0f, 300.0f)};
    for (size_t i = 0; i < row.size(); ++i)
        body.circles[i]->MoveTo(row[i]);
    for (float offset : {0.0f, 5.0f, -3.0f}) {
        SCOPED_TRACE(offset);
        const std::vector<Vector2> outline = body.GetPointsExt(offset);
        ASSERT_EQ(outline.size(), 5u);
        const Vector2 up(0.0f, offset);
        ExpectNear(outline[0], row[0] - Vector2(12.0f, 0.0f) + up, 1e-3f);
        for (size_t i = 0; i < row.size(); ++i)
            ExpectNear(outline[i + 1], row[i] + up, 1e-3f);
        ExpectNear(outline[4], row[2] + Vector2(12.0f, 0.0f) + up, 1e-3f);
    }
}

TEST_F(WormFamilyTest, AStompedWormReportsOneJumpKillAndIsGoneWithinTwoUpdates)
{
    Worm* worm = StartWith<Worm>("worm.tga", "Worm");
    ASSERT_NE(worm, nullptr);
    ForgetSounds();
    StompChain(*worm);
    EXPECT_EQ(worm->state, Worm::kDying);
    EXPECT_EQ(JumpCombos(), 1);
    // The other circles hear the same foot; the worm takes it once.
    StompChain(*worm);
    EXPECT_EQ(JumpCombos(), 1);
    EXPECT_EQ(Played("WormDead"), 1);
    // Its last update clears the alive flag; the world removes it after that.
    for (int i = 0; i < 2 && Exists(worm); ++i)
        Frame();
    if (Exists(worm)) {
        EXPECT_FALSE(worm->alive);
    }
    Frame();
    EXPECT_FALSE(Exists(worm));
    EXPECT_EQ(Kills(), 1);
}

TEST_F(WormFamilyTest, ACrushOnADyingOrThrownWormDoesNothing)
{
    Start(Flat({Enemy("worm.tga", Vector2(500.0f, kGround + 4.0f)), Enemy("worm.tga", Vector2(800.0f, kGround + 4.0f))}));
    const std::vector<Worm*> worms = All<Worm>("Worm");
    ASSERT_EQ(worms.size(), 2u);
    StompChain(*worms[0]);
    Blast(worms[1]->Centre() + Vector2(40.0f, 0.0f), 30.0f);
    ASSERT_EQ(worms[0]->state, Worm::kDying);
    ASSERT_EQ(worms[1]->state, Worm::kThrown);
    ASSERT_EQ(StoneCombos(), 0);
    for (Worm* worm : worms) {
        SCOPED_TRACE(worm->state);
        ForgetSounds();
        const int state = worm->state;
        worm->body->circles[0]->KillMass(worm->Centre(), Vector2(0.0f, -100.0f));
        EXPECT_EQ(worm->state, state);
        EXPECT_TRUE(worm->alive);
        EXPECT_EQ(Played("WormDead"), 0);
        EXPECT_EQ(StoneCombos(), 0);
    }
    // The blast counted the thrown worm; the stomped one is counted as it goes.
    EXPECT_EQ(Kills(), 1);
}

TEST_F(WormFamilyTest, ARatFacingRightPouncesWithItsFrontHigherThanItsBack)
{
    Rat* rat = StartWith<Rat>("rat_stand.tga", "Rat", 800.0f);
    ASSERT_NE(rat, nullptr);
    // Crawling in view, far from the hero, until its contacts are counted.
    for (int i = 0; i < 20; ++i)
        Frame();
    ASSERT_EQ(rat->state, Worm::kCrawl);
    ASSERT_FALSE(rat->TurnedOver());
    rat->direction = 1.0f;
    rat->turnTimer = 0.0f;
    const Vector2 c = rat->Centre();
    hero->MoveTo(Vector2(c.x + 150.0f, c.y + 10.0f));
    rat->Update();
    ASSERT_EQ(rat->state, Rat::kPouncing);
    const float up[] = {385.0f, 440.0f, 495.0f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector2 v = rat->body->circles[i]->PhysicsObject::GetVelocity();
        EXPECT_NEAR(v.y, up[i], 1e-2f);
        EXPECT_NEAR(v.x, 400.0f, 1e-2f);
    }
}

TEST_F(WormFamilyTest, ABlastedPenguinIsRemovedWithinFourSecondsAndAtOnceOffScreen)
{
    Penguin* penguin = StartWith<Penguin>("pingwin.tga", "Penguin", 900.0f);
    ASSERT_NE(penguin, nullptr);
    Blast(penguin->Centre() + Vector2(40.0f, 0.0f), 30.0f);
    ASSERT_EQ(penguin->state, Worm::kThrown);
    EXPECT_EQ(Kills(), 1);
    const int updates = UpdatesUntilGone(penguin, 600);
    EXPECT_FALSE(Exists(penguin));
    EXPECT_LE(updates * kDt, 4.0f + 2.0f * kDt);
    EXPECT_GT(updates * kDt, 1.0f);
}

TEST_F(WormFamilyTest, ABlastedPenguinOutOfViewIsRemovedAtOnce)
{
    Penguin* penguin = StartWith<Penguin>("pingwin.tga", "Penguin", 900.0f);
    ASSERT_NE(penguin, nullptr);
    Blast(penguin->Centre() + Vector2(40.0f, 0.0f), 30.0f);
    ASSERT_EQ(penguin->state, Worm::kThrown);
    // An update after a frame that did not draw it ends it.
    Frame();
    ASSERT_TRUE(penguin->alive);
    penguin->drawn = false;
    penguin->Update();
    EXPECT_FALSE(penguin->alive);
}

TEST_F(WormFamilyTest, BlastsSlidesAndWaterDoNothingToADeadPenguinOrRat)
{
    Start(Flat({Enemy("pingwin.tga", Vector2(600.0f, kGround + 4.0f)), Enemy("rat_stand.tga", Vector2(900.0f, kGround + 4.0f))}));
    Penguin* penguin = First<Penguin>("Penguin");
    Rat* rat = First<Rat>("Rat");
    ASSERT_NE(penguin, nullptr);
    ASSERT_NE(rat, nullptr);
    const struct Case {
        Worm* worm;
        int deadState;
    } cases[] = {{penguin, Penguin::kDead}, {rat, Rat::kDead}};
    int kills = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worm->GetClassName());
        Worm* worm = c.worm;
        StompChain(*worm);
        ASSERT_EQ(worm->state, c.deadState);
        ASSERT_EQ(Kills(), ++kills);
        const int z = worm->z_level;
        ComboManager::Instance()->Update();
        worm->KillExpl(worm->Centre() - Vector2(30.0f, 0.0f), 300.0f);
        worm->body->circles[1]->KillNogi(worm->Centre());
        worm->body->circles[1]->OnWater(worm->Centre(), 2);
        Blast(worm->Centre(), 50.0f);
        EXPECT_EQ(worm->state, c.deadState);
        EXPECT_EQ(worm->z_level, z);
        EXPECT_EQ(Kills(), kills);
        EXPECT_EQ(ComboManager::Instance()->explosion_combo, ComboManager::kFirstValue);
        EXPECT_EQ(ComboManager::Instance()->kick_combo, ComboManager::kFirstValue);
    }
}

TEST_F(WormFamilyTest, ACrocodileStompedOnceIsDazedAndASecondStompWhileDazedKillsIt)
{
    Crocodile* croc = StartWith<Crocodile>("crocodile.tga", "Crocodile", 900.0f);
    ASSERT_NE(croc, nullptr);
    StompChain(*croc);
    EXPECT_EQ(croc->state, Crocodile::kDazed);
    EXPECT_EQ(Kills(), 0);
    for (int i = 0; i < 20 && croc->state == Crocodile::kDazed; ++i)
        Frame();
    ASSERT_EQ(croc->state, Crocodile::kDazed);
    StompChain(*croc);
    EXPECT_EQ(croc->state, Worm::kThrown);
    EXPECT_EQ(JumpCombos(), 2);
}

struct Crawler {
    const char* key;
    const char* className;
};

class ChainEnemyTest : public WormFamilyTest, public ::testing::WithParamInterface<Crawler> {};

TEST_P(ChainEnemyTest, CrawlsAlongTheGroundOnItsChain)
{
    // Far from the hero, so that none of them charges or pounces.
    Worm* worm = StartWith<Worm>(GetParam().key, GetParam().className, 900.0f);
    ASSERT_NE(worm, nullptr);
    const float x0 = worm->Centre().x;
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(worm->alive);
    // The crocodile may charge the hero in front of it.
    EXPECT_TRUE(worm->state == Worm::kCrawl || worm->state == Worm::kCharging) << worm->state;
    EXPECT_GT(std::fabs(worm->Centre().x - x0), 20.0f);
    EXPECT_NEAR(worm->Centre().y, kGround + worm->radius, 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Pack, ChainEnemyTest,
                         ::testing::Values(Crawler{"worm.tga", "Worm"}, Crawler{"pingwin.tga", "Penguin"},
                                           Crawler{"rat_stand.tga", "Rat"}, Crawler{"crocodile.tga", "Crocodile"}),
                         [](const ::testing::TestParamInfo<Crawler>& info) { return std::string(info.param.className); });

}  // namespace
