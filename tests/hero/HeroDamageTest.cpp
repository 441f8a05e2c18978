/*
 * Drives the hero through hits, kills, revival and flight, and checks the hearts, lives, state and
 * timers that result. The fixture loads level 0, gives the player three lives and stands the hero
 * on flat ground. The tests then call the hero's methods directly and read hearts and lives from
 * the display. They advance time frame by frame and turn frame counts into seconds with kDt. The
 * last test uses the bare world instead, because its own broken level has to be the one that
 * loads.
 */
#include <cmath>
#include <functional>

#include "graphics/DXRenderSystem.h"
#include "support/HeroWorld.h"
#include "ui/GameInterface.h"
#include "world/RestoreManager.h"

namespace {

const Vector2 kFlat(2720.0f, 100.0f);

class HeroDamageTest : public HeroWorld {
protected:
    void SetUp() override
    {
        HeroWorld::SetUp();
        LoadLevel(0);
        // Fetched after the level has loaded and asserted here, because the helpers and tests use
        // the pointer unchecked.
        hud = GameInterface::Instance();
        ASSERT_NE(hud, nullptr);
        // A loaded level holds the player's lives; without player data here.
        hud->SetLivesCount(3);
        PlaceHero(kFlat);
    }

    // Seconds until an attack, tried every frame, takes a heart again.
    float ProtectedFor()
    {
        // The hit that ends the wait really costs a heart, so call this last or allow for the
        // loss. The comparison is for any change, not for less, because losing the last heart
        // refills the count from 1 to 3. If no hit gets through in 600 frames, the huge result
        // fails the caller's range check.
        const int hearts = hud->hearts;
        for (int frame = 1; frame <= 600; ++frame) {
            Frame();
            hero->Attack(hero->GetPos());
            if (hud->hearts != hearts)
                return static_cast<float>(frame) * kDt;
        }
        return 1e9f;
    }

    // Frames until the condition holds, at most limit.
    int FramesUntil(const std::function<bool()>& condition, int limit)
    {
        // The condition is first tested after one frame, so the result is at least 1 even if it
        // held beforehand. A timeout gives limit + 1.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (condition())
                return frame;
        }
        return limit + 1;
    }

    GameInterface* hud = nullptr;
};

TEST_F(HeroDamageTest, AHitProtectsFor14Seconds)
{
    hud->hearts = 3;
    hero->Attack(hero->GetPos());
    EXPECT_EQ(hud->hearts, 2);
    // A second hit in the same frame costs nothing.
    hero->Attack(hero->GetPos());
    EXPECT_EQ(hud->hearts, 2);
    EXPECT_NEAR(ProtectedFor(), 1.4f, 0.05f);
    // Hearts went from 3 to 2 by the first hit and to 1 by the one that ended the protection, so
    // the hero is still alive.
    EXPECT_EQ(hero->state, Hero::kGo);
}

TEST_F(HeroDamageTest, AttacksAreIgnoredWhileTheHeroIsProtected)
{
    const struct {
        const char* why;
        std::function<void(Hero&)> protect;
    } cases[] = {
        {"immune", [](Hero& h) { h.SetImm2(); }},
        {"immortal", [](Hero& h) { h.SetImm(); }},
        {"paused", [](Hero& h) { h.Pause(); }},
    };
    for (const auto& c : cases) {
        hud->hearts = 3;
        c.protect(*hero);
        hero->Attack(hero->GetPos());
        EXPECT_EQ(hud->hearts, 3) << c.why;
        EXPECT_EQ(hero->state, Hero::kGo) << c.why;
        // All three protections are lifted whichever case ran, so the next case is shielded by its
        // own means alone.
        hero->Unpause();
        hero->immune = false;
        hero->imm_time = 0.0f;
    }
}

TEST_F(HeroDamageTest, KillEndsAnImmortalHeroButNotAnImmuneOne)
{
    hero->SetImm2();
    hero->Kill();
    EXPECT_FALSE(hero->IsDead());
    // With this flag still set the second Kill would be refused like the first.
    hero->immune = false;
    hero->SetImm();
    const int lives = hud->lives;
    hero->Kill();
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(hud->lives, lives - 1);
    // Dead already: nothing more is lost.
    hero->Kill();
    hero->Attack(hero->GetPos());
    EXPECT_EQ(hud->lives, lives - 1);
}

TEST_F(HeroDamageTest, TheLastHeartCostsALifeAndKills)
{
    hud->hearts = 1;
    const int lives = hud->lives;
    hero->Attack(hero->GetPos());
    EXPECT_EQ(hero->state, Hero::kDying);
    EXPECT_EQ(hud->lives, lives - 1);
    // The lost life refills the hearts, so the display shows 3 and not 0.
    EXPECT_EQ(hud->hearts, 3);
}

