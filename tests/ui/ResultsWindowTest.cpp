// The level results window over a running level, its stack updated and
// drawn every frame (the tally runs in the drawing): the stars, the saved
// bonus and the points the meter flashes, the rating prompt, and the
// buttons of the last level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelUiFixture.h"
#include "platform/JavaHost.h"
#include "support/LevelWorld.h"
#include "ui/LevelCompleteWindow.h"
#include "ui/controls/Button.h"
#include "ui/controls/ShopButton.h"

namespace {

constexpr int kForest04 = 3;
constexpr int kLastLevel = 42;
constexpr int kRunScore = 1234;

class ResultsWindowTest : public LevelWorld<LevelUiTest> {
protected:
    void SetUp() override
    {
        LevelUiTest::SetUp();
        // forest04 as flat ground without barrels, so that the level's coins
        // are the ones each case sets.
        UseOwnFolder({{"forest04.bin", Encode(Flat({}))}});
        JavaHost::Replace("isRateLevel", "(I)I", [this](const JavaArgs& args) {
            asked.push_back(std::get<int32_t>(args.at(0)));
            return JavaValue(rateAnswer);
        });
        JavaHost::Replace("showRate", "(I)V", [this](const JavaArgs& args) {
            rated.push_back(std::get<int32_t>(args.at(0)));
            return JavaValue{};
        });
        window = LevelCompleteWindow::Instance();
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        JavaHost::RestoreAll();
        LevelUiTest::TearDown();
    }

    // The level of the table, played from its start with a run score.
    void Enter(int index)
    {
        LoadLevel(index);
        players->SetCurLevelNum(index);
        hud = GameInterface::Instance();
        score = ScoreSystem::Instance();
        // The level's counter starts at the run's score so far.
        score->Add(static_cast<unsigned>(kRunScore));
        Step();
        runScore = static_cast<int>(score->GetAbsolute());
    }

    // As the level's end shows it: flying in from above over an active stack.
    void Show()
    {
        menu->ShowWindow("LevelCompleteWindow");
        window->BeginFly(Vector2(0.0f, 900.0f));
        menu->active = true;
    }

    // The world's frame, then the stack's update, then both drawn.
    void Step()
    {
        GameEngine::SetDeltaTime(kDt);
        game->Update();
        menu->Update();
        game->Draw();
        menu->Draw();
    }

    // Steps until the tally has ended and the buttons have faded in.
    int StepsToTheEnd(int limit = 900)
    {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (window->phase == LevelCompleteWindow::kDone && window->next->alphaMul == 1.0f)
                return i;
        }
        return limit + 1;
    }

    static bool OnScreen(const Button* button)
    {
        return button->pos.x >= 0.0f && button->pos.x <= DXRenderSystem::screen_size.x && button->pos.y >= 0.0f &&
               button->pos.y <= DXRenderSystem::screen_size.y;
    }

    LevelCompleteWindow* window = nullptr;
    int runScore = 0;
    std::vector<int> asked;
    std::vector<int> rated;
    int32_t rateAnswer = 0;
};

