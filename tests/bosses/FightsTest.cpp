// Each boss of the sample pack beaten in its arena: the hero lands on it
// until its last life, then the results window comes, the kill is counted
// once and the fight is no longer on record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BossWorld.h"
#include "bosses/BigSpider.h"
#include "bosses/BossDevil.h"
#include "bosses/BossPen.h"
#include "bosses/Hag.h"
#include "bosses/Pharaoh.h"
#include "bosses/SnowMan.h"
#include "bosses/Triton.h"
#include "ui/LevelCompleteWindow.h"

namespace {

class FightsTest : public BossWorld {
protected:
    // What a fight needs of its boss: its box and speed to land on, when a
    // stomp can count, and what the hero does after each one.
    struct Fight {
        std::function<Box2()> body;
        std::function<float()> speed;
        std::function<bool()> ready;
        std::function<void()> after = [] {};
    };

    // Lands on the boss whenever a stomp can count; the frame of the last
    // hit, or -1 when the boss still has lives after the limit.
    int Beat(Boss& boss, const Fight& fight, int limit)
    {
        int frame = 0;
        while (boss.lives > 0 && frame < limit) {
            if (!fight.ready()) {
                Step();
                ++frame;
                continue;
            }
            const int before = boss.lives;
            DropOn(fight.body(), fight.speed());
            frame += std::min(StepUntil([&] { return boss.lives != before; }, 20), 20);
            if (boss.lives != before && boss.lives > 0)
                fight.after();
        }
        return boss.lives == 0 ? frame : -1;
    }

    // From the last hit to the results window on top, in seconds; then the
    // fight's end is checked. A boss not alone may make enemies of its own
    // during the fight, which the level counts among its enemies too.
    void ExpectWon(Boss& boss, const Fight& fight, int limit, float seconds, bool alone = true)
    {
        const int32_t kills = players->enemies_defeated;
        ASSERT_NE(Beat(boss, fight, limit), -1) << boss.lives << " lives left";
        EXPECT_TRUE(hero->immune);
        EXPECT_EQ(sounds->GetRequestedMusic(), "");
        const int shown = StepUntil([this] { return menu->IsShow("LevelCompleteWindow"); }, 400);
        EXPECT_NEAR(shown * kDt, seconds, 2.5f * kDt);
        EXPECT_TRUE(menu->active);
        EXPECT_TRUE(hero->paused);
        EXPECT_FALSE(GameInterface::Instance()->IsShown());
        Steps(30);
        EXPECT_TRUE(menu->IsShow("LevelCompleteWindow"));
        EXPECT_EQ(game->enemies_killed, 1);
        EXPECT_EQ(players->enemies_defeated, kills + 1);
        // The results count the beaten boss among the level's enemies, out
        // of the boss and whatever it made during the fight.
        const LevelCompleteWindow* results = LevelCompleteWindow::Instance();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->result.enemiesKilled, 1);
        EXPECT_EQ(results->result.totalEnemies, game->enemies_total);
        if (alone) {
            EXPECT_EQ(results->result.totalEnemies, 1);
        }
        // The fight is off the record, in the save file too, and the level is done.
        EXPECT_EQ(players->GetString1(), "");
        EXPECT_GE(players->GetLevelStars(levels->GetCurLevelIndex()), 0);
        players.reset();
        players = std::make_unique<PlayersManager>();
        EXPECT_EQ(players->GetString1(), "");
    }
};

