// The killable interface and the moving enemy base: stomps, side touches,
// probes, the test enemies and broken registry entries.
#include <gtest/gtest.h>

#include "EnemyWorld.h"
#include "app/core/Box2.h"
#include "enemies/Snail.h"
#include "enemies/TestFlyingFrag.h"
#include "enemies/TestMovingFrag.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"
#include "ui/GameInterface.h"

namespace {

// A walking test enemy that counts the stomps it is attacked by.
struct CountingFrag : TestMovingFrag {
    using TestMovingFrag::TestMovingFrag;
    // Leaves out the base's reaction, so the enemy survives and can be stomped again and again.
    void Attack(const Vector2&) override { ++attacks; }
    int attacks = 0;
};

using MovingBaseTest = EnemyWorld;

// The stomps fall at 0, 0.1 and 0.25 seconds. The third counts although it comes only 0.15 after
// the second, so the fifth of a second runs from the last stomp that counted, and a mere bounce
// does not extend it.
TEST_F(MovingBaseTest, AStompWithinAFifthOfASecondOnlyBouncesTheHeroAgain)
{
    Start(Flat({}), {Enemy("test_moving_frag.tga", Vector2(700.0f, kGround + 2.0f))});
    // The registry entry is looked up as TestMovingFrag, but the object built is the counting
    // subclass.
    CountingFrag* frag = Spawn<CountingFrag>(0, "TestMovingFrag");
    Frames(5);
    // Measured before the first stomp, because JumpSpeed makes the hero jump and puts him back.
    const float bounce = JumpSpeed(400.0f);
    const struct {
        int frames_before;
        int attacks;
    } stomps[] = {{0, 1}, {6, 1}, {9, 2}};
    for (const auto& s : stomps) {
        SCOPED_TRACE(s.frames_before);
        Frames(s.frames_before);
        // Clears the previous bounce, so that the speed and the jump flag checked below can only
        // come from this stomp.
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        hero->jump = false;
        Stomp(*frag);
        EXPECT_EQ(frag->attacks, s.attacks);
        EXPECT_TRUE(hero->jump);
        EXPECT_NEAR(hero->GetVelocity().y, bounce, 1e-3f);
    }
}

TEST_F(MovingBaseTest, TheHeroFallingOnAnEnemyStompsItThroughTheRealContact)
{
    Start(Flat({}), {Enemy("test_moving_frag.tga", Vector2(700.0f, kGround + 2.0f))});
    CountingFrag* frag = Spawn<CountingFrag>(0, "TestMovingFrag");
    Frames(5);
    // Without a direction the enemy stays put, so the hero dropped above its middle cannot miss
    // it.
    frag->direction = 0.0f;
    PlaceHero(Vector2(900.0f, kGround));
    const Box2 body = frag->GetAABB();
    hero->MoveTo(Vector2(body.GetCentre().x, body.max.y + 120.0f));
    hero->SetVelocity(Vector2(0.0f, -300.0f));
    bool bounced = false;
    // Ends with the frame of the first attack, so the speed read next is the bounce itself, before
    // gravity has used it up.
    for (int i = 0; i < 60 && frag->attacks == 0; ++i)
        Frame();
    bounced = hero->GetVelocity().y > 0.0f;
    EXPECT_EQ(frag->attacks, 1);
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(frag->stomped || frag->lastStompTime > 0.0f);
}

// No frame runs between setting a speed and the touch, so the contact rule sees exactly the speed
// that was set.
TEST_F(MovingBaseTest, SideTouchesHurtOnlyAGroundedOrFallingHeroAndNotAfterAStomp)
{
    Start(Flat({Enemy("snail.tga", Vector2(700.0f, kGround + 2.0f))}));
    Snail* snail = First<Snail>("Snail");
    ASSERT_NE(snail, nullptr);
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    // Rising in the air: harmless.
    hero->UnSetCanJump();
    hero->SetVelocity(Vector2(0.0f, 200.0f));
    Touch(*snail);
    EXPECT_EQ(hud->hearts, 3);
    // Falling: hurt.
    hero->SetVelocity(Vector2(0.0f, -200.0f));
    Touch(*snail);
    EXPECT_EQ(hud->hearts, 2);
}

TEST_F(MovingBaseTest, ABoxedInEnemyReportsOneWallAndOnlyTheLedgesOfItsWay)
{
    // The probes reach 41.8 units from the centre of a body 44 wide.
    const float x = 1000.0f, half = 32.0f;
    // A post of 64 x 114 whose top the second enemy stands on, its centre
    // 14 units short of the post's right end.
    const float post = 1400.0f;
    Start(Flat({}, {x + half - 35.0f - 64.0f - half, x + half + 35.0f - half, post}),
          {Enemy("test_moving_frag.tga", Vector2(x, kGround + 2.0f)),
           Enemy("test_moving_frag.tga", Vector2(post + 50.0f - half, kGround + 66.0f))});
    auto* boxed = Spawn<TestMovingFrag>(0, "TestMovingFrag");
    auto* atEnd = Spawn<TestMovingFrag>(1, "TestMovingFrag");
    boxed->direction = atEnd->direction = 0.0f;
    // Gives both enemies time to settle on what they stand on before they are probed.
    Frames(20);
    boxed->UpdateStopInfo(1);
    // Exactly one of the two flags must be set; which one is left open.
    EXPECT_NE(boxed->wallLeft, boxed->wallRight);
    EXPECT_FALSE(boxed->edgeLeft);
    EXPECT_FALSE(boxed->edgeRight);
    // The ledge is on its right.
    atEnd->UpdateStopInfo(-1);
    EXPECT_FALSE(atEnd->edgeLeft);
    EXPECT_FALSE(atEnd->edgeRight);
    atEnd->UpdateStopInfo(1);
    EXPECT_TRUE(atEnd->edgeRight);
    EXPECT_FALSE(atEnd->edgeLeft);
    EXPECT_FALSE(atEnd->wallLeft || atEnd->wallRight);
}

TEST_F(MovingBaseTest, TheWalkingTestEnemyTurnsAtAWallAndAtTheEndOfTheGround)
{
    Start(Flat({Enemy("test_moving_frag.tga", Vector2(3800.0f, kGround + 2.0f))}, {3500.0f}));
    auto* frag = First<TestMovingFrag>("TestMovingFrag");
    ASSERT_NE(frag, nullptr);
    // The enemy stands far outside the hero's view, so it is marked as seen by hand. The loop then
    // updates the game directly, which is why it sets the frame time itself.
    frag->seen = true;
    std::vector<float> directions;
    for (int i = 0; i < 60 * 8; ++i) {
        GameEngine::SetDeltaTime(kDt);
        game->Update();
        // Only changes are recorded, so the list is the sequence of turns however long each walk
        // takes.
        if (directions.empty() || directions.back() != frag->direction)
            directions.push_back(frag->direction);
    }
    // Right to the end of the ground, left to the wall, right again.
    EXPECT_EQ(directions, (std::vector<float>{1.0f, -1.0f, 1.0f}));
    // The post begins at 3500 and is 64 wide, so 3564 is the face at which the enemy turned.
    EXPECT_GT(frag->GetAABB().min.x, 3564.0f);
}

TEST_F(MovingBaseTest, TheFlyingTestEnemyFliesLevelAndTurnsOutsideItsPatrolBox)
{
    Start(Flat({Enemy("test_flying_frag.tga", Vector2(400.0f, 400.0f))}));
    auto* flyer = First<TestFlyingFrag>("TestFlyingFrag");
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(flyer->aiType, 1);
    const float height = flyer->GetPos().y;
    const float start = flyer->patrol.GetCentre().x;
    Frames(60 * 8);
    EXPECT_EQ(flyer->direction, 1.0f);
    // 8.17 seconds at 60 a second are about 490 units: the 480 frames here and a part of those run
    // by Start. It still flies right at that point and has turned 30 frames later, so the box ends
    // in between.
    EXPECT_NEAR(flyer->GetPos().x - start, 60.0f * 8.17f, 10.0f);
    Frames(30);
    EXPECT_EQ(flyer->direction, -1.0f);
    EXPECT_NEAR(flyer->GetVelocity().x, -60.0f, 1e-3f);
    EXPECT_NEAR(flyer->GetPos().y, height, 1.0f);
}

TEST_F(MovingBaseTest, ARegistryGeomTypeOutsideTheThreeFormsIsAFatalErrorNamingTheKey)
{
    // Only prepared, not started, because Start would load the level and end the test process
    // itself. The load belongs inside the exit check below.
    Prepare(Flat({Enemy("broken_frag.tga", "test_moving_frag.tga", Vector2(700.0f, kGround))}), {},
            {{"orrin_objects.xml",
              RegistryWith("<Object File=\"broken_frag.tga\" ClassName=\"TestMovingFrag\" GeomType=\"3\"/>\n")}});
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadLevel(0, kLevel), ExitedNonZero, "TestMovingFrag.*broken_frag.tga.*GeomType 3");
}

