/*
 * Checks in which frame a touch reaches a scene's listener, above all that a release arriving in
 * the same frame as its press is held until the next one. RunShell runs a headless shell for six
 * frames and returns the record of kinds and frame numbers. Input comes either from mouse events
 * that TouchApp queues at launch or from a touch script whose lines give a frame, a kind and a
 * position.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Shell.h"
#include "platform/ShellApplication.h"
#include "platform/ShellScene.h"
#include "support/TempDir.h"

namespace {

// One touch event as the scene's listener saw it: its kind and the frame.
struct Seen {
    char kind; // 'b' began, 'm' moved, 'e' ended
    long frame;
    // Lets EXPECT_EQ compare whole vectors, so the order of the events counts as well as their
    // frames.
    bool operator==(const Seen& o) const { return kind == o.kind && frame == o.frame; }
};

// Makes a failed comparison readable: a touch begun in frame 0 prints as b@0.
std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << s.kind << "@" << s.frame;
}

// Launches a view with a scene whose listener records every touch and
// queues the given mouse events (button down 'd', motion 'm', up 'u') for the
// first frame.
class TouchApp : public ShellApplication {
public:
    TouchApp(Shell& shell, std::string mouse, std::vector<Seen>& seen) : shell_(shell), mouse_(std::move(mouse)), seen_(seen) {}

    void InitGLContextAttrs() override {}
    bool DidFinishLaunching() override
    {
        if (!shell_.CreateView("ShellTouchTest"))
            return false;
        auto listener = std::make_unique<ShellTouchListener>();
        // The callbacks keep this, so the app has to outlive the shell's run, as it does in
        // RunShell.
        listener->onTouchBegan = [this](const ShellTouch*) { return Record('b'); };
        listener->onTouchMoved = [this](const ShellTouch*) { Record('m'); };
        listener->onTouchEnded = [this](const ShellTouch*) { Record('e'); };
        auto scene = std::make_unique<ShellScene>();
        scene->SetTouchListener(std::move(listener));
        shell_.RunScene(std::move(scene));
        for (char c : mouse_)
            PushMouse(c);
        return true;
    }
    void DidEnterBackground() override {}
    void WillEnterForeground() override {}

private:
    bool Record(char kind)
    {
        // Takes the frame number at delivery, not at queueing, which is what makes a held release
        // visible.
        seen_.push_back(Seen{kind, shell_.GetFrameNumber()});
        return true;
    }

    static void PushMouse(char c)
    {
        SDL_Event e{};
        if (c == 'm') {
            e.type = SDL_MOUSEMOTION;
            // Marks the left button as held, so the motion is a drag and not a hover.
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = 12;
            e.motion.y = 20;
        } else {
            e.type = c == 'd' ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 10;
            e.button.y = 20;
        }
        SDL_PushEvent(&e);
    }

    Shell& shell_;
    std::string mouse_;
    std::vector<Seen>& seen_;
};

std::vector<Seen> RunShell(const std::string& mouse, const std::string& script)
{
    TempDir dir;
    ShellOptions options;
    options.headless = true;
    options.frames = 6;
    options.width = 64;
    options.height = 64;
    if (!script.empty()) {
        // The unnamed stream closes at the end of the statement, so the script is complete before
        // the shell is made.
        std::ofstream(dir / "touches.txt") << script;
        options.touchScript = dir / "touches.txt";
    }
    Shell shell(options);
    std::vector<Seen> seen;
    TouchApp app(shell, mouse, seen);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // one.
    EXPECT_TRUE(shell.Run(app)) << shell.error();
    return seen;
}

TEST(ShellTouchTest, AReleaseInItsPresssFrameWaitsForTheNextFrame)
{
    // For "dudu" the first press goes out in frame 0 and its release waits for frame 1. The second
    // press stays behind that release, so it also goes out in frame 1, and its own release waits
    // for frame 2.
    const struct {
        const char* name;
        std::string mouse;
        std::string script;
        std::vector<Seen> seen;
    } cases[] = {
        {"a quick click", "du", "", {{'b', 0}, {'e', 1}}},
        {"a double click in one frame", "dudu", "", {{'b', 0}, {'e', 1}, {'b', 1}, {'e', 2}}},
        {"a move before the release goes at once", "dmu", "", {{'b', 0}, {'m', 0}, {'e', 1}}},
        {"a script's pair in one frame", "", "0 began 10 20\n0 ended 10 20\n", {{'b', 0}, {'e', 1}}},
        {"a touch after the held release keeps its order", "",
         "1 began 10 20\n1 ended 10 20\n1 began 30 20\n2 moved 31 20\n2 ended 31 20\n",
         {{'b', 1}, {'e', 2}, {'b', 2}, {'m', 2}, {'e', 3}}},
        {"a release in a later frame is not held", "", "0 began 10 20\n2 ended 10 20\n", {{'b', 0}, {'e', 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunShell(c.mouse, c.script), c.seen);
    }
}

TEST(ShellTouchTest, ACancelledTouchLosesItsHeldRelease)
{
    // Without the cancel, the held release would follow as e@1. The listener has no callback for a
    // cancelled touch, so the press is the sole entry.
    EXPECT_EQ(RunShell("", "0 began 10 20\n0 ended 10 20\n0 cancelled 10 20\n"), (std::vector<Seen>{{'b', 0}}));
}

} // namespace