TEST_F(FightsTest, TritonIsBeatenInItsPool)
{
    LoadArena("water10.bin");
    auto* triton = First<Triton>("Triton");
    ASSERT_NE(triton, nullptr);
    // Only when it floats at the surface again can the hero land on it.
    const auto floating = [triton] {
        return triton->state == Triton::kPatrol && triton->hitCooldown == 0.0f &&
               std::fabs(triton->GetAABB().GetCentre().y - triton->homeY) < 50.0f;
    };
    // After each hit the hero waits on the left bank, out of the sea king's way.
    const auto ashore = [this] {
        hero->MoveTo(Vector2(80.0f, 160.0f + hero->GetAABB().GetHalfSize().y + 2.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    };
    const Fight fight{[triton] { return triton->GetAABB(); }, [triton] { return triton->GetVelocity().x; }, floating,
                      ashore};
    ExpectWon(*triton, fight, 60 * 60, 4.9f);
    EXPECT_TRUE(game->GetObjects("Triton").empty());
}

TEST_F(FightsTest, TheDevilIsBeatenOnTheClimb)
{
    LoadArena("hell10.bin");
    auto* devil = First<BossDevil>("BossDevil");
    ASSERT_NE(devil, nullptr);
    const auto standing = [devil] {
        const bool hovering = devil->state == BossDevil::kShoot || devil->state == BossDevil::kLaugh;
        const Vector2 rest = devil->restPoints[devil->pointIndex];
        return hovering && devil->hitCooldown == 0.0f && (devil->GetAABB().GetCentre() - rest).Length() < 20.0f;
    };
    // Up onto the shelf that the next landing point's head is level with
    // (the devil's body reaches 128 above its centre), beside its cord.
    const auto climb = [this, devil] {
        const size_t next = std::min(static_cast<size_t>(devil->pointIndex) + 1, devil->restPoints.size() - 1);
        const Vector2 rest = devil->restPoints[next];
        const float shelf = rest.y + 128.0f;
        hero->MoveTo(Vector2(rest.x - 120.0f, shelf + hero->GetAABB().GetHalfSize().y + 2.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    };
    const Fight fight{[devil] { return devil->GetAABB(); }, [] { return 0.0f; }, standing, climb};
    ExpectWon(*devil, fight, 60 * 60, 1.9f);
}

TEST_F(FightsTest, TheSnowManIsBeatenOnItsFloor)
{
    LoadArena("winter10.bin");
    auto* snowman = First<SnowMan>("SnowMan");
    ASSERT_NE(snowman, nullptr);
    const Fight fight{[snowman] { return snowman->GetAABB(); }, [snowman] { return snowman->GetVelocity().x; },
                      [snowman] {
                          return (snowman->state == SnowMan::kMoving || snowman->state == SnowMan::kThrowing) &&
                                 snowman->kickCooldown == 0.0f && snowman->ground != 0;
                      }};
    ExpectWon(*snowman, fight, 60 * 60, 4.9f);
}

TEST_F(FightsTest, TheBigSpiderIsBeatenOverTheBand)
{
    LoadArena("pesch10.bin");
    auto* spider = First<BigSpider>("BigSpider");
    ASSERT_NE(spider, nullptr);
    const Fight fight{[spider] { return spider->GetAABB(); }, [spider] { return spider->GetVelocity().x; },
                      [spider] { return spider->state == BigSpider::kSwing; }};
    ExpectWon(*spider, fight, 60 * 90, 5.0f);
    EXPECT_EQ(spider->spiderJoint, nullptr);
}

TEST_F(FightsTest, TheHagIsBeatenInTheAir)
{
    LoadArena("helowin10.bin");
    auto* hag = First<Hag>("Hag");
    ASSERT_NE(hag, nullptr);
    const Fight fight{[hag] { return hag->GetAABB(); }, [hag] { return hag->GetVelocity().x; },
                      [hag] {
                          return (hag->state == Hag::kChoose || hag->state == Hag::kHop || hag->state == Hag::kPumps) &&
                                 hag->hitCooldown == 0.0f;
                      }};
    ExpectWon(*hag, fight, 60 * 90, 4.9f, false);
    EXPECT_TRUE(game->GetObjects("Hag").empty());
}

TEST_F(FightsTest, ThePharaohIsBeatenInItsOpenSarcophagus)
{
    LoadArena("egipth10.bin");
    auto* pharaoh = First<Pharaoh>("Pharaoh");
    ASSERT_NE(pharaoh, nullptr);
    const Fight fight{[pharaoh] { return pharaoh->bodyPart->GetAABB(); }, [] { return 0.0f; },
                      [pharaoh] { return pharaoh->state == Pharaoh::kReleasing; }};
    ExpectWon(*pharaoh, fight, 60 * 120, 4.9f, false);
}

TEST_F(FightsTest, ThePenguinBossIsBeatenOnItsRink)
{
    LoadArena("winter05.bin");
    auto* pen = First<BossPen>("BossPen");
    ASSERT_NE(pen, nullptr);
    // The druids it throws are taken off, so that the hero lands on the boss
    // alone; after each hit the hero waits on the high bank, clear of the
    // druid thrown up out of the hole.
    const auto bank = [this] {
        hero->MoveTo(Vector2(760.0f, 300.0f + hero->GetAABB().GetHalfSize().y + 2.0f));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    };
    const Fight fight{[pen] { return pen->GetAABB(); }, [pen] { return pen->GetVelocity().x; },
                      [this, pen] {
                          for (GameObject* druid : game->GetObjects("Druid"))
                              druid->alive = false;
                          return (pen->state == BossPen::kRunning || pen->state == BossPen::kThrowing) &&
                                 pen->kickCooldown < 0.5f && pen->ground != 0;
                      },
                      bank};
    ExpectWon(*pen, fight, 60 * 90, 5.0f, false);
}

}  // namespace
