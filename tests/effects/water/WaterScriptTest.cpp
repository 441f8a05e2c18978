/*
 * Drives a water script and a lava strip by hand against a hero, checking levels, speeds and waits
 * at exact frames. The fixture builds the water, the hero and, on request, a script whose raw
 * parameters are packed into a level record. RunTo then ticks the world and updates the script in
 * turn, so results can be read back from the water's offset and speed. The frame count lives in
 * the fixture, which makes the stages of one test add up.
 */
#include "effects/water/WaterUDScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "WaterFixture.h"
#include "effects/water/SplineLava.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"

namespace {

class WaterScriptTest : public WaterTest {
protected:
    // A flat water over (0, 0)-(480, 0), the hero standing in it, and a
    // script box over (50, -100)-(464, 364).
    void SetUp() override
    {
        WaterTest::SetUp();
        water = MakeWater({Vector2(0, 0), Vector2(480, 0)}, 200.0f);
        hero = Make<Hero>(Record("white.tga", {Vector2(0, 0)}));
        PlaceHero(Vector2(250, 100));
    }

    WaterUDScript* MakeScript(int32_t a, int32_t b, float waitA, float waitB, const std::string& tag = "",
                              const std::string& tag2 = "")
    {
        // The script's box ends 64 past the second point on both axes, so (400, 300) gives the far
        // corner (464, 364), while the first point is the near corner as it stands.
        LevelWriter::Object o = Record("water_ud_script.tga", {Vector2(50, -100), Vector2(400, 300)}, waitA, waitB, tag);
        // The two levels sit side by side as raw 32-bit integers, a in bytes 0 to 3 and b in bytes
        // 4 to 7.
        std::memcpy(o.record.param1, &a, 4);
        std::memcpy(o.record.param1 + 4, &b, 4);
        o.record.tag2 = tag2;
        return Make<WaterUDScript>(o);
    }

    void PlaceHero(const Vector2& centre)
    {
        hero->GetHeroPhysics()->MoveTo(centre);
        hero->GetHeroPhysics()->SetVelocity(Vector2(0.0f, 0.0f));
    }

    // Runs the script up to the frame, counted from 1.
    void RunTo(WaterUDScript& script, int frame)
    {
        // The target is absolute: RunTo 32 and then RunTo 64 runs 32 more frames, and a frame
        // already reached runs nothing.
        for (; frame_ < frame; ++frame_) {
            Tick();
            script.Update();
        }
    }

