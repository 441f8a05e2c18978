/*
 * Checks the queue of on-screen messages: when each starts and ends, how one freezes the world,
 * and what is drawn where. Tests queue messages with ShowMessage and advance time with Frame,
 * which sets the delta time and then runs Update. Each message carries a phase that falls from 1
 * towards 0, and this one value decides its position, its removal and when the next may start.
 */
#include "world/Messager.h"

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "text/Lexicon.h"
#include "support/WorldServicesFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// An empty level: its world holds the message queue.
class MessagerTest : public WorldServicesFolder {
protected:
    void SetUp() override
    {
        WorldServicesFolder::SetUp();
        Load(std::vector<LevelWriter::Object>{});
        messages = Messager::Instance();
        ASSERT_NE(messages, nullptr);
    }

    void Frame()
    {
        GameEngine::SetDeltaTime(kDt);
        messages->Update();
    }

    // The texts queued, front first.
    std::vector<std::string> Queue() const
    {
        std::vector<std::string> texts;
        for (const Messager::CurCommand& m : messages->GetQueue())
            texts.push_back(m.text);
        return texts;
    }

    // Runs frames until the queue's front is no longer the text; answers the frame.
    int FrameItLeaves(const std::string& text, int limit = 1000)
    {
        // Counts from 1, and an emptied queue also ends the wait. The answer -1 means the text was
        // still in front after the last allowed frame.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (messages->GetQueue().empty() || messages->GetQueue().front().text != text)
                return frame;
        }
        return -1;
    }

    Messager* messages = nullptr;
};

TEST_F(MessagerTest, TheSecondMessageStartsHalfWayThroughTheFirst)
{
    // The arguments after the text are the freeze flag, the placement and the speed. At speed 1
    // the phase falls by kDt / 2, or 1/120 a frame, so a message lasts two seconds.
    messages->ShowMessage("LG", false, 0, 1.0f);
    messages->ShowMessage("Secret", false, 1, 1.0f);
    int secondStarted = 0;
    int frame = 0;
    while (Queue().size() == 2 && frame < 1000) {
        Frame();
        ++frame;
        // A waiting message stays at phase 1, so the first value below 1 marks its start. Testing
        // secondStarted first also keeps element 1 from being read once the first message has
        // left.
        if (!secondStarted && messages->GetQueue()[1].phase < 1.0f)
            secondStarted = frame;
    }
    // 120 steps of 1/120 use up the phase and one more frame removes the message, hence 121. The
    // second starts in the frame after the first has reached one half, hence 61.
    EXPECT_EQ(frame, 121);
    EXPECT_EQ(secondStarted, 61);
    EXPECT_EQ(Queue(), std::vector<std::string>{"Secret"});
    // The second runs for two seconds from its start in frame 61.
    EXPECT_EQ(FrameItLeaves("Secret"), 60);
    EXPECT_TRUE(messages->GetQueue().empty());
}

TEST_F(MessagerTest, TheThirdWaitsUntilTheFirstIsGoneAndTheSecondHalfWay)
{
    for (const char* text : {"GO", "TE", "Fly Bonus"})
        messages->ShowMessage(text, false, 1, 1.0f);
    int frame = 0;
    int thirdStarted = 0;
    while (!messages->GetQueue().empty() && frame < 1000) {
        Frame();
        ++frame;
        const auto& queue = messages->GetQueue();
        if (!thirdStarted && !queue.empty() && queue.back().text == "Fly Bonus" && queue.back().phase < 1.0f)
            thirdStarted = frame;
    }
    // The first leaves in frame 121, when the second is just past half way,
    // so the third starts in that frame and ends two seconds later.
    EXPECT_EQ(thirdStarted, 121);
    EXPECT_EQ(frame, 241);
}

TEST_F(MessagerTest, APhaseRunsOutThroughOneTinyStep)
{
    messages->ShowMessage("GO", false, 0, 4.0f);
    std::vector<float> phases;
    for (int i = 0; i < 32; ++i) {
        Frame();
        if (messages->GetQueue().empty())
            break;
        phases.push_back(messages->GetQueue().front().phase);
    }
    // At speed 4 the phase falls by 4 * kDt / 2 = 1/30 a frame. After 30 frames it is held at 1e-8
    // rather than 0, and frame 31 removes the message. The check on phases[28] shows that the tiny
    // value lasts a single frame.
    ASSERT_EQ(phases.size(), 30u);
    EXPECT_NEAR(phases[0], 1.0f - 2.0f * kDt, 1e-6);
    EXPECT_EQ(phases[29], 1e-8f);
    EXPECT_GT(phases[28], 1e-6f);
}

