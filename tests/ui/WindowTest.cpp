/*
 * Pins down what windows do with their controls and how flying windows move. Probe controls write
 * each call into one log shared by the test, which shows both what a window called and in which
 * order. Flyer counts the callbacks at the ends of its flights. Time advances only through the
 * Update and Draw calls made here, at the fixture's 0.05 seconds each, so progress can be checked
 * step by step.
 */
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "support/VectorNear.h"
#include "ui/FlyWindow.h"
#include "ui/controls/Button.h"
#include "ui/controls/Control.h"

namespace {

// A control that keeps what reached it and takes the focus as told.
class Probe : public Control {
public:
    // The log is kept by reference and must outlive the probe; the fixture's member does, as the
    // windows are locals of the test bodies.
    Probe(bool focusable_, std::vector<std::string>& log_) : Control(Vector2()), focusable(focusable_), log(log_) {}

    void OnTouchBeg(const Vector2& p) override { log.push_back("touch " + std::to_string(int(p.x))); }
    bool isFocus() const override { return focused; }
    bool canFocus() const override { return focusable; }
    void setFocus() override
    {
        log.push_back("set");
        // A probe that cannot take the focus logs the offer but stays unfocused.
        focused = canFocus();
    }
    void unsetFocus() override
    {
        log.push_back("unset");
        focused = false;
    }

    bool focusable;
    std::vector<std::string>& log;
};

class NamedWindow : public Window {
public:
    explicit NamedWindow(std::string name_) : name(std::move(name_)) {}
    std::string GetClassName() const override { return name; }
    std::string name;
};

// A window that flies, counting its ends.
class Flyer : public FlyWindow {
public:
    std::string GetClassName() const override { return "Flyer"; }
    void OnEndBeginFly() override { ++begins; }
    void OnEndEndFly() override { ++ends; }
    int begins = 0;
    int ends = 0;
};

class WindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeMenu();
    }

    Probe* AddProbe(Window& window, bool focusable)
    {
        Probe* probe = new Probe(focusable, log);
        window.AddControl(probe);
        return probe;
    }

    std::vector<std::string> log;
};

TEST_F(WindowTest, TouchesReachEveryControlInOrder)
{
    NamedWindow window("W");
    AddProbe(window, true);
    AddProbe(window, false);
    // Neither the touch's place nor the ability to take the focus matters: the window passes the
    // touch to both controls and leaves it to them to judge.
    window.OnTouchBeg(Vector2(7, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"touch 7", "touch 7"}));
}

TEST_F(WindowTest, TheFocusCyclesOverTheControlsThatCanTakeIt)
{
    NamedWindow empty("W");
    EXPECT_FALSE(empty.OnRD());
    EXPECT_FALSE(empty.OnLU());

    NamedWindow window("W");
    Probe* a = AddProbe(window, true);
    AddProbe(window, false);
    Probe* c = AddProbe(window, true);
    EXPECT_FALSE(window.OnRD());  // nothing has the focus yet
    a->focused = true;
    // Passes over the middle control, which refuses the focus, and lands on the third.
    EXPECT_TRUE(window.OnRD());
    EXPECT_TRUE(c->focused);
    EXPECT_FALSE(a->focused);
    EXPECT_TRUE(window.OnRD());  // round again
    EXPECT_TRUE(a->focused);
    EXPECT_TRUE(window.OnLU());
    EXPECT_TRUE(c->focused);

    NamedWindow single("W");
    Probe* only = AddProbe(single, true);
    only->focused = true;
    log.clear();
    // The search comes round to the control it started from. The focus is taken away and given
    // back, and the answer is false because it has not moved.
    EXPECT_FALSE(single.OnRD());
    EXPECT_EQ(log, (std::vector<std::string>{"unset", "set"}));
    EXPECT_TRUE(only->focused);

    NamedWindow stuck("W");
    Probe* held = AddProbe(stuck, false);
    AddProbe(stuck, false);
    held->focused = true;
    // Had the window unset the held control, the probe's setFocus could not have restored the
    // focus. That it is still focused shows that the window left it alone.
    EXPECT_TRUE(stuck.OnLU());
    EXPECT_TRUE(held->focused);
}