    SplineWater* water = nullptr;
    Hero* hero = nullptr;
    int frame_ = 0;
};

TEST_F(WaterScriptTest, TheLevelRisesWaitsAtTheTopAndSinksWhileTheHeroIsInTheBox)
{
    WaterUDScript* script = MakeScript(0, 200, 1.0f, 2.0f);
    EXPECT_EQ(script->GetCameraBox().max, Vector2(464, 364));
    EXPECT_EQ(script->GetCameraBox().min, Vector2(50, -100));
    // Frames of 1/32 s: 100 a second up, 2 s at the top, down, 1 s at the bottom.
    const struct {
        int frame;
        float offset;
        float speed;
    } rows[] = {
        {32, 100.0f, 100.0f},  {64, 200.0f, 100.0f},   {65, 200.0f, 0.0f},  {127, 200.0f, 0.0f},
        {128, 196.875f, -100.0f}, {191, 0.0f, -100.0f}, {222, 0.0f, 0.0f},  {223, 3.125f, 100.0f},
    };
    // At 100 a second a frame moves the level by 3.125, so 200 takes 64 frames. Frame 128 is the
    // first one down, giving 196.875, and frame 191 the 64th, giving 0.
    for (const auto& r : rows) {
        RunTo(*script, r.frame);
        EXPECT_FLOAT_EQ(water->level_offset, r.offset) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(water->level_speed, r.speed) << "frame " << r.frame;
    }
    EXPECT_FLOAT_EQ(water->GetUpY(), 64.0f + 3.125f);
}

TEST_F(WaterScriptTest, TheLevelHoldsWhileTheHeroIsAway)
{
    WaterUDScript* script = MakeScript(0, 200, 1.0f, 2.0f);
    RunTo(*script, 32);
    // x 1500 is far beyond the box's right edge at 464. Frames 33 to 64 therefore add nothing, and
    // frames 65 to 96 bring the missing 100.
    PlaceHero(Vector2(1500, 100));
    RunTo(*script, 64);
    EXPECT_FLOAT_EQ(water->level_offset, 100.0f);
    EXPECT_FLOAT_EQ(water->level_speed, 0.0f);
    PlaceHero(Vector2(250, 100));
    RunTo(*script, 96);
    EXPECT_FLOAT_EQ(water->level_offset, 200.0f);
}

TEST_F(WaterScriptTest, SpeedTagsAndTheUpTagSetTheMotion)
{
    const struct {
        const char* tag;
        const char* tag2;
        float speed;
        float wait_b;
    } rows[] = {
        {"", "", 100.0f, 2.0f},
        {"Speed300 Speed50", "", 300.0f, 2.0f},  // the later in the list wins
        {"Speed90 Speed120", "Up", 90.0f, 1.0f},
    };
    // In both rows with two speeds the one written first in the string is kept, 300 over 50 and 90
    // over 120, so neither the larger nor the smaller number decides.
    for (const auto& r : rows) {
        WaterUDScript* script = MakeScript(0, 200, 1.0f, 2.0f, r.tag, r.tag2);
        EXPECT_FLOAT_EQ(script->speed, r.speed) << r.tag;
        EXPECT_FLOAT_EQ(script->wait_b, r.wait_b) << r.tag2;
    }
}

// The revival winds the level back from wherever the first revival update
// finds it, whatever progress that update brings.
TEST_F(WaterScriptTest, RevivalWindsTheLevelBackFromWhereItStarted)
{
    WaterUDScript* script = MakeScript(0, 200, 1.0f, 2.0f);
    RunTo(*script, 48);
    ASSERT_FLOAT_EQ(script->current_level, 150.0f);
    const struct {
        float t;
        float level;
    } rows[] = {{0.9f, 135.0f}, {0.5f, 75.0f}, {0.0f, 0.0f}};
    // Each level is t times the 150 found at the start, not t times the last level: 0.5 gives 75,
    // where compounding from 135 would give 67.5.
    for (const auto& r : rows) {
        script->UpdateRestore(r.t);
        EXPECT_FLOAT_EQ(script->current_level, r.level) << r.t;
    }
    script->FinishRestore();
    EXPECT_FLOAT_EQ(script->target_level, 200.0f);
    EXPECT_FLOAT_EQ(script->wait_b, 2.0f);
    // A second revival starts from its own level.
    RunTo(*script, 64);
    // The 16 frames since the first revival raised the level from 0 to 50, and half of that is 25.
    // A start kept from the first revival would give 75.
    script->UpdateRestore(0.5f);
    EXPECT_FLOAT_EQ(script->current_level, 25.0f);
}

TEST_F(WaterScriptTest, LavaHoldsTheHeroStillOnceItsFeetSinkIn)
{
    DestroyObjects();
    SplineLava* lava = Make<SplineLava>(Record("lava0_128.tga", {Vector2(0, 0), Vector2(480, 0)}, 200.0f));
    hero = Make<Hero>(Record("white.tga", {Vector2(0, 0)}));
    const struct {
        float centre_y;
        bool burns;
    } rows[] = {{100.0f, false}, {25.0f, true}};
    // The row that must not burn comes first, since a hero killed by the other would still be
    // dead.
    for (const auto& r : rows) {
        PlaceHero(Vector2(250, r.centre_y));
        // PlaceHero leaves the hero at rest, so he needs a speed of his own here, or the
        // comparison with zero would hold in both rows.
        hero->GetHeroPhysics()->SetVelocity(Vector2(100, 100));
        lava->Update();
        EXPECT_EQ(hero->GetHeroPhysics()->GetVelocity() == Vector2(0, 0), r.burns) << r.centre_y;
        EXPECT_EQ(hero->IsDead(), r.burns) << r.centre_y;
    }
}

}  // namespace
