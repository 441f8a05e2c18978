#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/GameEngine.h"
#include "ui/Window.h"

namespace {

// A window that writes down which of its operations the stack called.
class NamedWindow : public Window {
public:
    NamedWindow(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    std::string GetClassName() const override { return name_; }
    void Update() override { calls_.push_back(name_ + " Update"); }
    void OnShowWindow() override
    {
        calls_.push_back(name_ + " Show, top " +
                         (Menu::Instance()->GetStack().empty() ? "-" : Menu::Instance()->GetStack().back()->GetClassName()));
    }
    void OnVisibleWindow() override { calls_.push_back(name_ + " Visible"); }
    void OnTouchBeg(const Vector2&) override { calls_.push_back(name_ + " TouchBeg"); }
    void OnMouseDown(const Vector2&) override { calls_.push_back(name_ + " MouseDown"); }

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

std::vector<std::string> Names(const Menu& menu)
{
    std::vector<std::string> names;
    for (const Window* window : menu.GetStack())
        names.push_back(window->GetClassName());
    return names;
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"MainWindow", "ShopWindow", "GameMenuWindow"})
            menu.AddWindow(new NamedWindow(name, calls));
    }

    Menu menu;
    std::vector<std::string> calls;
};

TEST(MenuStartTest, WithoutWindowsTheStackStaysEmpty)
{
    Menu menu;
    EXPECT_EQ(Menu::Instance(), &menu);
    EXPECT_TRUE(menu.active);
    EXPECT_FALSE(menu.IsShow("MainWindow"));
    EXPECT_EQ(menu.GetActiveWindow(), nullptr);
    menu.ShowWindow("GameMenuWindow");
    EXPECT_TRUE(menu.GetStack().empty());
}

TEST_F(MenuTest, ShowingRaisesTheWindowAndCallsTheHooksOnce)
{
    menu.ShowWindow("MainWindow");
    menu.ShowWindow("ShopWindow");
    EXPECT_EQ(calls, (std::vector<std::string>{"MainWindow Show, top -", "MainWindow Visible",
                                               "ShopWindow Show, top MainWindow", "ShopWindow Visible"}));
    EXPECT_TRUE(menu.IsShow("ShopWindow"));
    EXPECT_TRUE(menu.IsVisible("MainWindow"));
    calls.clear();
    menu.ShowWindow("ShopWindow");
    menu.ShowWindow("MainWindow");
    menu.ShowWindow("GameWindow");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Names(menu), (std::vector<std::string>{"ShopWindow", "MainWindow"}));
    menu.HideWinodw("ShopWindow");
    menu.HideWinodw("GameMenuWindow");
    EXPECT_EQ(Names(menu), (std::vector<std::string>{"MainWindow"}));
    menu.HideAll();
    EXPECT_FALSE(menu.IsShow("MainWindow"));
}

TEST_F(MenuTest, OnlyTheTopWindowTakesInputAndUpdates)
{
    menu.ShowWindow("MainWindow");
    menu.ShowWindow("ShopWindow");
    calls.clear();
    menu.Update();
    menu.OnTouchBeg(Vector2(1, 2));
    menu.OnMouseDown(Vector2(1, 2));
    EXPECT_EQ(calls, (std::vector<std::string>{"ShopWindow Update", "ShopWindow TouchBeg", "ShopWindow MouseDown"}));
    EXPECT_EQ(menu.GetActiveWindow()->GetClassName(), "ShopWindow");
}

TEST_F(MenuTest, AHoldOffOrADisabledStackTakesNothing)
{
    menu.ShowWindow("MainWindow");
    calls.clear();
    menu.inputDelay = 2;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(menu.GetActiveWindow(), nullptr);
        menu.OnTouchBeg(Vector2());
        menu.Update();
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(menu.inputDelay, 0);
    menu.active = false;
    menu.inputDelay = 1;
    menu.Update();
    menu.OnMouseDown(Vector2());
    EXPECT_EQ(menu.inputDelay, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(menu.GetActiveWindow(), nullptr);
}

TEST_F(MenuTest, TheOffsetSlidesToItsTargetWithoutPassingIt)
{
    GameEngine::SetDeltaTime(0.05f);
    menu.MoveCamera(Vector2(300, 0));
    for (int i = 1; i <= 9; ++i) {
        menu.Update();
        EXPECT_NEAR(menu.offset.x, 30.0f * i, 1e-3) << i;
    }
    menu.Update();
    EXPECT_EQ(menu.offset, Vector2(300, 0));
    menu.Update();
    EXPECT_EQ(menu.offset, Vector2(300, 0));
    menu.MoveCameraFast(Vector2(-5, 7));
    EXPECT_EQ(menu.offset, Vector2(-5, 7));
}

} // namespace
