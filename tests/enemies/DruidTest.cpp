// The druid and its kin: holding the hero, letting go on every path, the
// run-time druids and mummies.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>

#include "EnemyWorld.h"
#include "enemies/Druid.h"
#include "enemies/Mummy.h"
#include "enemies/Skeleton.h"
#include "physics/PhysicsSystem.h"

namespace {

// A druid that notes how it fell and how long it was pinned when it let
// go of the hero.
struct WatchedDruid : Druid {
    WatchedDruid(File& file, const std::string& key, const TiXmlElement* element) : Druid(file, key, element, true) {}
    void OnEndKill() override
    {
        // Noted before the base method runs, because that is what lets go and changes the state. A
        // call without the hero in hold leaves the notes alone.
        if (state == kPinned && heroJoint) {
            releaseSpeed = GetVelocity().y;
            releaseTimer = stateTimer;
        }
        Druid::OnEndKill();
    }
    float releaseSpeed = 0.0f;
    // Negative means nothing was noted, which keeps a timer that ran down to 0 distinct from a
    // release that was never seen.
    float releaseTimer = -1.0f;
};

class DruidTest : public EnemyWorld {
protected:
    void StartWithDruids(const std::vector<float>& xs)
    {
        std::vector<LevelWriter::Object> objects;
        for (float x : xs)
            objects.push_back(Enemy("druid.tga", Vector2(x, kGround + 2.0f)));
        Start(Flat(objects));
        druids = All<Druid>("Druid");
        // The lookups in the tests index this list by the order of xs, so a missing druid has to
        // stop the test here.
        ASSERT_EQ(druids.size(), xs.size());
    }

    // Drops the hero onto the druid until the druid holds it.
    bool LandOn(Druid& druid)
    {
        // The druid must stay under the hero while he falls, or he could miss it.
        druid.walkSpeed = 0.0f;
        const Box2 body = druid.GetAABB();
        // The hero's half height plus 40 puts his feet 40 above the druid's top, directly over its
        // middle.
        hero->MoveTo(Vector2(body.GetCentre().x, body.max.y + hero->GetAABB().GetHalfSize().y + 40.0f));
        hero->SetVelocity(Vector2(0.0f, -200.0f));
        for (int i = 0; i < 60 && druid.state != Druid::kPinned; ++i)
            Frame();
        // Being pinned is not enough: the joint must exist too, since the tests go on to watch it
        // being dropped.
        return druid.state == Druid::kPinned && druid.heroJoint != nullptr;
    }

    std::vector<Druid*> druids;
};

TEST_F(DruidTest, AStompedDruidHoldsTheHeroUntilItHasSpunAndSlowedThenThrowsItHigh)
{
    // The level itself is empty and the druid is a separate record, so that Spawn can build the
    // watching subclass from it.
    Start(Flat({}), {Enemy("druid.tga", Vector2(700.0f, kGround + 2.0f))});
    auto* druid = Spawn<WatchedDruid>(0, "Druid");
    druids = {druid};
    Frames(5);
    const float throwSpeed = JumpSpeed(550.0f);
    ASSERT_TRUE(LandOn(*druid));
    EXPECT_TRUE(hero->paused);
    EXPECT_EQ(Kills(), 1);
    int frames = 0;
    // The hero must stay paused in every frame of the hold, and 300 frames is the limit if the
    // druid never lets go.
    while (druid->heroJoint && frames < 300) {
        EXPECT_TRUE(hero->paused);
        Frame();
        ++frames;
    }
    EXPECT_EQ(druid->heroJoint, nullptr);
    EXPECT_GE(frames * kDt, 1.0f / 7.0f);
    // Letting go takes both conditions: the timer has run out, and the druid is no longer falling
    // faster than 30.
    EXPECT_EQ(druid->releaseTimer, 0.0f);
    EXPECT_GT(druid->releaseSpeed, -30.0f);
    EXPECT_FALSE(hero->paused);
    EXPECT_NEAR(hero->GetVelocity().y, throwSpeed, 1.0f);
    EXPECT_EQ(druid->state, Druid::kDead);
    // The kill was counted at the stomp; the release must not count it again.
    EXPECT_EQ(Kills(), 1);
}

TEST_F(DruidTest, StompingASecondDruidMakesTheFirstLetGoFirst)
{
    StartWithDruids({600.0f, 800.0f});
    ASSERT_TRUE(LandOn(*druids[0]));
    // The joints are checked straight after this call, with no frame between, so the handover
    // happens within the attack. The hero stays paused because the second druid now has him.
    druids[1]->Attack(hero->GetPos());
    EXPECT_EQ(druids[0]->heroJoint, nullptr);
    EXPECT_NE(druids[1]->heroJoint, nullptr);
    EXPECT_TRUE(hero->paused);
}

TEST_F(DruidTest, ADruidHoldingTheHeroLetsGoWhenLavaOrTheWorldRemovesIt)
{
    const struct {
        const char* how;
        void (*remove)(Druid&);
    } cases[] = {
        {"lava", [](Druid& d) { static_cast<AbstarctFrag&>(d).KillLava(); }},
        {"the world", [](Druid& d) { Game::Instance()->Del(&d); }},
    };
    StartWithDruids({600.0f, 800.0f});
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].how);
        Druid* druid = druids[i];
        ASSERT_TRUE(LandOn(*druid));
        cases[i].remove(*druid);
        Frames(2);
        EXPECT_FALSE(Exists(druid));
        EXPECT_FALSE(hero->paused);
        // Only the pointer's value is compared, so this works after the druid is gone. An entry
        // left in the shared list would dangle.
        EXPECT_EQ(std::find(Druid::druids.begin(), Druid::druids.end(), druid), Druid::druids.end());
        // Moves the hero clear of the druids before the next way of removal is tried.
        PlaceHero(Vector2(300.0f, kGround));
    }
}

