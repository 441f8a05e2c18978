// Each boss arena played along its kept route, as the program plays it: in
// every frame of the fight the hero's body lies inside the camera's view
// and below the head-up display, the boss is beaten, and the level is
// reported finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "ArenaRoute.h"
#include "HeadUpDisplay.h"

namespace {

// How far the hero's body reaches up under the display (0 when clear, or
// when there is no hero or camera).
float HeroUnderTheDisplay()
{
    const Hero* hero = Hero::Instance();
    const Camera* camera = Camera::Instance();
    if (!hero || !camera || !Game::Instance())
        return 0.0f;
    const Box2 body = hero->GetAABB();
    const Box2 view = camera->GetBox();
    using namespace HeadUpDisplay;
    const float depth = body.max.x > view.max.x - kButtonsWidth ? kButtonsDepth : kBand;
    return std::max(0.0f, body.max.y - (view.max.y - depth));
}

struct Arena {
    const char* level;
    // Frames the route may take beyond its last touch.
    int tail;
    // Whether every height the route reaches stays clear of the display;
    // the arenas not yet shaped for it let a jump or a bounce reach it.
    bool clearOfDisplay;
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
    int outside = 0, firstOutside = -1, beaten = -1, fought = 0, under = 0, firstUnder = -1;
    float deepest = 0.0f;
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
        const float reach = boss && beaten < 0 ? HeroUnderTheDisplay() : 0.0f;
        if (reach > 0.0f) {
            ++under;
            firstUnder = firstUnder < 0 ? frame : firstUnder;
            deepest = std::max(deepest, reach);
        }
    }
    EXPECT_GT(fought, 0) << "no boss in " << name;
    EXPECT_EQ(outside, 0) << "the hero left the view first in frame " << firstOutside;
    if (arena.clearOfDisplay) {
        EXPECT_EQ(under, 0) << "the hero went under the display in " << under << " frames, first in frame " << firstUnder
                            << ", by up to " << deepest << " units";
    }
    EXPECT_GE(beaten, 0) << "the boss of " << name << " is not beaten";
    EXPECT_NE(Events().find("finish_level_"), std::string::npos) << Events();
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaRoutesTest,
                         ::testing::Values(Arena{"forest10", 120, true}, Arena{"pesch10", 120, true},
                                           Arena{"egipth10", 120, true}, Arena{"winter10", 120, true},
                                           Arena{"winter05", 120, true}, Arena{"helowin10", 120, true},
                                           Arena{"water10", 120, true}, Arena{"hell10", 120, true}),
                         [](const ::testing::TestParamInfo<Arena>& info) { return std::string(info.param.level); });

}  // namespace
