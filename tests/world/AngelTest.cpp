/*
 * Drives an Angel through a restart frame by frame and checks when the clouds close, when the
 * level is reloaded and when the view opens again. A test calls StartLevel, then SetFlyAngel, and
 * then steps time with Frame or FramesIn. SetFlyAngel puts the state to kClosing, the reload moves
 * it on to kOpening, and kIdle ends the run. Results are read from the Angel's own fields, the
 * event list, the camera and the current Game.
 */
#include "world/Angel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RoomsWorld.h"
#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "player/PlayersManager.h"
#include "ui/DialogManager.h"
#include "ui/Menu.h"
#include "ui/RestoreWindow.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/Messager.h"

namespace {

// At this step 40 frames last two thirds of a second, the time in which the timer runs from 1 down
// to 0; ten frames bring it to about 0.75.
constexpr float kFrame = 1.0f / 60.0f;

bool Has(const std::vector<std::string>& events, const std::string& name)
{
    return std::find(events.begin(), events.end(), name) != events.end();
}

bool ShowsStartMessage()
{
    const Messager* messages = Messager::Instance();
    if (!messages)
        return false;
    const auto& queue = messages->GetQueue();
    return std::any_of(queue.begin(), queue.end(), [](const Messager::CurCommand& m) { return m.text == "LG"; });
}

class AngelTest : public RoomsWorld {
protected:
    void SetUp() override
    {
        RoomsWorld::SetUp();
        players = std::make_unique<PlayersManager>();
        levels = std::make_unique<LevelManager>("");
        input = std::make_unique<MyInput>();
        dialogs = std::make_unique<DialogManager>();
    }

    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the angel goes first, while the services
        // created before it still exist, and the base fixture goes last.
        angel.reset();
        dialogs.reset();
        input.reset();
        levels.reset();
        players.reset();
        RoomsWorld::TearDown();
    }

    // A level without a hero, played as the first of the table.
    void StartLevel(const std::string& name)
    {
        // Box2 takes the maximum corner first and the minimum corner second, so this level spans
        // (0, 0) to (4000, 2000).
        WriteLevel(name, Box2(Vector2(4000, 2000), Vector2(0, 0)), {});
        levels->ChangeFirstLevel(name);
        levels->LoadLevel(0);
        ASSERT_NE(Game::Instance(), nullptr);
        angel = std::make_unique<Angel>();
    }

    void Frame()
    {
        // The step is set anew before each update because a reload leaves its warm-up step of 0.05
        // s behind.
        GameEngine::SetDeltaTime(kFrame);
        angel->Update();
        angel->Draw(0.0f);
    }

