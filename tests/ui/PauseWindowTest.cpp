/*
 * Runs the pause window frame by frame and checks how its slide is tied to the stopped world.
 * flyProgress falls from 1 to 0 on the way in and again on the way out, and Resume releases the
 * world only when the second slide ends. Tests that need the window at rest run five frames after
 * Open, as Resume is ignored before that. The later tests cover restart, exit and the windows that
 * open above this one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/TouchInput.h"
#include "ui/GameMenuWindow.h"
#include "ui/LevelUiFixture.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/ClickGlowTable.h"
#include "ui/controls/Control.h"
#include "ui/windows/OptionsWindow.h"
#include "world/Angel.h"
#include "world/Game.h"

namespace {

class PauseWindowTest : public LevelUiTest {
protected:
    void SetUp() override
    {
        LevelUiTest::SetUp();
        window = GameMenuWindow::Instance();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null window.
        ASSERT_NE(window, nullptr);
    }

    // As the pause corner opens it.
    void Open() { PauseLevel(false); }

    // One frame of the window stack at the step.
    void MenuFrame(float dt = kStep)
    {
        // The step is set before the update that uses it. The game itself isn't updated here, so a
        // change of its pause flag comes from the menu's side.
        GameEngine::SetDeltaTime(dt);
        menu->Update();
        menu->Draw();
    }

    // Stays true during the slide out, until the window has really left the stack.
    bool Stacked() const { return menu->IsVisible("GameMenuWindow"); }

    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        // The search goes on one character after each find, so a repeated event is counted again
        // and a doubled send shows up as 2.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    GameMenuWindow* window = nullptr;
};

TEST_F(PauseWindowTest, TheWindowSlidesDownInAFifthOfASecondOverTheStoppedWorld)
{
    Open();
    EXPECT_TRUE(menu->IsShow("GameMenuWindow"));
    EXPECT_TRUE(game->pause);
    EXPECT_EQ(game->time_scale, 0.0f);
    // A quarter is covered each frame, but the fourth leaves a value just above zero, so the
    // window lands only in the fifth. EXPECT_FLOAT_EQ is fine enough to tell 1e-8 from 0.
    const std::vector<float> progress = {0.75f, 0.5f, 0.25f, 1e-8f, 0.0f};
    for (size_t i = 0; i < progress.size(); ++i) {
        SCOPED_TRACE(i);
        MenuFrame();
        EXPECT_FLOAT_EQ(window->flyProgress, progress[i]);
        EXPECT_EQ(sounds->silence_frames, 10) << "the music stays muted";
    }
    EXPECT_TRUE(window->IsEnabled());
    EXPECT_EQ(window->ofs.y, 0.0f);
    EXPECT_TRUE(window->controls[2]->isFocus()) << "Resume holds the focus";
}

TEST_F(PauseWindowTest, ResumeSlidesUpAndReleasesTheWorldInTheFifthUpdate)
{
    Open();
    window->OnResumeClick();
    EXPECT_EQ(window->flyProgress, 1.0f) << "ignored while sliding in";
    MenuFrame();
    // Still 1: the early press of Resume has not turned the slide round.
    EXPECT_EQ(window->dimTo, 1.0f);
    // With the frame above these make the five of the slide in, after which Resume is accepted.
    for (int i = 0; i < 4; ++i)
        MenuFrame();
    window->OnResumeClick();
    EXPECT_EQ(window->dimTo, 0.0f);
    EXPECT_TRUE(PlayedSur("WindowFly"));
    for (int i = 1; i <= 4; ++i) {
        MenuFrame();
        EXPECT_TRUE(Stacked()) << i;
        EXPECT_TRUE(game->pause);
    }
    // A held direction, set just before the releasing frame, shows that the release also clears
    // the input.
    input.left = true;
    MenuFrame();
    EXPECT_FALSE(Stacked());
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(game->time_scale, 1.0f);
    EXPECT_FALSE(input.left);
    EXPECT_EQ(input.factor, 0.5f);
}

TEST_F(PauseWindowTest, EscapeDuringTheSlideOutStartsItAgain)
{
    Open();
    for (int i = 0; i < 5; ++i)
        MenuFrame();
    window->OnBackButton();
    MenuFrame();
    MenuFrame();
    ASSERT_FLOAT_EQ(window->flyProgress, 0.5f);
    window->OnChar(27);
    // Back to the start of the slide out, not on from 0.5 and not turned round to slide in.
    EXPECT_EQ(window->flyProgress, 1.0f);
    MenuFrame();
    // On the way out the offset grows with 1 - flyProgress: one frame brings progress to 0.75, so
    // a quarter of 471 is covered, 117.75.
    EXPECT_FLOAT_EQ(window->ofs.y, 471.0f * 0.25f);
}

TEST_F(PauseWindowTest, AWindowShownWithoutItsSlideLeavesAtItsFirstUpdate)
{
    menu->ShowWindow("GameMenuWindow");
    // Set by hand, as PauseLevel isn't used here, so that the first update has a pause to release.
    game->pause = true;
    MenuFrame();
    EXPECT_FALSE(Stacked());
    EXPECT_FALSE(game->pause);
}

TEST_F(PauseWindowTest, GoingToTheBackgroundStandsTheWindowInPlaceAtOnce)
{
    PauseLevel(true);
    MenuFrame();
    // One frame of the ordinary slide would leave 0.75 here.
    EXPECT_EQ(window->flyProgress, 0.0f);
    EXPECT_EQ(window->ofs.y, 0.0f);
    EXPECT_TRUE(Stacked());
}

TEST_F(PauseWindowTest, RestartLeavesAtOnceSendsTheRestartOnceAndSavesOnce)
{
    Angel angel;
    Open();
    MenuFrame();
    const int32_t version = players->version;
    // Pressed after a single frame, with the window still sliding in: unlike Resume, restart
    // doesn't wait for the slide to end.
    window->OnRestartLevelClick();
    EXPECT_FALSE(Stacked());
    EXPECT_EQ(Count(Events(), "restart_level_angel"), 1u);
    EXPECT_EQ(players->version, version + 1);
    EXPECT_TRUE(game->pause) << "the restart releases the world later";
}

TEST_F(PauseWindowTest, ExitLeavesTheWindowStackedAndInertAndSaves)
{
    Open();
    for (int i = 0; i < 5; ++i)
        MenuFrame();
    const int32_t version = players->version;
    window->OnExitClick();
    // The stack is switched off, not emptied, so the window is still found in it.
    EXPECT_FALSE(menu->active);
    EXPECT_TRUE(Stacked());
    EXPECT_EQ(players->version, version + 1);
    EXPECT_EQ(sounds->GetRequestedMusic(), "Menu");
}

TEST_F(PauseWindowTest, TheShopAndTheOptionsComeOverTheWindowWhichKeepsTheMusicMuted)
{
    Open();
    for (int i = 0; i < 5; ++i)
        MenuFrame();
    window->OnShop();
    EXPECT_TRUE(menu->IsShow("ShopWindow"));
    // Cleared first, so that the 10 read below can only have been set by the next frame, with the
    // shop on top.
    sounds->silence_frames = 0;
    MenuFrame();
    EXPECT_EQ(sounds->silence_frames, 10);
    menu->HideWinodw("ShopWindow");
    window->OnOptionsClick();
    EXPECT_TRUE(menu->IsShow("OptionsWindow"));
    menu->HideWinodw("OptionsWindow");
    EXPECT_TRUE(menu->IsShow("GameMenuWindow"));
    EXPECT_EQ(window->ofs.y, 0.0f) << "its buttons stand where they were";
}

TEST_F(PauseWindowTest, TheOptionsOverThePauseWindowTakeTheLevelLayoutAndKeepTheMusicDown)
{
    Open();
    for (int i = 0; i < 5; ++i)
        MenuFrame();
    window->OnOptionsClick();
    OptionsWindow* options = OptionsWindow::Instance();
    ASSERT_TRUE(menu->IsShow("OptionsWindow"));
    for (int i = 0; i < 15; ++i)
        MenuFrame();
    const float m = (H() - 600.0f) / 2.0f;
    const float cx = DXRenderSystem::screen_center.x;
    // Over a level the rows stand 110 apart, at 50, 160, 270 and 380 from the margin, where over
    // the title they are 95 apart.
    EXPECT_EQ(options->languageButton->basePos, Vector2(cx, m + 160.0f));
    EXPECT_EQ(options->soundToggle->basePos, Vector2(cx, m + 270.0f));
    EXPECT_EQ(options->musicToggle->basePos, Vector2(cx, m + 380.0f));
    EXPECT_EQ(options->privacyButton->basePos, Vector2(cx, m + 50.0f)) << "a row below the language button";
    // The music stays down while the window stands over the level.
    sounds->silence_frames = 0;
    MenuFrame();
    EXPECT_EQ(sounds->silence_frames, 10);
    options->OnBack();
    for (int i = 0; i < 15; ++i)
        MenuFrame();
    // Back takes away only the options; the pause window below is shown again.
    EXPECT_FALSE(menu->IsVisible("OptionsWindow"));
    EXPECT_TRUE(menu->IsShow("GameMenuWindow"));
}

}  // namespace
