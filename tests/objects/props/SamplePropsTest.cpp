/*
 * Loads three levels of the sample pack as they are and checks the props in them: how many of each
 * class there are, which picture and width they get in their world, and how they act when pesch05
 * is left to run. Objects are fetched from the game by class name and cast to their type, so the
 * name and the cast must agree. The last test runs whole frames and records extremes along the
 * way, because the motion it looks for is over before the run ends.
 */
#include <algorithm>
#include <string>

#include "objects/props/BigKamen.h"
#include "objects/props/Cep.h"
#include "objects/props/Club.h"
#include "objects/rides/DropPlatform.h"
#include "support/HeroWorld.h"
#include "tools/Manifest.h"
#include "world/Camera.h"

namespace {

using SamplePropsTest = HeroWorld;

// These are the indices LoadLevel takes. The first test ties them to file names, so a reordered
// level list shows up there.
constexpr int kPesch05 = 7;
constexpr int kEgipth05 = 14;
constexpr int kWinter07 = 21;

// The sample pack's levels place the props, and in pesch05 they act.
TEST_F(SamplePropsTest, TheSampleLevelsPlaceTheProps)
{
    const struct {
        int level;
        const char* file;
        const char* class_name;
        size_t count;
    } cases[] = {
        {kPesch05, "pesch05.bin", "BigKamen", 1},      {kPesch05, "pesch05.bin", "ShipStone", 1},
        {kPesch05, "pesch05.bin", "MovingBox", 2},     {kPesch05, "pesch05.bin", "DropLog", 1},
        {kPesch05, "pesch05.bin", "MovingCircleStone", 1}, {kPesch05, "pesch05.bin", "DropingBridge", 1},
        {kPesch05, "pesch05.bin", "DropPlatform", 1},  {kPesch05, "pesch05.bin", "Thorn", 2},
        {kPesch05, "pesch05.bin", "MostBalka", 1},     {kPesch05, "pesch05.bin", "MostBalka2", 1},
        {kPesch05, "pesch05.bin", "Cep", 1},           {kPesch05, "pesch05.bin", "Koluchka", 1},
        {kPesch05, "pesch05.bin", "Club", 1},          {kPesch05, "pesch05.bin", "DestrBox", 2},
        {kEgipth05, "egipth05.bin", "BigKamen", 1},    {kEgipth05, "egipth05.bin", "DropPlatform", 1},
        {kWinter07, "winter07.bin", "DropPlatform", 1},
    };
    // No level has this index, so the first row always loads. Rows of one level stand together and
    // share a single load.
    int loaded = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.class_name);
        if (loaded != c.level) {
            LoadLevel(c.level);
            loaded = c.level;
            // Stops at once on a wrong level, where the counts below would mean nothing.
            ASSERT_EQ(levels->GetCurLevelData().file_name, c.file);
        }
        EXPECT_EQ(game->GetObjects(c.class_name).size(), c.count);
    }
}

TEST_F(SamplePropsTest, ThePlatformShowsItsWorldsPictureAndEgipth05sBouldersAreNarrower)
{
    const struct {
        int level;
        const char* picture;
        float narrowing;
    } cases[] = {
        {kPesch05, "drop_platform.tga", 0.0f},
        {kEgipth05, "drop_platform_lava.tga", 5.0f},
        {kWinter07, "drop_platform_winter.tga", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        LoadLevel(c.level);
        // Calling front() relies on the level holding at least one platform.
        auto* platform = static_cast<DropPlatform*>(game->GetObjects("DropPlatform").front());
        EXPECT_EQ(platform->sprite.name, c.picture);
        // The body is 8 narrower than the picture, and each side loses the narrowing as well: 8 in
        // pesch05, 8 + 2 * 5 = 18 in egipth05. A level without boulders skips the loop.
        for (GameObject* object : game->GetObjects("BigKamen")) {
            auto* boulder = static_cast<BigKamen*>(object);
            EXPECT_NEAR(boulder->GetAABB().GetWidth(), boulder->GetSpriteBox().GetWidth() - 8.0f - 2.0f * c.narrowing,
                        0.5f);
        }
    }
}

// In view of the start the club smashes its box, the chain swings and the
// boulder, followed by the camera, rolls off its band onto the next box.
TEST_F(SamplePropsTest, InPesch05TheClubTheChainAndTheBoulderAct)
{
    LoadLevel(kPesch05);
    auto* chain = static_cast<Cep*>(game->GetObjects("Cep").front());
    auto* boulder = static_cast<BigKamen*>(game->GetObjects("BigKamen").front());
    const Vector2 ball = chain->GetBalls().front()->GetAABB().GetCentre();
    const Vector2 rock = boulder->GetAABB().GetCentre();
    bool followed = false;
    float lowest = ball.y;
    for (int f = 0; f < 300; ++f) {
        Frame();
        // Latched, because the camera has left the boulder again by the end of the run.
        followed = followed || boulder->IsFollowed();
        // Keeps the lowest point of the swing, since the ball rises again after it.
        lowest = std::min(lowest, chain->GetBalls().front()->GetAABB().GetCentre().y);
    }
    EXPECT_TRUE(game->GetObjects("DestrBox").empty());
    EXPECT_LT(lowest, ball.y - 100.0f);
    EXPECT_TRUE(followed);
    EXPECT_GT(boulder->GetAABB().GetCentre().x, rock.x + 200.0f);
    EXPECT_LT(boulder->GetAABB().GetCentre().y, rock.y - 100.0f);
    // The end trigger let the camera go back to the hero.
    EXPECT_FALSE(boulder->IsFollowed());
    EXPECT_EQ(Camera::Instance()->mode, Camera::kFollow);
}

}  // namespace
