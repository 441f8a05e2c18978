// The result step of the results window: statistics to stars and bonus, the
// completion saved in the player data, also for a boss level.
#include <gtest/gtest.h>

#include <memory>

#include "player/PlayersManager.h"
#include "support/HeroWorld.h"
#include "support/LevelWorld.h"
#include "ui/LevelCompleteWindow.h"
#include "world/LevelResult.h"
#include "world/ScoreSystem.h"

namespace {

class LevelResultTest : public LevelWorld<HeroWorld> {
protected:
    void SetUp() override
    {
        HeroWorld::SetUp();
        // The fourth level as flat ground without barrels, so that the
        // level's coins are the ones each case sets.
        UseOwnFolder({{"forest04.bin", Encode(Flat(Placed()))}});
        players = std::make_unique<PlayersManager>();
        LoadLevel(3);
    }

    void TearDown() override
    {
        HeroWorld::TearDown();
        players.reset();
    }

    virtual std::vector<LevelWriter::Object> Placed() const { return {}; }

    std::unique_ptr<PlayersManager> players;
};

// The same level with two whole barrels on its ground.
class BarrelsResultTest : public LevelResultTest {
protected:
    std::vector<LevelWriter::Object> Placed() const override
    {
        return {LevelWriter::Placed("barrel.tga", "barrel.tga", {Vector2(1000.0f, kGround)}, 1),
                LevelWriter::Placed("barrel.tga", "barrel.tga", {Vector2(1400.0f, kGround)}, 1)};
    }
};

TEST_F(LevelResultTest, TheShareOfWhatWasTakenGivesTheStarsAndTheBonus)
{
    const struct Case {
        const char* what;
        int coins, coinsTaken, enemies, kills, secrets, found;
        int stars, bonus;
    } cases[] = {
        {"everything taken", 10, 10, 4, 4, 2, 2, 3, 8000},
        {"all coins, no kill", 10, 10, 4, 0, 2, 0, 1, 1000},
        {"no enemies: coins alone", 10, 10, 0, 0, 2, 0, 3, 8000},
        {"no coins: kills alone", 0, 0, 4, 4, 2, 0, 3, 8000},
        {"no secrets: 0.55 each", 10, 10, 4, 0, 0, 0, 1, 1000},
        {"neither coins nor enemies", 0, 0, 0, 0, 2, 2, 0, 0},
        {"a sum of 0.7", 10, 8, 4, 2, 2, 1, 2, 3000},
    };
    LevelCompleteWindow* window = LevelCompleteWindow::Instance();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->coins_total = c.coins;
        game->coins_collected = c.coinsTaken;
        game->enemies_total = c.enemies;
        game->enemies_killed = c.kills;
        game->secrets_total = c.secrets;
        game->secrets_found = c.found;
        // The step alone, as a level that ends without the window takes it,
        // then through the window: the same result, saved alike.
        LevelResult alone;
        for (const LevelResult* result : {&alone, &window->result}) {
            SCOPED_TRACE(result == &alone ? "alone" : "through the window");
            players->SetCurLevelNum(3);
            if (result == &alone)
                alone.Save();
            else
                window->SaveLevelResult();
            EXPECT_EQ(result->Stars(), c.stars);
            EXPECT_EQ(result->Bonus(), c.bonus);
            EXPECT_EQ(players->GetLevelStars(3), c.stars);
            EXPECT_EQ(players->GetMaxScore(), static_cast<int>(ScoreSystem::Instance()->GetAbsolute()) + c.bonus);
            EXPECT_EQ(players->GetCurLevelNum(), 4);
        }
    }
}

TEST_F(LevelResultTest, ShowingTheWindowSavesTheResultAndEmptiesTheBossRecord)
{
    players->SetExtData(1.0f, 2.0f, 5.0f, 0.0f, "Triton", "x");
    game->level_time = 75.0f;
    const float played = players->play_time;
    menu->ShowWindow("LevelCompleteWindow");
    EXPECT_TRUE(menu->IsShow("LevelCompleteWindow"));
    EXPECT_EQ(players->GetString1(), "");
    EXPECT_EQ(players->GetString2(), "");
    EXPECT_EQ(players->GetInt1(), 0.0f);
    EXPECT_EQ(players->GetFloat2(), 0.0f);
    EXPECT_EQ(players->play_time, played + 75.0f);
    EXPECT_EQ(players->GetCurLevelNum(), 4);
    // Read back from the save file.
    players.reset();
    players = std::make_unique<PlayersManager>();
    EXPECT_EQ(players->GetString1(), "");
    EXPECT_EQ(players->GetCurLevelNum(), 4);
}

// Each barrel still whole holds five of the level's coins.
TEST_F(BarrelsResultTest, EachWholeBarrelAddsFiveCoinsToTheLevelsTotal)
{
    ASSERT_EQ(game->GetObjects("Barrel").size(), 2u);
    ASSERT_EQ(game->HeldCoins(), 0);
    game->coins_total = 10;
    game->coins_collected = 10;
    LevelResult result;
    result.CalcStats();
    EXPECT_EQ(result.totalCoins, 20);
    EXPECT_FLOAT_EQ(result.coinRatio, 0.5f);
}

}  // namespace