TEST_F(ResultsWindowTest, TheShareOfWhatWasTakenGivesStarsAndABonusThatIsSavedWhileTheMeterOnlyShowsPoints)
{
    const struct Case {
        const char* what;
        int coins, coinsTaken, enemies, kills, secrets, found;
        int stars, bonus, flashed;
    } cases[] = {
        {"all coins, no kill", 10, 10, 4, 0, 2, 0, 1, 1000, 0},
        {"everything taken", 10, 10, 4, 4, 2, 2, 3, 8000, 8000},
        {"no secrets in the level: weights 0.55", 10, 10, 4, 0, 0, 0, 1, 1000, 0},
        {"no enemies: coins alone", 10, 10, 0, 0, 2, 0, 3, 8000, 8000},
        {"a sum of 0.7", 10, 10, 5, 2, 2, 0, 2, 3000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(kForest04);
        game->coins_total = c.coins;
        game->coins_collected = c.coinsTaken;
        game->enemies_total = c.enemies;
        game->enemies_killed = c.kills;
        game->secrets_total = c.secrets;
        game->secrets_found = c.found;
        asked.clear();
        rated.clear();
        Show();
        ASSERT_EQ(window->result.totalCoins, c.coins) << "the level holds no coins of its own";
        EXPECT_EQ(window->Stars(), c.stars);
        EXPECT_EQ(window->Bonus(), c.bonus);
        EXPECT_EQ(players->GetLevelStars(kForest04), c.stars);
        EXPECT_EQ(players->score, runScore + c.bonus);
        EXPECT_EQ(players->GetCurLevelNum(), kForest04 + 1);
        ASSERT_LE(StepsToTheEnd(), 900);
        // The meter's flashes raise the score shown, not the one saved.
        EXPECT_EQ(static_cast<int>(score->GetAbsolute()), runScore + c.flashed);
        EXPECT_EQ(players->score, runScore + c.bonus);
        EXPECT_EQ(window->shownCoins, c.coinsTaken);
        EXPECT_EQ(window->shownKills, c.kills);
        // The rating prompt is asked about the level it was checked for.
        EXPECT_EQ(rated, std::vector<int>{kForest04 + 1});
        EXPECT_EQ(asked, std::vector<int>{kForest04 + 1});
        menu->HideAll();
    }
    EXPECT_NE(Events().find("finish_level_4"), std::string::npos);
}

TEST_F(ResultsWindowTest, ARowWithNothingToCountIsSkippedInOneFrameWithoutAPopAndTheTimerRunsOn)
{
    const struct {
        const char* what;
        int coinsTaken, kills, found;
        int from, to;
    } cases[] = {
        {"no coin collected", 0, 2, 1, LevelCompleteWindow::kCountCoins, LevelCompleteWindow::kCountKills},
        {"no enemy killed", 5, 0, 1, LevelCompleteWindow::kCountKills, LevelCompleteWindow::kCountSecrets},
        {"no secret found", 5, 2, 0, LevelCompleteWindow::kCountSecrets, LevelCompleteWindow::kDone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(kForest04);
        game->coins_total = 10;
        game->coins_collected = c.coinsTaken;
        game->enemies_total = 4;
        game->enemies_killed = c.kills;
        game->secrets_total = 2;
        game->secrets_found = c.found;
        Show();
        for (int i = 0; i < 900 && window->phase != c.from; ++i)
            Step();
        ASSERT_EQ(window->phase, c.from);
        ASSERT_EQ(window->flashTimer, 0.0f);
        const int pops = LevelCompleteWindow::popCounter;
        Step();
        EXPECT_EQ(window->phase, c.to);
        EXPECT_EQ(LevelCompleteWindow::popCounter, pops);
        // The timer starts again and runs in the same frame at the rate of
        // the skipped row: 0.75 a second for coins and enemies.
        if (c.to != LevelCompleteWindow::kDone) {
            EXPECT_NEAR(window->phaseTimer, 1.0f - 0.75f * kDt, 1e-5f);
        }
        menu->HideAll();
    }
}

TEST_F(ResultsWindowTest, TheSecretRowCountsFiveTimesAsFastAsTheCoinAndEnemyRows)
{
    Enter(kForest04);
    game->coins_total = 10;
    game->coins_collected = 5;
    game->enemies_total = 4;
    game->enemies_killed = 2;
    game->secrets_total = 4;
    game->secrets_found = 4;
    Show();
    for (int i = 0; i < 900 && window->phase != LevelCompleteWindow::kCountSecrets; ++i)
        Step();
    ASSERT_EQ(window->phase, LevelCompleteWindow::kCountSecrets);
    for (int i = 0; i < 60 && window->flashTimer != 0.0f; ++i)
        Step();
    ASSERT_EQ(window->flashTimer, 0.0f);
    // 3.75 a second, where the coins and the enemies count at 0.75.
    const float before = window->phaseTimer;
    Step();
    EXPECT_NEAR(window->phaseTimer, before - 3.75f * kDt, 1e-5f);
    // The four secrets are all shown within about 0.27 s of counting.
    int frames = 1;
    while (window->shownSecrets < 4 && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_LE(frames, 18);
    EXPECT_GE(frames, 15);
}

TEST_F(ResultsWindowTest, ARatingLevelShowsAFullMeterAndThreeStarsThenThePrompt)
{
    rateAnswer = 1;
    Enter(kForest04);
    game->coins_total = 10;
    game->enemies_total = 4;
    game->secrets_total = 2;
    Show();
    EXPECT_EQ(window->Stars(), 3);
    EXPECT_EQ(window->Bonus(), 8000);
    EXPECT_EQ(players->GetLevelStars(kForest04), 3);
    EXPECT_TRUE(rated.empty());
    ASSERT_LE(StepsToTheEnd(), 900);
    EXPECT_GT(window->meter, 1.0f);
    EXPECT_EQ(static_cast<int>(score->GetAbsolute()), runScore + 8000);
    EXPECT_EQ(rated, std::vector<int>{kForest04 + 1});
}

TEST_F(ResultsWindowTest, TheButtonsFadeInOnlyAtTheEndOfTheTally)
{
    Enter(kForest04);
    game->coins_total = 10;
    game->coins_collected = 5;
    game->enemies_total = 2;
    game->enemies_killed = 1;
    Show();
    for (int i = 0; i < 120; ++i)
        Step();
    ASSERT_NE(window->phase, LevelCompleteWindow::kDone);
    for (const Button* button : {window->next, window->menu, window->restart, static_cast<Button*>(window->shop)}) {
        EXPECT_FALSE(button->enabled);
        EXPECT_EQ(button->alphaMul, 0.0f);
    }
    ASSERT_LE(StepsToTheEnd(), 900);
    for (const Button* button : {window->next, window->menu, window->restart, static_cast<Button*>(window->shop)}) {
        EXPECT_TRUE(button->enabled);
        EXPECT_EQ(button->alphaMul, 1.0f);
    }
    EXPECT_TRUE(window->next->focused);
    // The back action goes on to the next level.
    window->OnBackButton();
    EXPECT_FALSE(menu->active);
    EXPECT_NE(sounds->GetRequestedMusic(), "Menu");
}

TEST_F(ResultsWindowTest, OnTheLastLevelOnlyRestartAndMenuShowAndBackIsMenu)
{
    Enter(kLastLevel);
    Show();
    ASSERT_LE(StepsToTheEnd(), 900);
    EXPECT_FALSE(OnScreen(window->next));
    EXPECT_FALSE(OnScreen(window->shop));
    EXPECT_TRUE(OnScreen(window->restart));
    EXPECT_TRUE(OnScreen(window->menu));
    EXPECT_TRUE(window->menu->focused);
    EXPECT_FALSE(window->next->focused);
    window->OnBackButton();
    EXPECT_EQ(sounds->GetRequestedMusic(), "Menu");
    EXPECT_TRUE(menu->active) << "no next level is loaded";
}

}  // namespace
