// The enemies of the sample pack's levels: each in view of the start, and
// the walkers walking and turning there.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "enemies/BaseFragMovingAI.h"
#include "enemies/Worm.h"
#include "graphics/AniFiles.h"
#include "graphics/GraphicFile.h"
#include "support/HeroWorld.h"
#include "tools/LevelAssets.h"
#include "tools/Manifest.h"

namespace {

using SampleLevelsTest = HeroWorld;

// Gives the level's place in the list of names, which is the number LoadLevel takes. An unknown
// name is not reported here: it yields the length of the list, one past the last level.
int IndexOf(const std::string& level)
{
    const std::vector<std::string> names = LevelAssets::LevelNames();
    return static_cast<int>(std::find(names.begin(), names.end(), level) - names.begin());
}

TEST_F(SampleLevelsTest, EachEnemyLevelShowsItsEnemiesWalkingAndTurningNearTheStart)
{
    // Classes are compared as multisets, so a level listing Pump twice must show exactly two, and
    // an extra enemy fails as surely as a lacking one.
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
            // The cast passes over scenery and also enemies not built on this base, such as worms,
            // which have a test of their own below.
            auto* enemy = dynamic_cast<BaseFragMovingAI*>(object);
            // Further on a level meets enemies of its own.
            if (!enemy || enemy->GetAABB().max.x - hero->GetPos().x >= screen)
                continue;
            enemies.push_back(enemy);
            classes.insert(enemy->GetClassName());
        }
        EXPECT_EQ(classes, c.classes);
        // The game's total covers the whole level, including enemies beyond the first screen, so
        // it may be larger than the list.
        EXPECT_GE(game->enemies_total, static_cast<int>(c.classes.size()));
        std::map<BaseFragMovingAI*, float> start, lastSide;
        std::map<BaseFragMovingAI*, int> turns;
        for (BaseFragMovingAI* e : enemies)
            start[e] = e->GetPos().x;
        // Ten seconds of play, the time within which every walker has to turn.
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
            for (BaseFragMovingAI* e : enemies) {
                const float vx = e->GetVelocity().x;
                // An enemy that is almost standing has no side. Skipping it keeps a pause in the
                // middle of a turn from being read as a direction.
                if (std::fabs(vx) < 1.0f)
                    continue;
                const float side = vx > 0.0f ? 1.0f : -1.0f;
                // The count comes first because indexing the map would insert 0 for a new enemy,
                // and 0 differs from both sides, which would make its first step look like a turn.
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
            // An enemy that never turned has no entry, and the lookup then gives 0, which fails as
            // it should.
            EXPECT_GE(turns[e], 1);
        }
        // Drops this level before the next case loads its own.
        levels.reset();
    }
}

// The middle of an enemy's body: a chain's middle circle, or the enemy body.
Vector2 BodyCentre(GameObject* object)
{
    if (auto* worm = dynamic_cast<Worm*>(object))
        return worm->Centre();
    // The object must be a worm or derive from the moving enemy base, since the cast's result is
    // used unchecked. Callers pick objects by class name first.
    return dynamic_cast<BaseFragMovingAI*>(object)->GetAABB().GetCentre();
}

TEST_F(SampleLevelsTest, TheWormsFlyersAndSpidersOfTheirLevelsMoveInViewOfTheStart)
{
    const struct {
        const char* level;
        std::multiset<std::string> classes;
    } cases[] = {
        {"forest07.bin", {"Worm", "Worm", "Bee", "Frog"}},
        {"water03.bin", {"Crocodile", "Fish", "Fish"}},
        {"winter03.bin", {"Penguin"}},
        {"pesch07.bin", {"Rat", "Batman", "Spider", "Spider2"}},
    };
    const float screen = 1066.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LoadLevel(IndexOf(c.level));
        std::multiset<std::string> classes;
        std::map<GameObject*, Vector2> start;
        for (GameObject* object : game->GetAllObjects()) {
            const std::string name = object->GetClassName();
            // The name is tested first, so scenery never reaches BodyCentre. The camera box is
            // used here because it can be asked of any game object, worms included.
            if (!c.classes.count(name) || object->GetCameraBox().max.x - hero->GetPos().x >= screen)
                continue;
            classes.insert(name);
            start[object] = BodyCentre(object);
        }
        EXPECT_EQ(classes, c.classes);
        EXPECT_GE(game->enemies_total, static_cast<int>(c.classes.size()));
        std::map<GameObject*, float> travelled;
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
            // Fetched anew in each frame, as the list changes when an object is removed. The
            // stored pointer is compared with its entries and followed only once it is found among
            // them.
            const std::deque<GameObject*>& all = game->GetAllObjects();
            for (auto& s : start) {
                // One the hero happens to kill has moved before it goes.
                if (std::find(all.begin(), all.end(), s.first) == all.end())
                    continue;
                const float d = (BodyCentre(s.first) - s.second).Length();
                // The greatest distance so far is kept, not the last one, since a bat or frog that
                // loops back to its start would otherwise seem not to have moved.
                travelled[s.first] = std::max(travelled[s.first], d);
            }
        }
        for (const auto& s : start)
            EXPECT_GT(travelled[s.first], 10.0f) << s.first->GetClassName();
        // The level name is a plain C string, so it is wrapped to compare the text and not the
        // pointers. Only the last of these levels has a web, and exactly one.
        EXPECT_EQ(game->GetObjects("Web").size(), std::string(c.level) == "pesch07.bin" ? 1u : 0u);
        levels.reset();
    }
}