TEST_F(MessagerTest, AFreezingMessageFreezesTheWorldWhileItRuns)
{
    messages->ShowMessage("GO", true, 0, 1.0f);
    // Cleared before each frame, so a true value afterwards must come from that frame's Update.
    game->freeze = false;
    Frame();
    EXPECT_TRUE(game->freeze);
    messages->HideAll();
    game->freeze = false;
    Frame();
    EXPECT_FALSE(game->freeze);
    EXPECT_TRUE(messages->GetQueue().empty());
}

TEST_F(MessagerTest, CodesPickTheirTextAndFont)
{
    // Codes match whole and with their case: LGO and lg are not LG, so they fall through to their
    // own translated text in font 5. GO draws nothing, and its font and text go unchecked.
    const struct {
        const char* code;
        bool drawn;
        int font;
        std::string text;
    } cases[] = {
        {"LG", true, 1, TR("Lets Go!")}, {"TE", true, 1, TR("The End")},   {"GO", false, 0, ""},
        {"Secret", true, 5, TR("Secret")}, {"X", true, 5, TR("X")},        {"LGO", true, 5, TR("LGO")},
        {"lg", true, 5, TR("lg")},
    };
    for (const auto& c : cases) {
        int font = 0;
        std::string text;
        EXPECT_EQ(Messager::GetDrawnText(c.code, font, text), c.drawn) << c.code;
        if (!c.drawn)
            continue;
        EXPECT_EQ(font, c.font) << c.code;
        EXPECT_EQ(text, c.text) << c.code;
    }
}

TEST_F(MessagerTest, MessagesDropInStayAndLeaveUpward)
{
    const Vector2 screen = DXRenderSystem::screen_size;
    const float w = screen.x / 2.0f;
    // From phase 1 to 0.75 a message slides in, it rests until 0.25, then leaves the way it came.
    // The offset grows with the square of the distance: at 0.125 it is half way out, so 0.5 * 0.5
    // * 400 = 100 for placement 0 and 0.25 * 230 = 57.5 for placement 1. Other placements sit at
    // the origin.
    const struct {
        int placement;
        float phase;
        Vector2 at;
    } cases[] = {
        {0, 1.0f, Vector2(w, screen.y / 2.0f + 400.0f)},   {0, 0.875f, Vector2(w, screen.y / 2.0f + 100.0f)},
        {0, 0.75f, Vector2(w, screen.y / 2.0f)},           {0, 0.5f, Vector2(w, screen.y / 2.0f)},
        {0, 0.25f, Vector2(w, screen.y / 2.0f)},           {0, 0.125f, Vector2(w, screen.y / 2.0f + 100.0f)},
        {0, 0.0f, Vector2(w, screen.y / 2.0f + 400.0f)},   {1, 1.0f, Vector2(w, screen.y - 150.0f + 230.0f)},
        {1, 0.5f, Vector2(w, screen.y - 150.0f)},          {1, 0.125f, Vector2(w, screen.y - 150.0f + 57.5f)},
        {2, 0.5f, Vector2(0, 0)},                          {-1, 1.0f, Vector2(0, 0)},
    };
    for (const auto& c : cases) {
        const Vector2 at = Messager::GetPosition(Messager::CurCommand{"LG", false, c.placement, c.phase, 1.0f});
        EXPECT_NEAR(at.x, c.at.x, 1e-3) << c.placement << " " << c.phase;
        EXPECT_NEAR(at.y, c.at.y, 1e-3) << c.placement << " " << c.phase;
    }
}

TEST_F(MessagerTest, DrawingShowsTheQueueWithoutChangingIt)
{
    messages->ShowMessage("LG", false, 0, 1.0f);
    // GO has no text to draw, so Draw meets a shown and an undrawn message in one pass and must
    // keep both.
    messages->ShowMessage("GO", false, 1, 1.0f);
    Frame();
    messages->Draw();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"LG", "GO"}));
}

}  // namespace
