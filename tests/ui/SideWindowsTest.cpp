/*
 * Drives windows that stand beside the normal flow of play. The About page is opened by name
 * through the menu and run with menu frames, while the game-over window is built directly by its
 * test, since asking the menu for it by name creates no instance. The handlers are then called by
 * hand, and the checks read the state they leave.
 */
#include <gtest/gtest.h>

#include "ui/GameInterface.h"
#include "ui/LevelUiFixture.h"
#include "ui/Menu.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "world/Game.h"

namespace {

class SideWindowsTest : public LevelUiTest {
protected:
    void MenuFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            menu->Update();
            menu->Draw();
        }
    }
};

TEST_F(SideWindowsTest, TheAboutPageKeepsTheLevelsMusicDownAndLeavesClosedOk)
{
    menu->ShowWindow("AboutWindow");
    AboutWindow* about = AboutWindow::Instance();
    ASSERT_NE(about, nullptr);
    about->BeginFly(Vector2(0.0f, 900.0f));
    sounds->silence_frames = 0;
    MenuFrames(12);
    EXPECT_EQ(sounds->silence_frames, 10);
    EXPECT_FALSE(about->closedOk);
    about->OnOK();
    EXPECT_TRUE(about->closedOk);
    MenuFrames(12);
    EXPECT_FALSE(menu->IsVisible("AboutWindow"));
}

TEST_F(SideWindowsTest, TheGameOverAndLeaderboardWindowsAreNotOnTheStack)
{
    menu->ShowWindow("GameOverWindow");
    menu->ShowWindow("GameCenterWindow");
    EXPECT_FALSE(menu->IsVisible("GameOverWindow"));
    EXPECT_FALSE(menu->IsVisible("GameCenterWindow"));
    EXPECT_EQ(GameOverWindow::Instance(), nullptr);
}

TEST_F(SideWindowsTest, GameOverFreezesTheWorldAndItsLivesOffersStopAtNinetyNine)
{
    GameOverWindow window;
    game->freeze = false;
    window.Update();
    EXPECT_TRUE(game->freeze);
    hud->lives = 3;
    window.OnBuy5();
    EXPECT_EQ(hud->lives, 8);
    EXPECT_TRUE(window.flyingOut);
    // 3 + 5 = 8 fits, but 60 + 50 = 110 is cut to 99. This purchase counts although the window is
    // already flying out.
    hud->lives = 60;
    window.OnBuy50();
    EXPECT_EQ(hud->lives, 99);
}

}  // namespace
