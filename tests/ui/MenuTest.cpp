/*
 * Runs the window stack that MakeMenu builds and checks its order, its notifications, its input
 * gating and its sliding offset. Spy windows added to the stack append a line to a list shared
 * with the test for each call they get, so a comparison of that list shows both which window was
 * called and in what order. The fixture leaves the title as the only shown window, and the tests
 * build on that state. Tests that look at one step alone clear the list first, because showing a
 * spy already writes to it.
 */
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "player/JNIMetods.h"
#include "ui/FlyWindow.h"
#include "ui/Window.h"
#include "ui/controls/Button.h"
#include "ui/map/MapWindow.h"
#include "ui/shop/ShopWindow.h"

namespace {

// A window of a test's own, under a name the program does not register,
// that writes down which of its operations the stack called.
class SpyWindow : public Window {
public:
    SpyWindow(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    std::string GetClassName() const override { return name_; }
    void Update() override { calls_.push_back(name_ + " Update"); }
    void OnShowWindow() override
    {
        const Menu* menu = Menu::Instance();
        // Records the top as it stands during the call, which tells whether the window is already
        // on the stack; "-" stands for an empty stack.
        calls_.push_back(name_ + " Show, top " + (menu->GetStack().empty() ? "-" : menu->GetStack().back()->GetClassName()));
    }
    void OnVisibleWindow() override { calls_.push_back(name_ + " Visible"); }
    void OnTouchBeg(const Vector2&) override { calls_.push_back(name_ + " TouchBeg"); }
    void OnMouseDown(const Vector2&) override { calls_.push_back(name_ + " MouseDown"); }

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

// Gives the names in container order; for the stack that is bottom to top, so the last name is the
// top window.
std::vector<std::string> Names(const std::deque<Window*>& windows)
{
    std::vector<std::string> names;
    for (const Window* window : windows)
        names.push_back(window->GetClassName());
    return names;
}

class MenuTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Must come before MakeMenu, which already shows the title.
        players->terms_accepted = 1;
        MakeMenu();
    }

    // Only registers the spies: the stack still holds just the title until a test calls
    // ShowWindow.
    void AddSpies()
    {
        for (const char* name : {"SpyA", "SpyB"})
            menu->AddWindow(new SpyWindow(name, calls));
    }

