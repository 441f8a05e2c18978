// The worm's chain body, the worm, the penguin, the rat and the crocodile.
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "app/core/Line2.h"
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

TEST_F(WormFamilyTest, AWormTurnsBackAtADropDeeperThan30AndStandsBrakedThroughItsHalfSecondTurn)
{
    // The ledge probe looks down 1.1 radii (13.2) ahead of the leading
    // circle, from a radius over its centre to 3.5 radii (42) under it: 30
    // under the ground the worm stands on. A shallower step is no ledge:
    // the leading circle goes down it (where the chain, bent down, may
    // then find the lower ground a wall).
    const struct Case {
        const char* name;
        float direction;
        float drop;
        bool turns;
        // Its strip, side by side with the others in view; those that step
        // down face open ground.
        float x0, x1;
    } cases[] = {{"facing left, a drop of 36", -1.0f, 36.0f, true, 320.0f, 523.0f},
                 {"facing right, a drop of 36", 1.0f, 36.0f, true, 533.0f, 736.0f},
                 {"facing left, a step of 24", -1.0f, 24.0f, false, 806.0f, 931.0f},
                 {"facing right, a step of 24", 1.0f, 24.0f, false, 941.0f, 1066.0f}};
    // Each starts with its leading circle 40 from the strip's end ahead.
    constexpr float kLead = 40.0f, kRadius = 12.0f, kWidth = 96.0f;
    LevelWriter level = Flat({});
    for (const Case& c : cases) {
        const float top = kGround + c.drop;
        level.Add(Ground(c.x0, c.x1, top));
        const bool right = c.direction > 0.0f;
        LevelWriter::Object worm =
            Enemy("worm.tga", Vector2(right ? c.x1 - kLead - (kWidth - kRadius) : c.x0 + kLead - kRadius, top + 4.0f));
        worm.record.flip_x = right;
        level.Add(worm);
    }
    Start(level);
    const std::vector<Worm*> worms = All<Worm>("Worm");
    ASSERT_EQ(worms.size(), std::size(cases));
    // Where each strip's ground really ends ahead of its worm, by the world's own line test.
    std::vector<float> ledges;
    for (const Case& c : cases) {
        const float top = kGround + c.drop;
        float x = c.direction > 0.0f ? c.x1 - 20.0f : c.x0 + 20.0f;
        while (PhysicsSystem::Instance()->TestIntersection(Line2(Vector2(x, top + 1.0f), Vector2(x, top - 1.0f)),
                                                           Worm::kGroundMask))
            x += 0.25f * c.direction;
        ledges.push_back(x);
    }
    struct Track {
        // The frame of the turn and the leading circle's distance from the
        // ledge as it turned (the update follows the frame's physics step).
        int turn = -1;
        float lead = 0.0f;
        // The fastest circle from then until the turn is over.
        float fastest = 0.0f;
        // The frames the turn runs, the crawl's frame as it starts, and the frame it ends.
        int running = 0;
        int crawlFrame = -1;
        int end = -1;
        float x0 = 0.0f, x1 = 0.0f;
        // The frame its leading circle came down the step.
        int down = -1;
    };
    std::vector<Track> tracks(std::size(cases));
    const auto leading = [&](size_t i) {
        const WormPhysics<Worm>& body = *worms[i]->body;
        return (cases[i].direction > 0.0f ? body.circles.back() : body.circles.front())->GetPos();
    };
    // Crawling back at 80 is timed over 0.6 s from a quarter of a second after the turn.
    constexpr int kSettle = 15, kTimed = 36;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        for (size_t i = 0; i < worms.size(); ++i) {
            const Worm& worm = *worms[i];
            Track& t = tracks[i];
            if (t.turn < 0 && worm.direction != cases[i].direction) {
                t.turn = frame;
                t.lead = std::fabs(ledges[i] - leading(i).x);
            }
            if (t.down < 0 && leading(i).y < kGround + kRadius + 2.0f)
                t.down = frame;
            if (t.turn >= 0 && t.end < 0) {
                for (auto* circle : worm.body->circles)
                    t.fastest = std::max(t.fastest, std::fabs(circle->PhysicsObject::GetVelocity().x));
                if (worm.turnTimer > 0.0f && worm.turnTimer < 1.0f && t.running++ == 0)
                    t.crawlFrame = worm.moveAnim.GetCurFrameNum();
                if (worm.turnTimer == 0.0f)
                    t.end = frame;
            }
            if (t.end >= 0 && frame == t.end + kSettle)
                t.x0 = worm.Centre().x;
            if (t.end >= 0 && frame == t.end + kSettle + kTimed)
                t.x1 = worm.Centre().x;
        }
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Track& t = tracks[i];
        SCOPED_TRACE(c.name);
        if (!c.turns) {
            ASSERT_GE(t.down, 0);
            EXPECT_TRUE(t.turn < 0 || t.turn >= t.down) << t.turn;
            continue;
        }
        ASSERT_GE(t.end, 0);
        EXPECT_EQ(t.down, -1);
        EXPECT_NEAR(t.lead, 13.2f, 1.5f);
        EXPECT_LT(t.fastest, 1.0f);
        // The turn waits for the crawl's first frame, then takes half a second.
        EXPECT_EQ(t.crawlFrame, 0);
        EXPECT_NEAR(t.running * kDt, 0.5f, 1.5f * kDt);
        EXPECT_NEAR((t.x1 - t.x0) / (kTimed * kDt), -80.0f * c.direction, 4.0f);
    }
}

