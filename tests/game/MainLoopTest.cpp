/*
 * Drives the game's start-up and main loop frame by frame and checks what each phase reports,
 * draws, counts and deletes. The fixture's Frame call advances the loop, and the tests then read
 * the globals it works on: the progress list, the draw list render_ids, the intro countdown
 * draw_intro_c and the manager pointers. Start-up passes through a wait with only the intro, a
 * first building stage, the logo, a second building stage and the main phase, so most tests first
 * run frames up to the phase they need.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/StartupFixture.h"
#include "game/AppDelegate.h"
#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/FontHelper.h"
#include "platform/Shell.h"
#include "platform/ck/Ck.h"
#include "text/Lexicon.h"
#include "ui/Menu.h"
#include "world/LevelManager.h"

namespace {

// Drops the frame numbers, so that the order and completeness of the reports can be compared as
// one list.
std::vector<int> Percents(const std::vector<std::pair<int, int>>& progress)
{
    std::vector<int> values;
    for (const auto& [percent, frame] : progress)
        values.push_back(percent);
    return values;
}

// Answers the frame of the first report of this percentage, or -1 if it never came. Frames are
// compared with positive numbers, so a missing report fails the check.
int FrameOf(const std::vector<std::pair<int, int>>& progress, int percent)
{
    for (const auto& [value, frame] : progress)
        if (value == percent)
            return frame;
    return -1;
}

TEST_F(StartupTest, StartUpReportsEveryStageInOrderAndBuildsStageBWhenTheLogoShows)
{
    int firstLogoFrame = -1;
    int loadedFrame = -1;
    // The loop does not stop at the first hit: it runs on to frame 200 so that the intro can also
    // reach its end, which the last check needs. The tests for a negative value keep the first
    // frame only.
    while (frame < 200) {
        Frame();
        if (firstLogoFrame < 0 && iani->state == IntroAni::kLogo)
            firstLogoFrame = frame;
        if (loadedFrame < 0 && isLoaded())
            loadedFrame = frame;
    }
    const std::vector<int> expected = {1, 20, 25, 30, 35, 40, 50, 80, 85, 86, 87, 88, 90, 97, 98, 99, 100};
    EXPECT_EQ(Percents(progress), expected);
    EXPECT_EQ(FrameOf(progress, 1), 1);
    // 30 frames show only the intro; stage A runs in the 31st.
    for (int percent : {20, 25, 30, 35, 40})
        EXPECT_EQ(FrameOf(progress, percent), 31) << percent;
    // The intro reaches its logo state while drawing; the next update builds the rest.
    ASSERT_GT(firstLogoFrame, 31);
    for (int percent : {50, 80, 85, 86, 87, 88, 90, 97, 98, 99, 100})
        EXPECT_EQ(FrameOf(progress, percent), firstLogoFrame + 1) << percent;
    // The game counts as loaded in the same frame that reports 50 to 100, not one later.
    EXPECT_EQ(loadedFrame, firstLogoFrame + 1);
    // Half a second of the started intro at 60 frames a second, and a frame more.
    EXPECT_NEAR(firstLogoFrame - 31, 31, 1);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_EQ(SoundManager::Instance()->GetRequestedMusic(), "Menu");
    EXPECT_EQ(iani->state, IntroAni::kDone);
}

TEST_F(StartupTest, DrawListsFollowThePhaseOfTheFrame)
{
    // These are the 30 frames of intro alone and the one that runs stage A; none of them may queue
    // anything to draw.
    for (int i = 0; i < 31; ++i) {
        Frame();
        EXPECT_TRUE(render_ids.empty()) << frame;
    }
    while (!isLoaded())
        Frame();
    // Loading ended inside the previous frame, so one more is needed before the list shows the
    // logo phase.
    Frame();
    ASSERT_EQ(iani->state, IntroAni::kLogo);
    EXPECT_EQ(render_ids, (std::vector<int>{kDrawMenu, kDrawMenuPost}));
    RunToMainPhase();
    EXPECT_EQ(render_ids, (std::vector<int>{1, 2, 8, 9, 6}));
    plm->LoadLevel(0);
    Frame();
    // A level wraps the main phase's list: 3 and 4 come before the same five entries and 5 after
    // them.
    EXPECT_EQ(render_ids, (std::vector<int>{3, 4, 1, 2, 8, 9, 6, 5}));
    // A command that deletes the world during the update leaves no world to draw.
    plm->SetCommad(LevelManager::kDeleteWorld);
    Frame();
    EXPECT_EQ(plm->GetCurlevel(), nullptr);
    // The world went during the previous frame's update; the list is checked after a full frame
    // that began without one.
    Frame();
    EXPECT_EQ(render_ids, (std::vector<int>{1, 2, 8, 9, 6}));
}

// Steps are held between 0.001 and 0.05 s: 0.2 becomes 0.05, 0.02 passes unchanged, and 0 or -1
// becomes 0.001, so the game time always moves forward.
TEST_F(StartupTest, TheFrameStepIsClamped)
{
    const struct {
        float dt;
        float step;
    } cases[] = {{0.2f, 0.05f}, {0.05f, 0.05f}, {0.02f, 0.02f}, {0.0f, 0.001f}, {-1.0f, 0.001f}};
    for (const auto& c : cases) {
        const float before = GameEngine::GetGameTime();
        Frame(c.dt);
        EXPECT_FLOAT_EQ(GameEngine::GetDeltaTime(), c.step) << c.dt;
        EXPECT_NEAR(GameEngine::GetGameTime() - before, c.step, 1e-4) << c.dt;
    }
}

TEST_F(StartupTest, SkippedFramesOnlyAdvanceTheClock)
{
    JavaHost::Replace("isSkipUpdate", "()Z", [](const JavaArgs&) { return JavaValue{true}; });
    // 40 frames are more than the 31 after which stage A would have run, so the empty progress
    // list really comes from the skipping.
    for (int i = 0; i < 40; ++i) {
        const float before = GameEngine::GetGameTime();
        Frame(0.2f);
        EXPECT_NEAR(GameEngine::GetGameTime() - before, 0.05f, 1e-4);
    }
    EXPECT_EQ(iani, nullptr);
    EXPECT_EQ(draw_intro_c, 30);
    EXPECT_TRUE(progress.empty());
    // The replaced host function stays in force until it is replaced again. Once it answers false,
    // the first real frame makes the intro and takes the countdown from 30 to 29.
    JavaHost::Replace("isSkipUpdate", "()Z", [](const JavaArgs&) { return JavaValue{false}; });
    Frame();
    EXPECT_NE(iani, nullptr);
    EXPECT_EQ(draw_intro_c, 29);
}

TEST_F(StartupTest, MainFramesCountDownTheTextHoldOff)
{
    RunToMainPhase();
    FontHelper::Instance()->hold_off = 2;
    Frame();
    EXPECT_EQ(FontHelper::Instance()->hold_off, 1);
    Frame();
    // The third frame finds the counter at 0 already and must not take it below.
    Frame();
    EXPECT_EQ(FontHelper::Instance()->hold_off, 0);
}

TEST_F(StartupTest, TheRecordSwitchesSetTheVolumes)
{
    RunToMainPhase();
    EXPECT_EQ(psm->GetSoundVolume(), 1.0f);
    EXPECT_EQ(psm->GetMusicVolume(), 1.0f);
    player_manager->music_on = 0;
    // The second start-up makes a new player manager, so the switch has to be in the saved record
    // before mDestroy deletes this one.
    player_manager->SaveState();
    mDestroy();
    // The countdown is a plain global; setting it to 30 lets the second start-up go through the
    // whole intro again.
    draw_intro_c = 30;
    RunToMainPhase();
    EXPECT_EQ(psm->GetSoundVolume(), 1.0f);
    EXPECT_EQ(psm->GetMusicVolume(), 0.0f);
}

TEST_F(StartupTest, DestroyDeletesEverythingTheStartUpMade)
{
    RunToMainPhase();
    mDestroy();
    // The pointers have different types, so each is cast to const void* to fit one list.
    for (const void* object : {static_cast<const void*>(iani.get()), static_cast<const void*>(player_manager.get()),
                               static_cast<const void*>(pmap.get()), static_cast<const void*>(psm.get()),
                               static_cast<const void*>(lex.get()), static_cast<const void*>(pfonts.get()),
                               static_cast<const void*>(plm.get()), static_cast<const void*>(pmenu.get()),
                               static_cast<const void*>(pinput.get()), static_cast<const void*>(dialog_manager.get()),
                               static_cast<const void*>(pangel.get())})
        EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(Menu::Instance(), nullptr);
    EXPECT_EQ(Lexicon::Instance(), nullptr);
    EXPECT_EQ(MyInput::Instance(), nullptr);
}

TEST(DeviceKeysTest, TheShellsBackKeyIsTheGamesBackButton)
{
    ShellOptions options;
    options.headless = true;
    options.frames = 0;
    Shell shell(options);
    AppDelegate* app = AppDelegate::Create(shell);
    ASSERT_TRUE(shell.Run(*app)) << shell.error();
    ASSERT_TRUE(shell.onBackKey);
    // target answers null when the function object holds something other than a plain function
    // pointer, hence the check before it is dereferenced. Comparing the address proves that the
    // key leads to onBackButton itself.
    void (*const* target)() = shell.onBackKey.target<void (*)()>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, &onBackButton);
    // Before start-up has finished the key does nothing.
    shell.onBackKey();
    EXPECT_FALSE(isLoaded());
    delete app;
    CkShutdown();  // the host scene started the sound kit
}

} // namespace