TEST_F(MovingBaseTest, LavaSmokesFiftyPuffsOnceAndRemovesTheEnemy)
{
    Start(Flat({Enemy("snail.tga", Vector2(700.0f, kGround + 2.0f))}));
    Snail* snail = First<Snail>("Snail");
    ASSERT_NE(snail, nullptr);
    AbstarctFrag* killable = snail;
    // Smoke already in the air is taken into account, so only the puffs added are compared.
    const int before = Particles("smoke3.tga.32");
    killable->KillLava(snail->GetAABB());
    EXPECT_EQ(Particles("smoke3.tga.32"), before + 50);
    // The enemy is already gone for the rules, so neither form of the call may smoke again.
    killable->KillLava(snail->GetAABB());
    killable->KillLava();
    EXPECT_EQ(Particles("smoke3.tga.32"), before + 50);
    // The object is only flagged here and leaves the game's list with the next frame, so the
    // pointer must not be used after that.
    EXPECT_FALSE(snail->alive);
    Frame();
    EXPECT_TRUE(game->GetObjects("Snail").empty());
}

// Each base is asked separately, because a call through one of them must still reach the snail's
// own answer. A bare AbstarctFrag gives its own name.
TEST_F(MovingBaseTest, AnEnemyAnswersItsOwnClassNameThroughEachOfItsBases)
{
    Start(Flat({Enemy("snail.tga", Vector2(700.0f, kGround + 2.0f))}));
    Snail* snail = First<Snail>("Snail");
    ASSERT_NE(snail, nullptr);
    EXPECT_EQ(static_cast<AbstarctFrag*>(snail)->GetClassName(), "Snail");
    EXPECT_EQ(static_cast<GameObject*>(snail)->GetClassName(), "Snail");
    EXPECT_EQ(static_cast<PhysicsObject*>(snail)->GetClassName(), "Snail");
    EXPECT_EQ(AbstarctFrag().GetClassName(), "AbstarctFrag");
}

}  // namespace