TEST_F(WormFamilyTest, AWormOnItsBackTouchingTheGroundJumpsUprightAfterHalfASecondAndOneInTheAirNever)
{
    const struct Case {
        const char* name;
        bool held;
    } cases[] = {{"lying on the ground", false}, {"held in the air", true}};
    Start(Flat({Enemy("worm.tga", Vector2(500.0f, kGround + 4.0f)), Enemy("worm.tga", Vector2(800.0f, kGround + 4.0f))}));
    const std::vector<Worm*> worms = All<Worm>("Worm");
    ASSERT_EQ(worms.size(), std::size(cases));
    // Each is turned over by half a turn about its middle circle, the held
    // one 300 up as well.
    std::vector<std::vector<Vector2>> held(worms.size());
    for (size_t i = 0; i < worms.size(); ++i) {
        WormPhysics<Worm>& body = *worms[i]->body;
        const Vector2 middle = body.circles[1]->GetPos();
        const Vector2 lift(0.0f, cases[i].held ? 300.0f : 0.0f);
        std::vector<PhysicsObject*> parts(body.circles.begin(), body.circles.end());
        parts.insert(parts.end(), body.segments.begin(), body.segments.end());
        for (PhysicsObject* part : parts) {
            part->MoveTo(middle * 2.0f - part->GetPos() + lift);
            part->SetAxisAngle(part->GetAxisAngle() + 180.0f);
            held[i].push_back(part->GetPos());
        }
        ASSERT_TRUE(worms[i]->TurnedOver());
    }
    std::vector<int> jumped(worms.size(), -1), upright(worms.size(), -1);
    for (int frame = 0; frame < 90; ++frame) {
        for (size_t i = 0; i < worms.size(); ++i) {
            if (!cases[i].held)
                continue;
            WormPhysics<Worm>& body = *worms[i]->body;
            for (size_t k = 0; k < body.circles.size(); ++k)
                body.circles[k]->MoveTo(held[i][k]);
            for (size_t k = 0; k < body.segments.size(); ++k)
                body.segments[k]->MoveTo(held[i][body.circles.size() + k]);
            // Chain-wide.
            body.circles[0]->SetVelocity(Vector2(0.0f, 0.0f));
        }
        Frame();
        for (size_t i = 0; i < worms.size(); ++i) {
            const Worm& worm = *worms[i];
            if (jumped[i] < 0 && worm.state == Worm::kRighting)
                jumped[i] = frame;
            if (jumped[i] >= 0 && upright[i] < 0 && worm.state == Worm::kCrawl)
                upright[i] = frame;
            // Braked while it waits: only the last circle has a motor, and it stands still.
            if (worm.state == Worm::kRighting) {
                dJointID motor = worm.body->circles.back()->rotationMotor;
                ASSERT_NE(motor, nullptr);
                EXPECT_EQ(PhysicsSystem::Instance()->world.GetMotorVelocity(motor), 0.0f);
                EXPECT_EQ(worm.body->circles.front()->rotationMotor, nullptr);
            }
        }
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Worm& worm = *worms[i];
        if (cases[i].held) {
            EXPECT_EQ(jumped[i], -1);
            EXPECT_EQ(worm.state, Worm::kCrawl);
            // The countdown ran only while its last touch of the ground
            // was at most 10 updates old.
            EXPECT_LT(worm.jumpCountdown, 1.0f);
            EXPECT_GE(worm.jumpCountdown, 1.0f - 10.0f * 2.0f * kDt - 1e-4f);
            continue;
        }
        ASSERT_GE(jumped[i], 0);
        ASSERT_GE(upright[i], 0);
        EXPECT_NEAR((jumped[i] + 1) * kDt, 0.5f, 1.5f * kDt);
        EXPECT_NEAR((upright[i] - jumped[i]) * kDt, 0.5f, 1.5f * kDt);
        EXPECT_FALSE(worm.TurnedOver());
        EXPECT_NEAR(worm.Centre().y, kGround + worm.radius, 2.0f);
    }
    // The jump lifts circle i of the three at i x 1200 / 3.
    Worm& worm = *worms[0];
    worm.Jump();
    const float lift[] = {0.0f, 400.0f, 800.0f};
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(worm.body->circles[k]->PhysicsObject::GetVelocity().y, lift[k], 1e-2f) << k;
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
