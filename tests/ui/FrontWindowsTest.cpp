/*
 * Drives the title, options, map and shop windows by simulated touches and back keys, and checks
 * the menu's window stack, the map's state and the calls counted for the Java side. Each test
 * builds its menu with MakeMenu first, then reaches the windows through their Instance methods.
 * The map tests empty the stack and show the map window themselves, because the menu starts on the
 * title. Clicks take effect over updates, so results are read only after Click has run both of its
 * own.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "graphics/DXRenderSystem.h"
#include "tools/Manifest.h"
#include "ui/controls/Button.h"
#include "ui/controls/ShopButton.h"
#include "ui/map/MapWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/OptionsWindow.h"

namespace {

class FrontWindowsTest : public UiTest {
protected:
    // A click of the button as a finger gives it: press, an update, release,
    // the updates that run the release down.
    void Click(Window* window, Button* button)
    {
        // The centre is read once, before the press, so that both touches hit the same point even
        // if the update between them moves the button.
        const Vector2 p = button->hitBox.GetCentre();
        window->OnTouchBeg(p);
        window->Update();
        window->OnTouchEnd(p);
        window->Update();
    }
};

TEST_F(FrontWindowsTest, AFirstStartTellsTheJavaSideNothingUntilPlayAcceptsTheTerms)
{
    MakeMenu();
    EXPECT_EQ(java_calls["setIsLoaded"], 0);
    MainWindow* title = MainWindow::Instance();
    ASSERT_NE(title, nullptr);
    // Options first in the list, Play with the focus.
    ASSERT_EQ(title->controls.size(), 2u);
    EXPECT_EQ(title->controls[0], title->optionsButton);
    EXPECT_TRUE(title->playButton->isFocus());
    EXPECT_EQ(title->playButton->pos, DXRenderSystem::screen_center + Vector2(0, -50));
    EXPECT_FLOAT_EQ(title->playButton->scale.x, DXRenderSystem::ksr * 1.25f);
    // The hit box is measured from the picture's own width, without the factor ksr * 1.25 that the
    // button's scale carries.
    EXPECT_FLOAT_EQ(title->playButton->hitBox.GetHalfSize().x,
                    Manifest::FindPicture("button_play2.png")->width / 2.0f);
    Click(title, title->playButton);
    EXPECT_EQ(map->state, Map::kTitleToMap);
    EXPECT_EQ(players->terms_accepted, 1);
    // The accepting click alone is not what is counted here: the title is shown afresh, now with
    // the terms accepted, and by then the Java side has been told exactly once.
    menu->ClearWindowStatck();
    menu->ShowWindow("MainWindow");
    EXPECT_EQ(java_calls["setIsLoaded"], 1);
}

TEST_F(FrontWindowsTest, OptionsFlyInOverTheTitleAndTheBackKeyAsksToQuit)
{
    MakeMenu();
    MainWindow* title = MainWindow::Instance();
    Click(title, title->optionsButton);
    EXPECT_TRUE(menu->IsShow("OptionsWindow"));
    EXPECT_TRUE(menu->IsVisible("MainWindow"));
    EXPECT_EQ(OptionsWindow::Instance()->flyFrom, Vector2(0, 900));
    EXPECT_EQ(OptionsWindow::Instance()->flyProgress, 1.0f);
    menu->HideWinodw("OptionsWindow");
    title->OnBackButton();
    EXPECT_EQ(java_calls["showExitDlg"], 1);
    EXPECT_EQ(map->state, Map::kTitle);
}

TEST_F(FrontWindowsTest, TheTitlePollsTheCloudCheckEveryElevenUpdates)
{
    MakeMenu();
    MainWindow::titlePollTimer = 1.0f;
    // The timer leaves 1 on the first update and stays below it through the tenth; its return to
    // exactly 1 on the eleventh marks the next poll.
    for (int i = 1; i <= 10; ++i) {
        MainWindow::Instance()->Update();
        EXPECT_LT(MainWindow::titlePollTimer, 1.0f) << i;
    }
    MainWindow::Instance()->Update();
    EXPECT_EQ(MainWindow::titlePollTimer, 1.0f);
}

TEST_F(FrontWindowsTest, TheMapsMenuButtonAndBackKeyLeaveForTheTitleOnlyFromTheIdleMap)
{
    MakeMenu();
    menu->ClearWindowStatck();
    menu->ShowWindow("MapWindow");
    MapWindow* window = MapWindow::Instance();
    // Held in the lower left corner, Buy in the lower right.
    window->Update();
    EXPECT_EQ(window->menuButton->basePos, Vector2(63, 60));
    EXPECT_EQ(window->buyButton->pos, Vector2(DXRenderSystem::screen_size.x - 70, 70));
    EXPECT_EQ(window->menuButton->key, Button::kKeyD);
    EXPECT_EQ(window->buyButton->key, Button::kKeyB);
    for (int state : {int(Map::kMapIn), int(Map::kChosen), int(Map::kCurtainOverMap)}) {
        // Set anew on each pass, so that both the back key and Buy are tried from this state, and
        // neither may change it or close the map window.
        map->state = state;
        window->OnBackButton();
        Click(window, window->buyButton);
        EXPECT_EQ(map->state, state);
        EXPECT_TRUE(menu->IsShow("MapWindow"));
    }
    map->state = Map::kIdle;
    window->OnBackButton();
    EXPECT_EQ(map->state, Map::kMapToTitle);
    EXPECT_TRUE(menu->GetStack().empty());
    EXPECT_EQ(java_calls["hideAdDown4"], 1);
}

TEST_F(FrontWindowsTest, BuyFliesTheShopInAndTheMapStaysInertWhileItIsOpen)
{
    MakeMenu();
    menu->ClearWindowStatck();
    menu->ShowWindow("MapWindow");
    map->state = Map::kIdle;
    MapWindow* window = MapWindow::Instance();
    Click(window, window->buyButton);
    EXPECT_TRUE(menu->IsShow("ShopWindow"));
    EXPECT_EQ(ShopWindow::Instance()->flyFrom, Vector2(0, 900));
    menu->Update();
    // The lock is checked after the menu's update and before the map's own, which must then leave
    // the state idle.
    EXPECT_EQ(map->inputLock, Map::kWindowInputLock);
    map->Update();
    EXPECT_EQ(map->state, Map::kIdle);
    // The back key flies it out; once out it leaves the stack.
    for (int i = 0; i < 11; ++i)
        menu->Update();
    ShopWindow::Instance()->OnBackButton();
    for (int i = 0; i < 11; ++i)
        menu->Update();
    EXPECT_TRUE(menu->IsShow("MapWindow"));
}

} // namespace
