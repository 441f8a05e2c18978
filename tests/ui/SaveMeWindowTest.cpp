// The save-me window over a running level, its stack updated and drawn
// every frame, with taps on its buttons: the price rule, the first level's
// free save-me, a watched video, one choice per showing, the coin counter,
// the tip of each showing.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "app/log/Globals.h"
#include "graphics/FontHelper.h"
#include "platform/JavaHost.h"
#include "text/Lexicon.h"
#include "text/XMLPlug.h"
#include "ui/RestoreWindow.h"
#include "ui/controls/Button.h"
#include "ui/shop/CoinsWindow.h"
#include "world/LevelManager.h"

namespace {

constexpr int kForest01 = 0;
constexpr int kForest10 = 5;
constexpr int kPrice = 1000;

class SaveMeWindowTest : public LevelUiTest {
protected:
    void SetUp() override
    {
        LevelUiTest::SetUp();
        window = RestoreWindow::Instance();
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        SetLogFile(nullptr);
        lexicon.reset();
        XMLPlug::Instance()->setFontEN();
        JavaHost::SetVideos(false);
        JavaHost::RestoreAll();
        LevelUiTest::TearDown();
    }

    // English texts, printed from the next frame on (a new stack holds
    // them back at first), each new raster logged.
    void PrintEnglish()
    {
        XMLPlug::Instance()->setFontEN();
        lexicon = std::make_unique<Lexicon>("");
        FontHelper::Instance()->hold_off = 0;
        SetLogFile(log.c_str());
    }

    // The text was rasterised for the screen since the log was opened.
    bool Printed(const std::string& text) const
    {
        std::ifstream in(log);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str().find("Create sprite: " + text) != std::string::npos;
    }

    // The level of the table, with the player's coins and no free save-me.
    void Enter(int index, int coins)
    {
        LoadLevel(index);
        players->tcoins = coins;
        players->free_save_me = 0;
    }

    // As the hero's angel shows it, then flown in.
    void Show()
    {
        menu->ShowWindow("RestoreWindow");
        menu->active = true;
        for (int i = 0; i < 70; ++i)
            Step();
        ASSERT_EQ(window->GetCurPos().y, 0.0f);
    }

    void Step()
    {
        GameEngine::SetDeltaTime(kDt);
        game->Update();
        menu->Update();
        game->Draw();
        menu->Draw();
    }

    // A finger on the button for a frame, lifted, and the frames the
    // button takes to click.
    void Tap(const Button* button)
    {
        const Vector2 p = button->hitBox.GetCentre();
        menu->OnTouchBeg(p);
        Step();
        menu->OnTouchEnd(p);
        for (int i = 0; i < 4; ++i)
            Step();
    }

    // Every save counts the record's version up by one.
    int Saves() const { return players->version; }
    int Command() const { return levels->GetCommand(); }

    RestoreWindow* window = nullptr;
    std::unique_ptr<Lexicon> lexicon;
    const std::string log = data / "log.txt";
};

TEST_F(SaveMeWindowTest, SaveMeForCoinsChargesThePriceOnceAndContinues)
{
    Enter(kForest10, 1500);
    Show();
    const int saves = Saves();
    Tap(window->saveMe);
    EXPECT_EQ(players->tcoins, 500);
    EXPECT_EQ(Command(), LevelManager::kContinueSaveMe);
    EXPECT_EQ(Saves(), saves + 1);
    // A second tap while the window flies out changes nothing.
    levels->SetCommad(LevelManager::kNone);
    Tap(window->saveMe);
    EXPECT_EQ(players->tcoins, 500);
    EXPECT_EQ(Command(), LevelManager::kNone);
    EXPECT_EQ(Saves(), saves + 1);
    for (int i = 0; i < 70; ++i)
        Step();
    EXPECT_FALSE(menu->IsVisible("RestoreWindow"));
}

TEST_F(SaveMeWindowTest, TooFewCoinsOpenTheCoinsWindowNeedingThePrice)
{
    Enter(kForest10, 900);
    Show();
    const int saves = Saves();
    Tap(window->saveMe);
    EXPECT_TRUE(menu->IsShow("CoinsWindow"));
    EXPECT_EQ(CoinsWindow::Instance()->neededCoins, kPrice);
    EXPECT_TRUE(menu->IsVisible("RestoreWindow")) << "it waits below";
    EXPECT_EQ(players->tcoins, 900);
    EXPECT_EQ(Command(), LevelManager::kNone);
    EXPECT_EQ(Saves(), saves);
}

TEST_F(SaveMeWindowTest, OnTheFirstLevelEveryShowingGrantsAFreeSaveMe)
{
    Enter(kForest01, 1500);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        Show();
        EXPECT_EQ(players->free_save_me, 1);
        Tap(window->saveMe);
        EXPECT_EQ(players->free_save_me, 0);
        EXPECT_EQ(players->tcoins, 1500);
        EXPECT_EQ(Command(), LevelManager::kContinueSaveMe);
        levels->SetCommad(LevelManager::kNone);
        for (int i = 0; i < 70; ++i)
            Step();
        ASSERT_FALSE(menu->IsVisible("RestoreWindow"));
    }
}

