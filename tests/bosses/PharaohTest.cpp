// The pharaoh in its arena: the fight record, where it rises, the mummies
// of each opening, stomps and blasts on the open and the shut sarcophagus.
#include <gtest/gtest.h>

#include <cmath>

#include "BossWorld.h"
#include "bosses/Pharaoh.h"
#include "enemies/Mummy.h"
#include "objects/containers/Barrel.h"
#include "support/VectorNear.h"

namespace {

class PharaohTest : public BossWorld {
protected:
    void StartArena(bool resumed)
    {
        pharaoh = BossWorld::StartArena<Pharaoh>("egipth10.bin", "Pharaoh", resumed);
        ASSERT_NE(pharaoh, nullptr);
    }

    bool In(int state) const { return pharaoh->state == state; }

    Pharaoh* pharaoh = nullptr;
};

TEST_F(PharaohTest, AFreshFightOpensWithTheDialogAndAResumedOneSinksAtTheFirstPlace)
{
    StartArena(false);
    EXPECT_EQ(pharaoh->state, Pharaoh::kIntro);
    EXPECT_EQ(players->GetString1(), "Pharaoh");
    EXPECT_EQ(pharaoh->lives, 9);
    ASSERT_LE(StepUntil([this] { return !In(Pharaoh::kIntro); }, 60), 60);
    EXPECT_EQ(pharaoh->state, Pharaoh::kSinking);
    ExpectNear(pharaoh->basePoint, pharaoh->points.front());
    EXPECT_FALSE(hero->paused);
    levels.reset();
    game = nullptr;

    StartArena(true);
    EXPECT_EQ(pharaoh->state, Pharaoh::kSinking);
    ExpectNear(pharaoh->basePoint, pharaoh->points.front());
    EXPECT_EQ(pharaoh->lives, 9);
    EXPECT_EQ(pharaoh->maxLives, 9);
    // It sinks to the ground line, slowing near it, then hides.
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kHidden); }, 120), 120);
    const Box2 box = pharaoh->boxPart->GetAABB();
    EXPECT_LT(box.max.y - pharaoh->basePoint.y, 0.1f * box.GetHeight());
}

TEST_F(PharaohTest, WithThreePlacesItAlwaysRisesAtTheOneFartherFromTheHero)
{
    StartArena(true);
    hero->SetImm2();
    for (int rise = 0; rise < 5; ++rise) {
        SCOPED_TRACE(rise);
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kHidden); }, 900), 900);
        const Vector2 from = pharaoh->basePoint;
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kRising); }, 120), 120);
        std::vector<Vector2> others;
        for (const Vector2& p : pharaoh->points)
            if ((p - from).Length() > 1.0f)
                others.push_back(p);
        ASSERT_EQ(others.size(), 2u);
        const Vector2 h = hero->GetAABB().GetCentre();
        const Vector2 farther = (others[0] - h).Length() > (others[1] - h).Length() ? others[0] : others[1];
        ExpectNear(pharaoh->basePoint, farther);
        // It comes up with its bottom on the ground line, then opens.
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kOpening); }, 120), 120);
        EXPECT_NEAR(pharaoh->boxPart->GetAABB().min.y, pharaoh->basePoint.y, 3.0f);
        // The hero walks over to the other side now and then.
        hero->MoveTo(Vector2(rise % 2 == 0 ? 2300.0f : 300.0f, hero->GetAABB().GetCentre().y + 100.0f));
    }
}

TEST_F(PharaohTest, EachOpeningReleasesTwoMummiesUnlessMoreThanTwentyWalk)
{
    StartArena(true);
    hero->SetImm2();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kReleasing); }, 900), 900);
        Made<Mummy>();
        int made = 0;
        const int frames = StepUntil([this, &made] { return (made = Made<Mummy>()) != 0; }, 200);
        EXPECT_NEAR(frames * kDt, 1.2f, 2.5f * kDt);
        EXPECT_EQ(made, 2);
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kClosing); }, 200), 200);
        EXPECT_EQ(Made<Mummy>(), 0);
    }
    // 21 mummies walking: the next opening closes at once. One that walks
    // into the immune hero meanwhile is made up for.
    const auto walking = [this] {
        while (game->GetObjects("Mummy").size() <= 20)
            game->Add(new Mummy(Vector2(560.0f, 300.0f), 1.0f));
    };
    ASSERT_LE(StepUntil([this, &walking] {
                  walking();
                  return In(Pharaoh::kOpening);
              }, 900),
              900);
    Made<Mummy>();
    ASSERT_LE(StepUntil([this] { return !In(Pharaoh::kOpening); }, 60), 60);
    EXPECT_EQ(pharaoh->state, Pharaoh::kClosing);
    StepUntil([this] { return In(Pharaoh::kHidden); }, 300);
    EXPECT_EQ(Made<Mummy>(), 0);
}

TEST_F(PharaohTest, OnlyTheOpenSarcophagusTakesAStompAndItHurtsAHeroStandingBesideIt)
{
    StartArena(true);
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kRising); }, 900), 900);
    pharaoh->OnCollision2(hero, Sole());
    EXPECT_EQ(pharaoh->lives, 9);
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kReleasing); }, 200), 200);
    // Standing beside it on the ground: hurt.
    const Box2 box = pharaoh->boxPart->GetAABB();
    hero->MoveTo(Vector2(box.min.x - hero->GetAABB().GetHalfSize().x - 10.0f,
                         pharaoh->basePoint.y + hero->GetAABB().GetHalfSize().y + 10.0f));
    Steps(20);
    ASSERT_TRUE(hero->CanJump());
    const int hearts = GameInterface::Instance()->hearts;
    const Vector2 side = pharaoh->bodyPart->GetAABB().GetCentre();
    pharaoh->OnCollision2(hero, side);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);
    pharaoh->OnCollision2(hero, Sole());
    EXPECT_EQ(pharaoh->lives, 8);
    EXPECT_EQ(pharaoh->state, Pharaoh::kKicked);
    // After the hit the closing and sinking run twice as fast.
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kClosing); }, 60), 60);
    EXPECT_EQ(pharaoh->speedFactor, 2.0f);
    const int closing = StepUntil([this] { return !In(Pharaoh::kClosing); }, 60);
    EXPECT_NEAR(closing * kDt, 1.0f / 6.0f, 2.5f * kDt);
}