TEST_F(HeroDamageTest, DeathFliesTheAngelToTheCheckpointAndSaveMeRevivesThere)
{
    hero->SetMagnit();
    hero->SetKrug();
    hero->Kill();
    // Dying takes 1 / 0.3 = 3.33 s, about 200 frames at 60 a second, well inside the limit.
    const int dying = FramesUntil([this] { return hero->IsRestore(); }, 400);
    EXPECT_NEAR(dying * kDt, 1.0f / 0.3f, 0.05f);
    // Only the ring survives the death.
    EXPECT_EQ(hero->magnit_time, 0.0f);
    EXPECT_GT(hero->krug_time, 0.0f);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_FALSE(hero->CanJump());

    // Must be read as the flight begins, since the expected time depends on the distance: 1800
    // units at 900 a second plus the half second would give 2.5 s.
    const Vector2 from = hero->GetPos();
    const Vector2 point = RestoreManager::Instance()->GetRestorePoint();
    const int flight = FramesUntil([this] { return menu->IsShow("RestoreWindow"); }, 1000);
    EXPECT_NEAR(flight * kDt, (point - from).Length() / 900.0f + 0.5f, 0.05f);
    EXPECT_NE(Events().find("dead_in_level_0\n"), std::string::npos);
    EXPECT_LT((hero->GetPos() - point).Length(), 1.0f);

    game->ReloadLevelSaveMe();
    EXPECT_EQ(hero->state, Hero::kGo);
    // The ring outlives the death but not the revival.
    EXPECT_EQ(hero->krug_time, 0.0f);
    EXPECT_NE(Events().find("start_level_0\n"), std::string::npos);
    EXPECT_LT((hero->GetPos() - point).Length(), 1.0f);
    // Comes last because it runs the clock and costs a heart. A revival protects for 4 s, a hit
    // only for 1.4 s.
    EXPECT_NEAR(ProtectedFor(), 4.0f, 0.05f);
}

TEST_F(HeroDamageTest, SaveMeOutsideTheWaitChangesNothing)
{
    // Boots time and the immune flag serve as markers that a revival taking effect could disturb.
    hero->SetBoty();
    hero->immune = true;
    hero->SaveMe();
    EXPECT_GT(hero->boty_time, 0.0f);
    EXPECT_TRUE(hero->immune);
    EXPECT_EQ(Events().find("start_level_"), std::string::npos);
}

TEST_F(HeroDamageTest, EveryWayOutOfFlightClearsTheFlightAndItsIcon)
{
    // Flight counts as an active bonus of a lower kind and shifts the boots' icon, so this height
    // is the sign that no flight is left.
    const Vector2 withoutFlight = hero->GetBonusIcoPos(Hero::kBonusBoty);
    const struct {
        const char* path;
        std::function<void(Hero&)> leave;
    } cases[] = {
        {"SetFly(false)", [](Hero& h) { h.SetFly(false); }},
        {"belly slide", [](Hero& h) { h.SetZopa(true, 1.0f, false); }},
        {"slide end", [](Hero& h) { h.SetZopa(false, 0.0f, false); }},
        {"Kill", [](Hero& h) { h.Kill(); }},
        {"last heart", [this](Hero& h) {
             hud->hearts = 1;
             h.Attack(h.GetPos());
         }},
    };
    for (const auto& c : cases) {
        hero->SetFly(true);
        ASSERT_EQ(hero->state, Hero::kFlight) << c.path;
        EXPECT_FALSE(hero->CanJump()) << c.path;
        EXPECT_NE(hero->GetBonusIcoPos(Hero::kBonusBoty).y, withoutFlight.y) << c.path;
        c.leave(*hero);
        Frame();
        EXPECT_FALSE(hero->IsFly()) << c.path;
        EXPECT_EQ(hero->fly_flag, 0.0f) << c.path;
        EXPECT_EQ(hero->GetBonusIcoPos(Hero::kBonusBoty).y, withoutFlight.y) << c.path;
        if (hero->IsDead()) {
            // SaveMe acts only during the wait for revival, so the death has to play out first.
            FramesUntil([this] { return menu->IsShow("RestoreWindow"); }, 1000);
            hero->SaveMe();
            // Left open, the window would end the next deadly case's wait after a single frame,
            // before the hero is ready to be revived.
            menu->HideWinodw("RestoreWindow");
            // Pausing ends the revival's protection.
            hero->Pause();
            hero->Unpause();
        }
        // Flight is refused during a slide, so one left over from the belly slide case would spoil
        // the next SetFly.
        hero->SetZopa(false, 0.0f, false);
        PlaceHero(kFlat);
    }
}

TEST_F(HeroDamageTest, FlightIsRefusedWhileSliding)
{
    hero->SetZopa(true, 1.0f, false);
    hero->SetFly(true);
    EXPECT_TRUE(hero->IsZopa());
    EXPECT_EQ(hero->fly_flag, 0.0f);
}

TEST_F(HeroDamageTest, BonusSlotsCountTheActiveBonusesOfLowerKinds)
{
    const float h = DXRenderSystem::screen_size.y;
    EXPECT_EQ(hero->GetBonusIcoPos(Hero::kBonusFly), Vector2(DXRenderSystem::screen_size.x - 26.0f, h - 195.0f));
    hero->SetBoty();
    hero->SetMagnit();
    // Boots below the two permanent slots; the magnet under the boots.
    EXPECT_FLOAT_EQ(hero->GetBonusIcoPos(Hero::kBonusMagnit).y, h - 250.0f);
    EXPECT_FLOAT_EQ(hero->GetBonusIcoPos(Hero::kBonusBoty).y, h - 195.0f);
    hero->SetMagnit();
    EXPECT_NEAR(hero->magnit_time, 30.0f, 1e-4f);
}

using HeroRecordTest = HeroWorld;

TEST_F(HeroRecordTest, AHeroRecordWithoutPointsIsAClearFatalError)
{
    LevelWriter writer(Box2(Vector2(2000.0f, 1000.0f), Vector2(0.0f, 0.0f)));
    LevelWriter::Object o;
    o.key = "hero.tga";
    o.plain_decoration = false;
    o.record.picture = "hero.tga";
    writer.Add(o);
    UseOwnFolder({{"nopoints.bin", Encode(writer)}});
    // The threadsafe style starts the test program anew for the child, so set-up and the writing
    // of the level run there again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadLevel(0, "nopoints.bin"), ::testing::ExitedWithCode(1), "record 1: point count outside 1..64");
}

}  // namespace