TEST_F(SaveMeWindowTest, AWatchedVideoContinuesWithoutCoinsAndCountsAsTheLevelsReward)
{
    Enter(kForest10, 1500);
    Show();
    EXPECT_FALSE(window->video->enabled) << "no videos on the desktop by default";
    EXPECT_EQ(window->video->alphaMul, 0.5f);
    JavaHost::SetVideos(true);
    Step();
    ASSERT_TRUE(window->video->enabled);
    EXPECT_EQ(window->video->alphaMul, 1.0f);
    const int saves = Saves();
    const int rewards = game->rewarded_videos;
    Tap(window->video);
    EXPECT_EQ(Command(), LevelManager::kContinueSaveMe);
    EXPECT_EQ(players->tcoins, 1500);
    EXPECT_EQ(players->free_save_me, 0);
    EXPECT_EQ(game->rewarded_videos, rewards + 1);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(window->video_used);
    // Nothing more is paid for this showing: neither a second video nor coins.
    levels->SetCommad(LevelManager::kNone);
    Tap(window->video);
    Tap(window->saveMe);
    EXPECT_EQ(game->rewarded_videos, rewards + 1);
    EXPECT_EQ(players->tcoins, 1500);
    EXPECT_EQ(Command(), LevelManager::kNone);
}

TEST_F(SaveMeWindowTest, AfterReloadOrMenuTheShowingTakesNoOtherChoice)
{
    const struct Case {
        const char* what;
        Button* RestoreWindow::*button;
    } cases[] = {{"reload", &RestoreWindow::reload}, {"menu", &RestoreWindow::menu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(kForest10, 1500);
        Show();
        Tap(window->*c.button);
        Tap(window->saveMe);
        EXPECT_EQ(players->tcoins, 1500);
        EXPECT_EQ(Command(), LevelManager::kNone);
        menu->HideAll();
    }
}

TEST_F(SaveMeWindowTest, TheCoinCounterOnlyCountsUpAndKeepsItsHigherNumberUntilTheNextShowing)
{
    Enter(kForest10, 1500);
    Show();
    EXPECT_EQ(window->shownCoins, 1500);
    const struct {
        int coins;
        int shown;
    } cases[] = {{300, 1500}, {1600, 1600}, {1601, 1601}, {900, 1601}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        players->tcoins = c.coins;
        for (int i = 0; i < 30; ++i)
            Step();
        EXPECT_EQ(window->shownCoins, c.shown);
    }
    menu->HideAll();
    Show();
    EXPECT_EQ(window->shownCoins, 900);
}

TEST_F(SaveMeWindowTest, TheCoinCounterCoversAThirdOfTheGapAFrameAndTheLastTwoCoinsOneByOne)
{
    Enter(kForest10, 1500);
    Show();
    // 100 coins more: a third of the gap, by whole coins, each frame.
    players->tcoins = 1600;
    const int thirds[] = {1533, 1555, 1570, 1580};
    for (const int shown : thirds) {
        Step();
        EXPECT_EQ(window->shownCoins, shown);
    }
    // A gap of three still takes a third; one of two is counted coin by coin.
    const struct {
        int gap;
        int step;
    } cases[] = {{3, 1}, {2, 1}, {1, 1}, {9, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        players->tcoins = window->shownCoins + c.gap;
        const int before = window->shownCoins;
        Step();
        EXPECT_EQ(window->shownCoins, before + c.step);
        players->tcoins = window->shownCoins;
    }
}

TEST_F(SaveMeWindowTest, EachShowingShowsTheNextOfTheThreeTips)
{
    Enter(kForest10, 1500);
    PrintEnglish();
    const char* const expected[] = {"Tip1", "Tip2", "Tip3", "Tip1"};
    for (const char* key : expected) {
        SCOPED_TRACE(key);
        Show();
        EXPECT_EQ(window->TipKey(), key);
        ASSERT_NE(TR(key), key);
        EXPECT_TRUE(Printed(TR(key)));
        menu->HideAll();
    }
}

TEST_F(SaveMeWindowTest, ATipTheTextTablesLackIsLeftOutNotShownAsItsKey)
{
    Enter(kForest10, 1500);
    PrintEnglish();
    std::deque<LexXMLD>& texts = XMLPlug::Instance()->texts;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const LexXMLD& e) { return e.key == "Tip1"; }),
                texts.end());
    lexicon->Reload("");
    ASSERT_FALSE(lexicon->IsExistString("Tip1"));
    Show();
    EXPECT_EQ(window->TipKey(), "Tip1");
    EXPECT_TRUE(Printed(std::string("\xE2\x96\xB6 ") + TR("SaveMeVideo"))) << "the window's texts are printed";
    EXPECT_FALSE(Printed("Tip")) << "neither a tip nor a key";
}

}  // namespace