    std::vector<std::string> calls;
};

TEST_F(MenuTest, TheStackMakesTheGamesElevenWindowsAndShowsTheTitle)
{
    EXPECT_EQ(Menu::Instance(), menu.get());
    EXPECT_EQ(Names(menu->GetWindows()),
              (std::vector<std::string>{"GameMenuWindow", "MainWindow", "MapWindow", "DialogWindow", "AboutWindow",
                                        "LevelCompleteWindow", "OptionsWindow", "ResetWindow", "RestoreWindow",
                                        "ShopWindow", "CoinsWindow"}));
    EXPECT_EQ(Names(menu->GetStack()), std::vector<std::string>{"MainWindow"});
    EXPECT_TRUE(menu->IsShow("MainWindow"));
    ASSERT_NE(menu->GetActiveWindow(), nullptr);
    EXPECT_EQ(menu->GetActiveWindow()->GetClassName(), "MainWindow");
    // The title's showing tells the Java side, once, that the game is loaded.
    EXPECT_EQ(java_calls["setIsLoaded"], 1);
    menu.reset();
    EXPECT_EQ(Menu::Instance(), nullptr);
}

TEST_F(MenuTest, ShowingAShownWindowOnlyRaisesItAndUnknownNamesChangeNothing)
{
    menu->ShowWindow("ShopWindow");
    EXPECT_EQ(Names(menu->GetStack()), (std::vector<std::string>{"MainWindow", "ShopWindow"}));
    EXPECT_EQ(ShopWindow::Instance()->flyProgress, 1.0f);
    // The 0.5 is a mark: it is still there after the shop is raised again below, so raising does
    // not restart the flight.
    ShopWindow::Instance()->flyProgress = 0.5f;
    menu->ShowWindow("MainWindow");
    EXPECT_EQ(Names(menu->GetStack()), (std::vector<std::string>{"ShopWindow", "MainWindow"}));
    // Still 1 from the set-up, so raising the title did not run its showing a second time.
    EXPECT_EQ(java_calls["setIsLoaded"], 1);
    menu->ShowWindow("ShopWindow");
    EXPECT_EQ(ShopWindow::Instance()->flyProgress, 0.5f);
    // The last name differs from a registered one only in case, so the lookup is case-sensitive.
    for (const char* name : {"GameOverWindow", "GameWindow", "GameCenterWindow", "mainwindow"}) {
        menu->ShowWindow(name);
        menu->HideWinodw(name);
        EXPECT_EQ(Names(menu->GetStack()), (std::vector<std::string>{"MainWindow", "ShopWindow"})) << name;
        EXPECT_EQ(menu->GetWindow(name), nullptr) << name;
    }
    menu->HideWinodw("MainWindow");
    EXPECT_EQ(Names(menu->GetStack()), std::vector<std::string>{"ShopWindow"});
    menu->ClearWindowStatck();
    EXPECT_FALSE(menu->IsVisible("ShopWindow"));
    EXPECT_EQ(menu->GetActiveWindow(), nullptr);
}

TEST_F(MenuTest, AWindowThatWasNotShownIsToldBeforeAndAfterItBecomesTheTop)
{
    AddSpies();
    menu->ShowWindow("SpyA");
    menu->ShowWindow("SpyB");
    EXPECT_EQ(calls, (std::vector<std::string>{"SpyA Show, top MainWindow", "SpyA Visible", "SpyB Show, top SpyA",
                                               "SpyB Visible"}));
    calls.clear();
    // SpyB is already on top and SpyA is raised from below it; neither counts as a new showing, so
    // the list stays empty.
    menu->ShowWindow("SpyB");
    menu->ShowWindow("SpyA");
    EXPECT_TRUE(calls.empty());
    // Hiding takes SpyA off the stack, so the next ShowWindow is a full showing again, with SpyB
    // as the top it finds.
    menu->HideWinodw("SpyA");
    menu->ShowWindow("SpyA");
    EXPECT_EQ(calls, (std::vector<std::string>{"SpyA Show, top SpyB", "SpyA Visible"}));
}

TEST_F(MenuTest, OnlyTheTopWindowTakesInputAndUpdates)
{
    AddSpies();
    menu->ShowWindow("SpyA");
    menu->ShowWindow("SpyB");
    calls.clear();
    menu->Update();
    menu->OnTouchBeg(Vector2(1, 2));
    menu->OnMouseDown(Vector2(1, 2));
    EXPECT_EQ(calls, (std::vector<std::string>{"SpyB Update", "SpyB TouchBeg", "SpyB MouseDown"}));
    // Gamepad keys reach nothing while no gamepad is in use.
    EXPECT_FALSE(menu->OnRD());
    EXPECT_FALSE(menu->OnLU());
}

TEST_F(MenuTest, AHoldOffOrADisabledStackTakesNothing)
{
    AddSpies();
    menu->ShowWindow("SpyA");
    calls.clear();
    // Each Update takes one off the delay, 2 to 1 to 0. The Update that reaches 0 still does not
    // pass on to the window, so the list is empty after both rounds.
    menu->inputDelay = 2;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(menu->GetActiveWindow(), nullptr);
        menu->OnTouchBeg(Vector2());
        menu->Update();
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(menu->inputDelay, 0);
    menu->active = false;
    menu->inputDelay = 1;
    menu->Update();
    menu->OnMouseDown(Vector2());
    // A disabled stack does not count down either: the delay stays at 1.
    EXPECT_EQ(menu->inputDelay, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(menu->GetActiveWindow(), nullptr);
}

TEST_F(MenuTest, TheOffsetSlidesToItsTargetWithoutPassingIt)
{
    menu->MoveCamera(Vector2(300, 0));
    // The 300 units go in equal steps of 30: nine updates reach 270, the tenth lands on 300 and an
    // eleventh adds nothing.
    for (int i = 1; i <= 9; ++i) {
        menu->Update();
        EXPECT_NEAR(menu->offset.x, 30.0f * i, 1e-3) << i;
    }
    menu->Update();
    EXPECT_EQ(menu->offset, Vector2(300, 0));
    menu->Update();
    EXPECT_EQ(menu->offset, Vector2(300, 0));
    menu->MoveCameraFast(Vector2(-5, 7));
    EXPECT_EQ(menu->offset, Vector2(-5, 7));
}

TEST_F(MenuTest, MovingTheStackMovesTheControlsOfEveryWindowShownOrNot)
{
    // Only the title is on the stack here, so this button belongs to a window that is not shown.
    Button* menuButton = MapWindow::Instance()->menuButton;
    const Vector2 before = menuButton->pos;
    menu->Move(Vector2(10, -4));
    EXPECT_EQ(menuButton->pos, before + Vector2(10, -4));
}

TEST_F(MenuTest, ShowingAWindowKeepsAWatchedVideoForTheWindowThatPaysIt)
{
    int asked = 0;
    // Answers true to the first question only. Had showing either window asked, it would have used
    // up that answer, and the first direct call below would get false; the final count of 2 covers
    // just the two direct calls.
    JavaHost::Replace("isVideoSawn", "()Z", [&asked](const JavaArgs&) { return JavaValue(++asked == 1); });
    menu->ShowWindow("ShopWindow");
    menu->ShowWindow("CoinsWindow");
    EXPECT_TRUE(JNIMetods::isVideoSawn());
    EXPECT_FALSE(JNIMetods::isVideoSawn());
    EXPECT_EQ(asked, 2);
}

} // namespace
