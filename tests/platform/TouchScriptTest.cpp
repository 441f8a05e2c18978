#include <gtest/gtest.h>

#include "platform/TouchScript.h"

namespace {

using Kind = TouchScript::Kind;

TEST(TouchScriptTest, ReadsEventsInFrameOrder)
{
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a tap, then the app goes away\n"
                             "12 ended 10.5 20\n"
                             "10 began 10 20\n"
                             "\n"
                             "11 moved 11 21\n"
                             "30 background\n"
                             "40 foreground\n"
                             "12 cancelled 0 0\n"
                             "50 back\n"
                             "60 close\n"
                             "70 resize 1000 750\n",
                             error))
        << error;
    ASSERT_EQ(script.Events().size(), 9u);
    EXPECT_EQ(script.Events()[0].kind, Kind::Began);
    std::vector<TouchScript::Event> twelve = script.EventsAt(12);
    ASSERT_EQ(twelve.size(), 2u);
    EXPECT_EQ(twelve[0].kind, Kind::Ended); // same frame keeps script order
    EXPECT_FLOAT_EQ(twelve[0].x, 10.5f);
    EXPECT_EQ(twelve[1].kind, Kind::Cancelled);
    EXPECT_EQ(script.EventsAt(30).at(0).kind, Kind::Background);
    EXPECT_EQ(script.EventsAt(50).at(0).kind, Kind::Back);
    EXPECT_EQ(script.EventsAt(60).at(0).kind, Kind::Close);
    const TouchScript::Event resize = script.EventsAt(70).at(0);
    EXPECT_EQ(resize.kind, Kind::Resize);
    EXPECT_FLOAT_EQ(resize.x, 1000.0f);
    EXPECT_FLOAT_EQ(resize.y, 750.0f);
    EXPECT_TRUE(script.EventsAt(13).empty());
}

TEST(TouchScriptTest, RejectsMalformedLinesWithTheirNumber)
{
    const char* bad[] = {
        "x began 1 2",       // frame is not a number
        "-1 began 1 2",      // negative frame
        "3 tapped 1 2",      // unknown event
        "3 began 1",         // point incomplete
        "3 background 1 2",  // background takes no point
        "3 back 1 2",        // nor does the back key
        "3 close now",       // nor the window's close
        "3 began 1 2 3",     // trailing field
        "3.5 began 1 2",     // fractional frame
        "3 resize 1000",     // a resize takes a width and a height
        "3 resize 0 750",    // of at least a pixel
        "3 resize 1000.5 750", // in whole pixels
    };
    for (const char* line : bad) {
        TouchScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(std::string("1 began 0 0\n") + line + "\n", error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(TouchScriptTest, MissingFileIsAnError)
{
    TouchScript script;
    std::string error;
    EXPECT_FALSE(script.Load("/nonexistent/touches.txt", error));
    EXPECT_NE(error.find("/nonexistent/touches.txt"), std::string::npos);
}

} // namespace
