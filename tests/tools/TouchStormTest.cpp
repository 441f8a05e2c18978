/*
 * Generates random touch scripts from a seed and checks that they can be played. Each script goes
 * as text through TouchScript's parser, and the tests walk the parsed events in order, keeping
 * count of open touches and of trips to the background. Others compare where touches begin with
 * the table of button targets, and check that table and the accepted options on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/TouchScript.h"
#include "storm/TouchStorm.h"

namespace {

using Kind = TouchScript::Kind;

// A parse error marks the test as failed but does not stop it; the caller goes on with whatever
// script holds.
TouchScript Parsed(const std::string& text)
{
    TouchScript script;
    std::string error;
    EXPECT_TRUE(script.Parse(text, error)) << error;
    return script;
}

bool IsTouch(Kind kind)
{
    return kind == Kind::Began || kind == Kind::Moved || kind == Kind::Ended || kind == Kind::Cancelled;
}

TEST(TouchStormTest, ASeedMakesTheSameScriptAndAnotherSeedAnother)
{
    TouchStorm::Options options;
    options.seed = 7;
    const std::string first = TouchStorm(options).Script();
    EXPECT_EQ(TouchStorm(options).Script(), first);
    options.seed = 8;
    EXPECT_NE(TouchStorm(options).Script(), first);
}

TEST(TouchStormTest, TheScriptIsOneTheProgramPlaysWithEveryTouchClosedAndEveryTripAwayBack)
{
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        TouchStorm::Options options;
        options.seed = seed;
        // The run is long so that the rarer events counted below turn up for every seed.
        options.frames = 20000;
        TouchStorm storm(options);
        const TouchScript script = Parsed(storm.Script());
        int open = 0;
        bool away = false;
        long touches = 0;
        int twoAtOnce = 0, cancels = 0, outside = 0, backs = 0, trips = 0;
        for (const TouchScript::Event& e : script.Events()) {
            ASSERT_GE(e.frame, 0);
            ASSERT_LT(e.frame, options.frames);
            touches += IsTouch(e.kind);
            // A position exactly on the right or bottom edge, x equal to the width for example,
            // still counts as inside.
            if (IsTouch(e.kind))
                outside += e.x < 0 || e.y < 0 || e.x > options.width || e.y > options.height;
            switch (e.kind) {
            case Kind::Began:
                // Must come before the increment: it counts a touch that begins while another is
                // down. Two Began events in a row give 0, then 1.
                twoAtOnce += open > 0;
                ++open;
                break;
            case Kind::Ended:
            case Kind::Cancelled:
                cancels += e.kind == Kind::Cancelled;
                ASSERT_GT(open, 0) << "a touch ends that never began, frame " << e.frame;
                --open;
                break;
            case Kind::Background:
                // Trips may not nest: a second Background needs a Foreground in between.
                ASSERT_FALSE(away);
                away = true;
                ++trips;
                break;
            case Kind::Foreground:
                ASSERT_TRUE(away);
                away = false;
                break;
            case Kind::Back: ++backs; break;
            default: break;
            }
        }
        // Whatever began must also have ended or been cancelled by the last frame, or the script
        // would leave a finger down.
        EXPECT_EQ(open, 0);
        EXPECT_FALSE(away);
        EXPECT_EQ(touches, storm.TouchEvents());
        // These show that the storm does exercise the awkward cases: overlapping touches, cancels,
        // points off the window, Back and trips away.
        for (int count : {twoAtOnce, cancels, outside, backs, trips})
            EXPECT_GT(count, 0);
    }
}

TEST(TouchStormTest, MostTapsLandOnTheButtons)
{
    TouchStorm::Options options;
    options.frames = 20000;
    const TouchScript script = Parsed(TouchStorm(options).Script());
    // Targets are given in a space 600 units high, whatever the window's height in pixels.
    const float scale = static_cast<float>(options.height) / 600.0f;
    int began = 0;
    int onTarget = 0;
    for (const TouchScript::Event& e : script.Events()) {
        if (e.kind != Kind::Began)
            continue;
        ++began;
        for (const TouchStorm::Target& t : TouchStorm::Targets()) {
            // Target y runs upwards and touch y downwards, hence the flip. In a window 720 high
            // the scale is 1.2, so a target at y 500 is sought at 120, within 12.1 pixels; the
            // added 0.1 absorbs rounding.
            if (std::fabs(e.x - t.x * scale) <= 10.0f * scale + 0.1f &&
                std::fabs(e.y - (600.0f - t.y) * scale) <= 10.0f * scale + 0.1f) {
                ++onTarget;
                // Stops at the first match, so a tap near two neighbouring buttons counts once.
                break;
            }
        }
    }
    // More than half, strictly: 51 of 100 passes and 50 does not. A script without touches fails
    // too, as 0 is not above 0.
    EXPECT_GT(onTarget * 2, began) << onTarget << " of " << began;
}

TEST(TouchStormTest, EveryButtonLiesInsideTheWindow)
{
    for (const TouchStorm::Target& t : TouchStorm::Targets()) {
        SCOPED_TRACE(std::string(t.screen) + " " + t.name);
        EXPECT_GT(t.x, 0.0f);
        // 600 * 16 / 9, the width of a 16:9 window in target units.
        EXPECT_LT(t.x, 1066.67f);
        EXPECT_GT(t.y, 0.0f);
        EXPECT_LT(t.y, 600.0f);
    }
}

TEST(TouchStormTest, OnlySixteenByNineWindowsAndSomeFramesArePlayed)
{
    // 640x360 and 1280x720 are 16:9, 800x600 is not. One frame is enough, none is refused.
    const struct {
        int width, height;
        long frames;
        bool ok;
    } cases[] = {{640, 360, 100, true}, {1280, 720, 1, true}, {800, 600, 100, false}, {640, 360, 0, false}};
    for (const auto& c : cases) {
        TouchStorm::Options options;
        options.width = c.width;
        options.height = c.height;
        options.frames = c.frames;
        std::string error;
        EXPECT_EQ(TouchStorm::Check(options, error), c.ok) << c.width << "x" << c.height << " " << c.frames;
        // The error text must be filled exactly when the options are refused.
        EXPECT_EQ(error.empty(), c.ok);
    }
}

} // namespace
