// Each boss arena played along its kept route, as the program plays it: in
// every frame of the fight the hero's body lies inside the camera's view,
// the boss is beaten, and the level is reported finished.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ArenaRoute.h"

namespace {

struct Arena {
    const char* level;
    // Frames the route may take beyond its last touch.
    int tail;
};

class ArenaRoutesTest : public ArenaRoute, public ::testing::WithParamInterface<Arena> {
protected:
    std::string Events() const
    {
        std::ifstream in(data / "events.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(ArenaRoutesTest, TheHeroStaysInViewUntilTheBossIsBeaten)
{
    const Arena arena = GetParam();
    const std::string name = arena.level;
    TouchScript script;
    std::string error;
    ASSERT_TRUE(script.Load(std::string(TOBB_SOURCE_DIR "/scripts/routes/") + name + ".txt", error)) << error;
    ASSERT_FALSE(script.Events().empty());
    Enter(name + ".bin");
    const int end = static_cast<int>(script.Events().back().frame) + arena.tail;
    int outside = 0, firstOutside = -1, beaten = -1, fought = 0;
    while (frame < end) {
        Play(script);
        const Boss* boss = RunningBoss();
        fought += boss ? 1 : 0;
        if (boss && boss->lives <= 0 && beaten < 0)
            beaten = frame;
        if (!HeroInView()) {
            ++outside;
            firstOutside = firstOutside < 0 ? frame : firstOutside;
        }
    }
    EXPECT_GT(fought, 0) << "no boss in " << name;
    EXPECT_EQ(outside, 0) << "the hero left the view first in frame " << firstOutside;
    EXPECT_GE(beaten, 0) << "the boss of " << name << " is not beaten";
    EXPECT_NE(Events().find("finish_level_"), std::string::npos) << Events();
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaRoutesTest,
                         ::testing::Values(Arena{"forest10", 120}, Arena{"pesch10", 120}, Arena{"egipth10", 120},
                                           Arena{"winter10", 120}, Arena{"winter05", 120}, Arena{"helowin10", 120},
                                           Arena{"water10", 120}, Arena{"hell10", 120}),
                         [](const ::testing::TestParamInfo<Arena>& info) { return std::string(info.param.level); });

}  // namespace