TEST_F(WindowTest, AWindowFadesInWhileOnTopAndOutWhileCovered)
{
    Window* title = menu->GetWindow("MainWindow");
    title->Draw(Vector2());
    // Alpha changes by 3 a second, 0.15 a draw. Eleven draws would make 1.65, so the exact 1 below
    // shows the cap; once covered, one draw takes it to 0.85.
    EXPECT_FLOAT_EQ(title->alpha, 0.15f);
    for (int i = 0; i < 10; ++i)
        title->Draw(Vector2());
    EXPECT_EQ(title->alpha, 1.0f);
    menu->ShowWindow("ShopWindow");
    title->Draw(Vector2());
    EXPECT_FLOAT_EQ(title->alpha, 0.85f);
}

TEST_F(WindowTest, TheOffsetPlacesEveryControlFromItsBase)
{
    NamedWindow window("W");
    Button* button = new Button(Vector2(100, 100), "button_back.png", "", Vector2(0, 0));
    window.AddControl(button);
    // The place is worked out as base plus offset, 100 + 50 = 150, and the base stays put, so
    // later offsets do not add up. The hit box has to move along or touches would miss the drawn
    // button.
    window.SetOfs(Vector2(0, 50));
    EXPECT_EQ(window.ofs, Vector2(0, 50));
    EXPECT_EQ(button->pos, Vector2(100, 150));
    EXPECT_EQ(button->basePos, Vector2(100, 100));
    EXPECT_EQ(button->hitBox.GetCentre(), Vector2(100, 150));
}

TEST_F(WindowTest, AFlightInTakesTenUpdatesAndEndsInTheEleventh)
{
    Flyer window;
    // Until its first flight a window is parked far off the screen.
    EXPECT_EQ(window.GetCurPos(), Vector2(999990, 0));
    EXPECT_EQ(window.ofs, Vector2(0, 10000));
    window.BeginFly(Vector2(0, 900));
    EXPECT_FALSE(window.IsActive());
    for (int i = 1; i <= 9; ++i) {
        window.Update();
        // Each update covers a tenth of the way: after three, 900 - 270 = 630 is left.
        EXPECT_NEAR(window.ofs.y, 900.0f - 90.0f * i, 1e-3) << i;
        EXPECT_EQ(window.begins, 0);
    }
    window.Update();
    // Ten float steps may leave a tiny rest instead of exactly 0, so the end is told, and the
    // offset set to exactly 0, only in the next update.
    EXPECT_LE(window.flyProgress, 1e-6f);
    EXPECT_NEAR(window.ofs.y, 0.0f, 1e-3);
    EXPECT_EQ(window.begins, 0);
    window.Update();
    EXPECT_EQ(window.flyProgress, 0.0f);
    EXPECT_EQ(window.ofs, Vector2(0, 0));
    EXPECT_EQ(window.begins, 1);
    EXPECT_TRUE(window.IsActive());
    window.Update();
    EXPECT_EQ(window.begins, 1);
}

TEST_F(WindowTest, AFlightOutBeforeTheFlightInEndedTellsBothEndsInTurn)
{
    Flyer window;
    window.OnBackButton();  // parked: nothing
    EXPECT_EQ(window.flyProgress, 0.0f);
    window.BeginFly(Vector2(0, 900));
    window.Update();
    window.OnBackButton();  // flying: nothing
    EXPECT_FALSE(window.flyingOut);
    // Turns the window round after one update of its way in, while the end of that flight has not
    // been told yet.
    window.EndFly(Vector2(0, 900));
    for (int i = 0; i < 11; ++i)
        window.Update();
    EXPECT_EQ(window.ends, 1);
    EXPECT_EQ(window.begins, 0);
    ExpectNear(window.GetCurPos(), Vector2(0, 900));
    // The way in is reported late, one update after the way out, so OnEndBeginFly can arrive when
    // the window is already gone; it does not make the window active.
    window.Update();
    EXPECT_EQ(window.begins, 1);
    EXPECT_FALSE(window.IsActive());
}

TEST_F(WindowTest, TheBackKeyFliesASettledWindowOutUpward)
{
    Flyer window;
    window.BeginFly(Vector2(0, 900));
    // Taken after BeginFly so that only the back key's sound is counted. The sound manager keeps
    // just a few recent sounds, so the comparison needs room left in that list.
    const size_t played = SoundsPlayed();
    for (int i = 0; i < 11; ++i)
        window.Update();
    ASSERT_TRUE(window.IsActive());
    window.OnBackButton();
    EXPECT_TRUE(window.flyingOut);
    EXPECT_EQ(window.flyTo, Vector2(0, 900));
    EXPECT_EQ(SoundsPlayed(), played + 1);  // "WindowFly"
    EXPECT_EQ(sounds->GetRecentSounds().front(), sounds->GetSoundFileName("WindowFly"));
}

} // namespace