// An enemy swaps its standing picture for these frames while it plays, so each frame must have the
// size the manifest gives for the standing picture, or the enemy would seem to grow or shrink.
TEST_F(SampleLevelsTest, TurnsHidesDeathsAndSpikesShowFourFramesAtTheEnemysSize)
{
    const struct {
        const char* picture;
        std::vector<const char*> animations;
    } cases[] = {
        {"snail.tga", {"snail_turn.anm", "snail_hide.anm"}},
        {"tortoise.tga", {"tortoise_turn.anm", "tortoise_hide.anm"}},
        {"devil.tga", {"devil_rot.anm", "devil_head.anm", "devil_spike.anm"}},
        {"tarakan.tga", {"tarakan_turn.anm", "tarakan_death.anm"}},
        {"krab.tga", {"krab_rot.anm", "krab_hide.anm"}},
        {"druid.tga", {"druid_rotate.anm"}},
        {"winter_druid.tga", {"winter_druid_turn.anm"}},
        {"skileton.tga", {"skileton_turn.anm"}},
        {"mummy.tga", {"mummy_rot.anm", "mummy_go.anm"}},
        {"sheep.tga", {"sheep_turn.anm", "sheep_kecked.anm", "sheep_angry.anm"}},
        {"gnom.tga", {"gnom_rot.anm"}},
        {"pump.tga", {"pump_turn.anm"}},
        {"worm.tga", {"worm_turn.anm", "worm_death.anm"}},
        {"crocodile.tga", {"crocodile_turn.anm", "crocodile_dead.anm", "crocodile_acontusion.anm"}},
        {"pingwin.tga", {"pingwin_slide.anm", "pingwin_death.anm"}},
        {"rat_stand.tga", {"rat_turn.anm", "rat_death.anm"}},
        {"batman.tga", {"bat_turn.anm", "batman_fly.anm"}},
        {"bee.tga", {"bee_turn.anm", "bee_move.anm"}},
        {"frog.tga", {"frog_turn.anm", "frog_death.anm"}},
        {"fish.tga", {"fish_turn.anm"}},
        {"spider.tga", {"spider_move.anm", "spider_fall.anm"}},
    };
    for (const auto& c : cases) {
        const Manifest::PictureRow* record = Manifest::FindPicture(c.picture);
        // Stops the test here, because the sizes in the record are read for every frame below.
        ASSERT_NE(record, nullptr) << c.picture;
        for (const char* name : c.animations) {
            SCOPED_TRACE(name);
            AnimatedSprite::AniData data;
            ReadAniFile(name, data);
            // Four is the least allowed; a longer animation passes too.
            EXPECT_GE(data.frame_names.size(), 4u);
            for (const std::string& frame : data.frame_names) {
                // Starting from 0 makes a load that leaves the sizes untouched fail the comparison
                // instead of passing on the last frame's values.
                unsigned bpp = 0, width = 0, height = 0;
                // The loader hands over an array that the caller must free. Only the sizes matter
                // here, so the pixels are released at once.
                delete[] LoadGraphicFile(frame, &bpp, &width, &height);
                EXPECT_EQ(static_cast<int>(width), record->width) << frame;
                EXPECT_EQ(static_cast<int>(height), record->height) << frame;
            }
        }
    }
    // The run-time mummy's and druid's picture is the mummy's first walking frame.
    unsigned bpp = 0, width = 0, height = 0;
    // This frame is checked against a fixed height instead of a manifest row.
    delete[] LoadGraphicFile("mummy_go0001.tga", &bpp, &width, &height);
    EXPECT_EQ(height, 96u);
}

}  // namespace
