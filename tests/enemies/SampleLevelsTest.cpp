// The enemies of the sample pack's levels: each in view of the start, and
// the walkers walking and turning there.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "enemies/BaseFragMovingAI.h"
#include "support/HeroWorld.h"
#include "tools/LevelAssets.h"

namespace {

using SampleLevelsTest = HeroWorld;

int IndexOf(const std::string& level)
{
    const std::vector<std::string> names = LevelAssets::LevelNames();
    return static_cast<int>(std::find(names.begin(), names.end(), level) - names.begin());
}

TEST_F(SampleLevelsTest, EachEnemyLevelShowsItsEnemiesWalkingAndTurningNearTheStart)
{
    const struct {
        const char* level;
        std::multiset<std::string> classes;
        // Those that hop or fly and need not turn within ten seconds.
        std::set<std::string> steady;
    } cases[] = {
        {"forest04.bin",
         {"TestMovingFrag", "TestFlyingFrag", "Snail", "Tortoise", "Druid", "Pump", "Pump"},
         {"TestFlyingFrag", "Pump"}},
        {"pesch01.bin", {"Gnom", "Gnom", "Skeleton", "Tarakan"}, {}},
        {"egipth02.bin", {"Mummy", "Devil"}, {}},
        {"winter02.bin", {"WinterDruid", "Ship"}, {}},
        {"water02.bin", {"Crab"}, {}},
    };
    // The virtual screen is 800 wide, widened up to 16:9.
    const float screen = 1066.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LoadLevel(IndexOf(c.level));
        std::vector<BaseFragMovingAI*> enemies;
        std::multiset<std::string> classes;
        for (GameObject* object : game->GetAllObjects()) {
            if (auto* enemy = dynamic_cast<BaseFragMovingAI*>(object)) {
                enemies.push_back(enemy);
                classes.insert(enemy->GetClassName());
                EXPECT_LT(enemy->GetAABB().max.x - hero->GetPos().x, screen) << enemy->GetClassName();
            }
        }
        EXPECT_EQ(classes, c.classes);
        EXPECT_EQ(game->enemies_total, static_cast<int>(c.classes.size()));
        std::map<BaseFragMovingAI*, float> start, lastSide;
        std::map<BaseFragMovingAI*, int> turns;
        for (BaseFragMovingAI* e : enemies)
            start[e] = e->GetPos().x;
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
            for (BaseFragMovingAI* e : enemies) {
                const float vx = e->GetVelocity().x;
                if (std::fabs(vx) < 1.0f)
                    continue;
                const float side = vx > 0.0f ? 1.0f : -1.0f;
                if (lastSide.count(e) && lastSide[e] != side)
                    ++turns[e];
                lastSide[e] = side;
            }
        }
        for (BaseFragMovingAI* e : enemies) {
            SCOPED_TRACE(e->GetClassName());
            EXPECT_TRUE(e->alive);
            if (c.steady.count(e->GetClassName()))
                continue;
            EXPECT_GE(turns[e], 1);
        }
        levels.reset();
    }
}

}  // namespace