TEST_F(PharaohTest, BeatenItIsDrawnBehindTheHeroAndBeforeTheScenery)
{
    StartArena(true);
    EXPECT_GT(pharaoh->GetZLevel(), hero->GetZLevel());
    while (pharaoh->lives > 1)
        pharaoh->DecLife();
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kReleasing); }, 900), 900);
    pharaoh->OnCollision2(hero, Sole());
    ASSERT_EQ(pharaoh->state, Pharaoh::kDying);
    EXPECT_LT(pharaoh->GetZLevel(), hero->GetZLevel());
    // The backdrops and the scenery behind the floor lie below z 0.
    EXPECT_GE(pharaoh->GetZLevel(), 0);
}

TEST_F(PharaohTest, ABlastShutsTheOpeningLidOnceAnOpening)
{
    StartArena(true);
    hero->SetImm2();
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kOpening); }, 900), 900);
    const Vector2 centre = pharaoh->bodyPart->GetAABB().GetCentre();
    pharaoh->OnExplore(nullptr, centre, 60.0f);
    EXPECT_EQ(pharaoh->lives, 8);
    pharaoh->OnExplore(nullptr, centre, 60.0f);
    EXPECT_EQ(pharaoh->lives, 8);
    Step();
    EXPECT_EQ(pharaoh->state, Pharaoh::kSinking);
    // Hidden, a blast does nothing.
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kHidden); }, 120), 120);
    StepUntil([this] { return pharaoh->blastCooldown == 0.0f; }, 60);
    pharaoh->OnExplore(nullptr, pharaoh->bodyPart->GetAABB().GetCentre(), 400.0f);
    EXPECT_EQ(pharaoh->lives, 8);
}

TEST_F(PharaohTest, RisingItPushesMummiesAsideAndHoldsThemForAMoment)
{
    StartArena(true);
    hero->SetImm2();
    ASSERT_LE(StepUntil([this] { return In(Pharaoh::kRising); }, 900), 900);
    // A mummy right of the middle of the place and one left of it.
    const Vector2 base = pharaoh->basePoint;
    auto* right = new Mummy(base + Vector2(120.0f, 10.0f), 1.0f);
    auto* left = new Mummy(base + Vector2(-40.0f, 10.0f), 1.0f);
    game->Add(right);
    game->Add(left);
    Step();
    ASSERT_TRUE(In(Pharaoh::kRising));
    EXPECT_NEAR(right->GetVelocity().x, 700.0f, 1.0f);
    EXPECT_NEAR(left->GetVelocity().x, -700.0f, 1.0f);
    EXPECT_GT(right->startDelay, 0.25f);
    EXPECT_GT(left->startDelay, 0.25f);
}

TEST_F(PharaohTest, RisingBesideTheBarrelItPushesItOutOfTheWayAndLeavesItAloneElsewhere)
{
    StartArena(true);
    hero->SetImm2();
    Barrel* barrel = First<Barrel>("Barrel");
    ASSERT_NE(barrel, nullptr);
    // The arena keeps its barrel in a corner, out of the way; set it down
    // on the floor beside the left place, as a player may push it there.
    const Vector2 left = pharaoh->points[1];
    barrel->MoveTo(Vector2(left.x + 170.0f, left.y + 10.0f + barrel->GetAABB().GetHalfSize().y));
    // The place beside the barrel.
    const Vector2 at = barrel->GetAABB().GetCentre();
    Vector2 beside = pharaoh->points.front();
    for (const Vector2& p : pharaoh->points)
        if ((p - at).Length() < (beside - at).Length())
            beside = p;
    bool pushed = false;
    for (int rise = 0; rise < 4 && !pushed; ++rise) {
        SCOPED_TRACE(rise);
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kRising); }, 900), 900);
        const Box2 area(pharaoh->basePoint + Vector2(192.0f, 192.0f), pharaoh->basePoint - Vector2(64.0f, 64.0f));
        if ((pharaoh->basePoint - beside).Length() > 1.0f) {
            // Rising elsewhere it leaves the barrel as it stands.
            ASSERT_FALSE(area.TestIntersection(barrel->GetAABB()));
            const Vector2 before = barrel->GetAABB().GetCentre();
            StepUntil([this] { return !In(Pharaoh::kRising); }, 120);
            ExpectNear(barrel->GetAABB().GetCentre(), before, 2.0f);
            continue;
        }
        ASSERT_TRUE(area.TestIntersection(barrel->GetAABB()));
        const float side = barrel->GetPos().x < area.GetCentre().x ? -1.0f : 1.0f;
        Step();
        EXPECT_NEAR(barrel->GetVelocity().x, 700.0f * side, 1.0f);
        // By the time the lid opens it stands clear of the sarcophagus.
        ASSERT_LE(StepUntil([this] { return In(Pharaoh::kOpening); }, 120), 120);
        EXPECT_FALSE(barrel->GetAABB().TestIntersection(pharaoh->boxPart->GetAABB()));
        EXPECT_GT((barrel->GetAABB().GetCentre().x - at.x) * side, 20.0f);
        pushed = true;
    }
    EXPECT_TRUE(pushed);
}

}  // namespace