TEST_F(DruidTest, DruidsAreListedInTheOrderTheyWereMade)
{
    StartWithDruids({600.0f, 700.0f, 800.0f});
    // Druid::druids is the list shared by the class, while the plain name is the fixture's own
    // vector of what the world holds.
    std::vector<Druid*> listed(Druid::druids.begin(), Druid::druids.end());
    EXPECT_EQ(listed, druids);
}

TEST_F(DruidTest, AKillFlingsItUpAndToTheRightWhateverThePoint)
{
    StartWithDruids({700.0f});
    Druid* druid = druids[0];
    // The point is up and to the right, so a push away from it would send the druid down and left.
    // The checks expect the opposite.
    druid->Kill(druid->GetPos() + Vector2(100.0f, 100.0f));
    EXPECT_EQ(druid->state, Druid::kDead);
    EXPECT_GT(druid->GetVelocity().x, 0.0f);
    EXPECT_GT(druid->GetVelocity().y, 0.0f);
    EXPECT_EQ(Played("KillNogi1"), 1);
    // A dead druid takes no further kills, whichever method brings them, and the count stays at 1.
    druid->Kill(druid->GetPos());
    druid->KillNogi(hero->GetPos());
    EXPECT_EQ(Kills(), 1);
}

TEST_F(DruidTest, RunTimeDruidsAreNumberedInTurnAndCounted)
{
    StartWithDruids({700.0f});
    const int total = game->enemies_total;
    auto* a = new Druid(Vector2(500.0f, 300.0f), 3);
    auto* b = new Druid(Vector2(600.0f, 300.0f), 3);
    game->Add(a);
    game->Add(b);
    // The first number is only bounded from below, as druids made earlier in the same process may
    // have used some up. The second must follow it directly.
    EXPECT_GE(a->obj_num, 100000001);
    EXPECT_EQ(b->obj_num, a->obj_num + 1);
    EXPECT_EQ(a->z_level, 3);
    EXPECT_EQ(game->enemies_total, total + 2);
    EXPECT_EQ(a->GetObject()->properties.group, 0x10038Fu);
    Frames(30);
    EXPECT_TRUE(Exists(a));
}

TEST_F(DruidTest, TheRunsFirstTwoMummiesAreNumberedOneAfterTheOther)
{
    StartWithDruids({700.0f});
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exact numbers hold only if no mummy was made before in the process, so the child makes the
    // first two. The values travel back as text on stderr, and exit code 3 tells a finished run
    // from a crash.
    EXPECT_EXIT(
        {
            const int total = game->enemies_total;
            auto* a = new Mummy(Vector2(500.0f, 300.0f), -1.0f);
            auto* b = new Mummy(Vector2(600.0f, 300.0f), 1.0f);
            game->Add(a);
            game->Add(b);
            std::fprintf(stderr, "mummies %d %d, %d more, emerging %d\n", a->obj_num, b->obj_num,
                         game->enemies_total - total, a->emerging ? 1 : 0);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "mummies 100300001 100300002, 2 more, emerging 1");
}

TEST_F(DruidTest, ARunTimeMummyPassesThroughTheHeroUntilItIsClear)
{
    StartWithDruids({900.0f});
    const Box2 heroBox = hero->GetAABB();
    // Made at the corner of the hero's own box, so the two overlap from the start.
    auto* mummy = new Mummy(heroBox.min, 1.0f);
    game->Add(mummy);
    EXPECT_TRUE(mummy->emerging);
    EXPECT_NE(mummy->GetObject()->properties.exclusion & 4u, 0u);
    mummy->seen = true;
    Frames(120);
    EXPECT_FALSE(mummy->emerging);
    // Bit 4 was set in the mask while the mummy emerged; by now neither it nor bit 8 may remain.
    EXPECT_EQ(mummy->GetObject()->properties.exclusion & 12u, 0u);
}

TEST_F(DruidTest, AStompedSkeletonBurstsOnceItsSpinEnds)
{
    Start(Flat({Enemy("skileton.tga", Vector2(700.0f, kGround + 2.0f))}));
    auto* skeleton = First<Skeleton>("Skeleton");
    ASSERT_NE(skeleton, nullptr);
    // A skeleton is a druid too, so LandOn works on it unchanged.
    druids = {skeleton};
    ASSERT_TRUE(LandOn(*skeleton));
    // Forgets the sounds of the landing, so the count below covers only what follows it.
    ForgetSounds();
    // The skeleton is deleted when it bursts, so its existence is checked each time and nothing is
    // read from it afterwards.
    for (int i = 0; i < 300 && Exists(skeleton); ++i)
        Frame();
    EXPECT_FALSE(Exists(skeleton));
    EXPECT_FALSE(hero->paused);
    EXPECT_EQ(Played("SkeletonDead"), 1);
}

}  // namespace
