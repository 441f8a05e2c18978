/*
 * Runs a headless Shell for a fixed number of frames and checks what the escape key does with and
 * without an onBackKey hook. KeyApp pushes its key presses into SDL's queue while it launches, so
 * they are waiting when the first frame runs. The results land in counters that belong to the
 * tests and are changed by reference.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/Shell.h"
#include "platform/ShellApplication.h"
#include "platform/ShellScene.h"

namespace {

// Launches a view and queues the given key presses for the first frame.
class KeyApp : public ShellApplication {
public:
    KeyApp(Shell& shell, std::initializer_list<SDL_Keycode> keys) : shell_(shell), keys_(keys) {}

    void InitGLContextAttrs() override {}
    bool DidFinishLaunching() override
    {
        if (!shell_.CreateView("ShellKeyTest"))
            return false;
        for (SDL_Keycode key : keys_) {
            // Zeroing leaves the repeat field at 0, so this reads as a fresh press and not as an
            // auto-repeat.
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
        }
        return true;
    }
    void DidEnterBackground() override {}
    void WillEnterForeground() override {}

private:
    Shell& shell_;
    // A copy, because an initializer_list does not own its elements: the array behind
    // {SDLK_ESCAPE} is gone once the constructor call ends, before Run.
    std::vector<SDL_Keycode> keys_;
};

TEST(ShellKeyTest, EscapeIsTheBackKey)
{
    const struct {
        std::initializer_list<SDL_Keycode> keys;
        int backs;
    } cases[] = {
        {{SDLK_ESCAPE}, 1},
        {{SDLK_ESCAPE, SDLK_a, SDLK_ESCAPE}, 2},
        {{SDLK_SPACE}, 0},
    };
    for (const auto& c : cases) {
        ShellOptions options;
        options.headless = true;
        options.frames = 2;
        options.width = 64;
        options.height = 64;
        Shell shell(options);
        int backs = 0;
        shell.onBackKey = [&backs] { ++backs; };
        KeyApp app(shell, c.keys);
        ASSERT_TRUE(shell.Run(app)) << shell.error();
        EXPECT_EQ(backs, c.backs);
    }
}

// Counts the frames it is updated in.
class CountingScene : public ShellScene {
public:
    explicit CountingScene(int& updates) : updates_(updates) {}
    bool Init() override
    {
        if (!ShellScene::Init())
            return false;
        ScheduleUpdate();
        return true;
    }
    void Update(float) override { ++updates_; }

private:
    int& updates_;
};

TEST(ShellKeyTest, WithoutAHookEscapeDoesNothing)
{
    ShellOptions options;
    options.headless = true;
    options.frames = 5;
    Shell shell(options);
    int updates = 0;
    auto scene = std::make_unique<CountingScene>(updates);
    ASSERT_TRUE(scene->Init());
    // The shell takes the scene over here, which is why the count lives outside it and can be read
    // after the run.
    shell.RunScene(std::move(scene));
    KeyApp app(shell, {SDLK_ESCAPE});
    ASSERT_TRUE(shell.Run(app)) << shell.error();
    // Escape neither ended the run nor stopped its clock: every frame ran.
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(shell.IsClockRunning());
}

} // namespace
