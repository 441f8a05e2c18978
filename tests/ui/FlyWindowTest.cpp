/*
 * Steps a sliding window by a fixed delta time to pin where it stands after each update and when
 * its end callback fires, and checks that the menu can show the results window.
 */
#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "ui/LevelCompleteWindow.h"
#include "ui/Menu.h"

namespace {

// Counts the end of the slide in.
class CountingWindow : public FlyWindow {
public:
    void OnEndBeginFly() override { ++ended; }
    int ended = 0;
};

TEST(FlyWindowTest, ASlideInFromAboveTakesHalfASecondAndEndsOnce)
{
    CountingWindow window;
    // Parked off to the right until it flies.
    EXPECT_EQ(window.GetCurPos().x, FlyWindow::kParked);
    window.BeginFly(Vector2(0.0f, 900.0f));
    GameEngine::SetDeltaTime(0.05f);
    // Each update covers 0.05 of the 0.5 seconds, a tenth of 900, so y is 810 after the first and
    // 90 after the ninth.
    for (int update = 1; update <= 9; ++update) {
        window.Update();
        EXPECT_NEAR(window.GetCurPos().y, 900.0f - 90.0f * update, 1e-3f) << update;
    }
    window.Update();
    EXPECT_NEAR(window.GetCurPos().y, 0.0f, 1e-3f);
    EXPECT_EQ(window.ended, 0);
    // Ten steps only come within 1e-3 of zero; the eleventh lands on it exactly and reports the
    // end.
    window.Update();
    EXPECT_EQ(window.GetCurPos().y, 0.0f);
    EXPECT_EQ(window.ended, 1);
    window.Update();
    EXPECT_EQ(window.ended, 1);
}

TEST(FlyWindowTest, TheWindowStackHoldsTheLevelResultsWindow)
{
    Menu menu;
    ASSERT_NE(LevelCompleteWindow::Instance(), nullptr);
    menu.ShowWindow("LevelCompleteWindow");
    EXPECT_TRUE(menu.IsShow("LevelCompleteWindow"));
}

}  // namespace
