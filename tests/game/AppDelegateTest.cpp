/*
 * Launches the application on a headless shell and checks what that leaves behind: the view, the
 * frame interval, the surface format, the running host scene and the global window size. The shell
 * is a local of each test, while the delegate lives on the heap and is deleted before the shell
 * goes out of scope. The clock and the count of recreated surfaces belong to the shell and change
 * through the delegate's background and foreground calls.
 */
#include <gtest/gtest.h>

#include "game/AppDelegate.h"
#include "game/EntryFunctions.h"
#include "platform/Shell.h"
#include "platform/ShellScene.h"
#include "platform/ck/Ck.h"

namespace {

// Launching starts the sound kit; each test stops it again.
class AppDelegateTest : public ::testing::Test {
protected:
    void TearDown() override { CkShutdown(); }
};

ShellOptions Headless(int width, int height)
{
    ShellOptions options;
    options.headless = true;
    // With no frames asked for, Run returns once the launch is done, so a test can inspect the
    // shell and call the delegate by hand.
    options.frames = 0;
    options.width = width;
    options.height = height;
    return options;
}

TEST_F(AppDelegateTest, LaunchMakesTheViewAndRunsTheHostScene)
{
    Shell shell(Headless(1024, 576));
    AppDelegate* app = AppDelegate::Create(shell);
    ASSERT_TRUE(shell.Run(*app)) << shell.error();
    EXPECT_TRUE(shell.HasView());
    EXPECT_DOUBLE_EQ(shell.GetFrameInterval(), 1.0 / 60.0);
    const GLContextAttrs& attrs = shell.GetGLContextAttrs();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    ASSERT_NE(shell.GetRunningScene(), nullptr);
    EXPECT_TRUE(shell.GetRunningScene()->IsUpdateScheduled());
    ASSERT_NE(shell.GetRunningScene()->GetTouchListener(), nullptr);
    EXPECT_EQ(s_width, 1024);
    EXPECT_EQ(s_height, 576);
    delete app;
}

TEST_F(AppDelegateTest, ASecondCreationReplacesTheFirst)
{
    Shell shell(Headless(320, 240));
    AppDelegate::Create(shell);
    AppDelegate* second = AppDelegate::Create(shell);
    EXPECT_EQ(AppDelegate::Instance(), second);
    delete second;
    EXPECT_EQ(AppDelegate::Instance(), nullptr);
}

TEST_F(AppDelegateTest, BackgroundStopsTheClockAndForegroundClearsTheSurfaceMark)
{
    Shell shell(Headless(320, 240));
    AppDelegate* app = AppDelegate::Create(shell);
    ASSERT_TRUE(shell.Run(*app)) << shell.error();

    // Early in start-up nothing but the clock exists; this must not fail.
    app->DidEnterBackground();
    EXPECT_FALSE(shell.IsClockRunning());
    app->WillEnterForeground();
    EXPECT_TRUE(shell.IsClockRunning());
    // A plain return from the background leaves the count at 0. RecreateView has to raise it to 1
    // before the next WillEnterForeground can be seen to clear it.
    EXPECT_EQ(shell.surfaceRecreated, 0);

    ASSERT_TRUE(shell.RecreateView());
    EXPECT_EQ(shell.surfaceRecreated, 1);
    app->DidEnterBackground();
    app->WillEnterForeground();
    EXPECT_EQ(shell.surfaceRecreated, 0);
    delete app;
}

} // namespace