    // Frames until the state leaves `state`, at most `limit`.
    int FramesIn(int state, int limit)
    {
        int frames = 0;
        // The frame in which the state changes is counted too. A state that does not change ends
        // the loop at the limit, so a stuck run fails a check instead of hanging.
        while (angel->state == state && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<PlayersManager> players;
    std::unique_ptr<LevelManager> levels;
    std::unique_ptr<MyInput> input;
    std::unique_ptr<DialogManager> dialogs;
    std::unique_ptr<Angel> angel;
};

TEST_F(AngelTest, ARestartReloadsInFrame41AfterTenWarmUpStepsAndOpensAgain)
{
    StartLevel("angel.bin");
    angel->SetFlyAngel(Vector2(5, 5), true);
    EXPECT_EQ(Events().back(), "restart_level_angel");
    EXPECT_EQ(angel->state, Angel::kClosing);

    for (int frame = 1; frame <= 40; ++frame) {
        input->left = true;
        Frame();
        ASSERT_EQ(angel->state, Angel::kClosing) << frame;
        ASSERT_FALSE(Has(Events(), "restart_level")) << frame;
    }
    EXPECT_NEAR(angel->cover, 1.0f, 1e-5f);
    EXPECT_NEAR(Camera::Instance()->zoom, 0.75f, 1e-5f);

    // By frame 40 the timer has run out and the cover is full, yet the state is still kClosing.
    // The reload waits for the next frame, so a fully covered screen is drawn before it.
    Frame();
    EXPECT_EQ(Events().back(), "restart_level") << "frame 41";
    EXPECT_EQ(angel->state, Angel::kOpening);
    Game& game = *Game::Instance();
    // The full restart starts the level clock at 0; ten steps of 0.05 s followed.
    EXPECT_NEAR(game.level_time, 10 * 0.05f, 1e-5f);
    EXPECT_EQ(GameEngine::GetDeltaTime(), 0.05f);
    EXPECT_TRUE(game.pause);
    EXPECT_EQ(game.time_scale, 0.0f);
    EXPECT_FALSE(input->left);
    EXPECT_EQ(input->factor, 0.5f);

    EXPECT_EQ(FramesIn(Angel::kOpening, 100), 41);
    EXPECT_EQ(angel->state, Angel::kIdle);
    EXPECT_FALSE(game.pause);
    EXPECT_EQ(game.time_scale, 1.0f);
    EXPECT_TRUE(game.freeze);
    EXPECT_EQ(Camera::Instance()->zoom, 1.0f);
    EXPECT_TRUE(ShowsStartMessage());
    Frame();
    EXPECT_TRUE(angel->current.empty());
}

TEST_F(AngelTest, AVideoContinueOfTheOldWorldDoesNotCarryOverTheReload)
{
    Menu menu;
    RestoreWindow* restore = RestoreWindow::Instance();
    ASSERT_NE(restore, nullptr);
    StartLevel("angel.bin");
    restore->video_used = true;
    angel->SetFlyAngel(Vector2(5, 5), false);
    for (int frame = 1; frame <= 40; ++frame)
        Frame();
    EXPECT_TRUE(restore->video_used) << "not before the reload";
    Frame();
    ASSERT_EQ(angel->state, Angel::kOpening) << "reloaded in frame 41";
    EXPECT_FALSE(restore->video_used);
    // The menu is local to the test while the angel belongs to the fixture; without this reset the
    // angel would outlive the menu until TearDown.
    angel.reset();
}

TEST_F(AngelTest, TheKindOfRestartDecidesTheCommandTheWarmUpAndTheStartMessage)
{
    // The clock tells the kinds of reload apart. A full restart gives 0 + 10 * 0.05 = 0.5, a
    // checkpoint restart keeps the clock and gives 3 + 0.5 = 3.5, and a boss fight starts at 0 and
    // runs a single step, 0.05.
    const struct {
        const char* name;
        const char* level;
        bool restart;
        bool boss_dialog;
        float level_time;  // level clock after the reload, from 3 s before
        bool restart_event;
        bool start_message;
    } cases[] = {
        {"full restart", "angel.bin", true, false, 0.5f, true, true},
        {"from the checkpoint", "angel.bin", false, false, 3.5f, false, true},
        {"during a boss fight", "angel10.bin", true, true, 0.05f, true, false},
    };
    for (const auto& c : cases) {
        StartLevel(c.level);
        dialogs->level_dialogs[c.level].clear();
        if (c.boss_dialog)
            dialogs->level_dialogs[c.level].push_back("S_Angel10_1");
        Game::Instance()->level_time = 3.0f;
        // The event list keeps growing over the cases, so its length marks where this case's
        // events begin.
        const size_t before = Events().size();
        angel->SetFlyAngel(Vector2(), c.restart);
        FramesIn(Angel::kClosing, 100);
        const std::vector<std::string> events = Events();
        const std::vector<std::string> added(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
        EXPECT_EQ(Has(added, "restart_level_angel"), c.restart) << c.name;
        EXPECT_EQ(Has(added, "restart_level"), c.restart_event) << c.name;
        EXPECT_NEAR(Game::Instance()->level_time, c.level_time, 1e-5f) << c.name;
        FramesIn(Angel::kOpening, 100);
        EXPECT_EQ(ShowsStartMessage(), c.start_message) << c.name;
        levels->ClearLevel();
    }
}

TEST_F(AngelTest, WithTheIntroStoryTheViewStaysZoomedOutAndNoStartMessagePlays)
{
    StartLevel("forest01.bin");
    ASSERT_TRUE(dialogs->IsUsedIntroDialog());
    angel->SetFlyAngel(Vector2(), true);
    FramesIn(Angel::kClosing, 100);
    while (angel->state == Angel::kOpening) {
        Frame();
        EXPECT_EQ(Camera::Instance()->zoom, 0.75f);
    }
    EXPECT_FALSE(ShowsStartMessage());
    EXPECT_FALSE(Game::Instance()->pause);
}

TEST_F(AngelTest, WithoutALevelNothingMovesAndANewStartRestartsTheClosing)
{
    angel = std::make_unique<Angel>();
    angel->SetFlyAngel(Vector2(), true);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(angel->state, Angel::kClosing);
    EXPECT_EQ(angel->timer, 1.0f);
    EXPECT_TRUE(angel->current.empty());

    angel.reset();
    StartLevel("angel.bin");
    angel->SetFlyAngel(Vector2(), false);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_LT(angel->timer, 0.8f);
    // Called in the middle of a closing: the timer, near 0.75 after ten frames, goes back to 1,
    // and the checkpoint restart is replaced by a full one.
    angel->SetFlyAngel(Vector2(), true);
    EXPECT_EQ(angel->state, Angel::kClosing);
    EXPECT_EQ(angel->timer, 1.0f);
    EXPECT_TRUE(angel->restart);
}

TEST_F(AngelTest, CloudsCloseFromOutsideTheScreenOntoTheirScatteredPlaces)
{
    StartLevel("angel.bin");
    ASSERT_EQ(angel->closed.size(), 54u);
    ASSERT_EQ(angel->open.size(), 54u);
    const Vector2 corners[] = {{-512, -300}, {512, -300}, {512, 300}, {-512, 300}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(angel->closed[50 + static_cast<size_t>(i)], corners[i]);
    for (size_t i = 0; i < angel->closed.size(); ++i) {
        const Vector2& c = angel->closed[i];
        const Vector2& o = angel->open[i];
        // An open place is the closed one pushed outward to 1024 units from the centre. Corner
        // (512, -300) has length 593.4, so it opens at about (883.5, -517.7), beyond the screen
        // edge.
        EXPECT_NEAR(o.Length(), 1024.0f, 1e-2f) << i;
        EXPECT_NEAR(o.x * c.y - o.y * c.x, 0.0f, 1e-2f * c.Length() * 1024.0f) << "same direction " << i;
        EXPECT_LE(std::fabs(c.x), 512.0f);
        EXPECT_LE(std::fabs(c.y), 300.0f);
    }
    angel->SetFlyAngel(Vector2(), true);
    Frame();
    ASSERT_EQ(angel->current.size(), 54u);
    const float t = angel->timer;
    // The timer blends the two places: 1 is fully open, 0 fully closed. One frame gives about
    // 0.975, with the cover at 0.025.
    EXPECT_NEAR(angel->current[0].x, angel->closed[0].x + (angel->open[0].x - angel->closed[0].x) * t, 1e-3f);
    EXPECT_NEAR(angel->cover, 1.0f - t, 1e-6f);
}

}  // namespace
