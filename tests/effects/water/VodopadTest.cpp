/*
 * Tests the waterfall Vodopad: the band of falling texture, the foam where it meets water, and the
 * choice between water and lava pictures. The band is built when the level-loaded event is raised
 * and takes its lower edge from the SplineWater under the fall, or from the bottom of the fall box
 * if there is none. Tests therefore make the water first, then the fall, then raise the event.
 * Foam is driven by Update, with the step set before each call.
 */
#include "effects/water/Vodopad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/decoration/DecorationFixture.h"
#include "app/engine/GameEngine.h"
#include "effects/water/SplineWater.h"

namespace {

// A waterfall keeps at most 15 foam puffs.
constexpr size_t kFoamLimit = 15;

// The fall box is (400, 100)-(628, 428): the frames plus the 128 x 128 band picture.
const Vector2 kLow(400, 100);
const Vector2 kHigh(500, 300);
const Vector2 kBoxMax(628, 428);

class VodopadTest : public DecorationWorld {
protected:
    // Key and picture are separate because they choose different things: the key the band, the
    // picture the foam. The frame points are given upper corner first, so the fall has to sort
    // them into its box.
    Vodopad* Fall(const std::string& key = "Vodopad.tgi", const std::string& picture = "Vodopad.tgi")
    {
        LevelWriter::Object o = Placed(key, {kHigh, kLow}, -1);
        o.record.picture = picture;
        return Make<Vodopad>(o);
    }

    // The water runs from 0 to past 1200, so it spans the whole width of the fall, 400 to 628.
    SplineWater* Water(float y)
    {
        LevelWriter::Object o = Placed("water0_128.tga", {Vector2(0, y), Vector2(1200, y)}, 2);
        return Make<SplineWater>(o);
    }

    void LevelLoaded() { game->level_loaded.Raise(); }

    // Sets only the step; the fall moves when the test calls its Update.
    static void Step(float dt) { GameEngine::SetDeltaTime(dt); }
};

TEST_F(VodopadTest, WithoutWaterTheBandEndsOnTheBoxBottomAndNoFoamAppears)
{
    Vodopad* fall = Fall();
    EXPECT_EQ(fall->fall_min, kLow);
    EXPECT_EQ(fall->fall_max, kBoxMax);
    EXPECT_EQ(fall->GetCameraBox().min, kLow - Vector2(128, 128));
    EXPECT_EQ(fall->GetCameraBox().max, kBoxMax + Vector2(128, 128));
    EXPECT_TRUE(fall->no_stencil);
    LevelLoaded();
    const float w = kBoxMax.x - kLow.x;
    // Without water the band has four columns at 0, 0.33, 0.66 and 1 of the width of 228: x = 400,
    // 475.24, 550.48 and 628. The texture still uses exact thirds.
    const float xs[] = {kLow.x, kLow.x + 0.33f * w, kLow.x + 0.66f * w, kBoxMax.x};
    ASSERT_EQ(fall->band_xyz.size(), 24u);
    for (int i = 0; i < 4; ++i) {
        const float u = static_cast<float>(i) / 3.0f;
        // Each column holds two vertices of three floats, the lower one first, so four columns
        // make 24 floats.
        EXPECT_EQ(std::vector<float>(fall->band_xyz.begin() + 6 * i, fall->band_xyz.begin() + 6 * i + 6),
                  (std::vector<float>{xs[i], kLow.y, 0, xs[i], kBoxMax.y, 0}));
        EXPECT_EQ(std::vector<float>(fall->band_uv_a.begin() + 4 * i, fall->band_uv_a.begin() + 4 * i + 4),
                  (std::vector<float>{u, 0, u, 1}));
        // The second set of coordinates mirrors the first from left to right.
        EXPECT_EQ(std::vector<float>(fall->band_uv_b.begin() + 4 * i, fall->band_uv_b.begin() + 4 * i + 4),
                  (std::vector<float>{1 - u, 0, 1 - u, 1}));
    }
    // Forty steps make 2 s, time for many puffs if there were water under the fall.
    for (int i = 0; i < 40; ++i) {
        Step(0.05f);
        fall->Update();
    }
    EXPECT_TRUE(fall->foam.empty());
}

TEST_F(VodopadTest, TheBandFollowsTheWaterUnderTheFall)
{
    Water(250);
    Vodopad* fall = Fall();
    LevelLoaded();
    std::vector<Vector2> surface;
    // The expected lower edge comes from the same query over the fall's x range, so both lists
    // have one entry per surface point.
    ASSERT_TRUE(SplineWater::GetPoints(kLow.x, kBoxMax.x, surface));
    ASSERT_EQ(fall->band_xyz.size(), 6 * surface.size());
    fall->Draw();
    for (size_t i = 0; i < surface.size(); ++i) {
        EXPECT_EQ(fall->band_xyz[6 * i], surface[i].x);
        EXPECT_EQ(fall->band_xyz[6 * i + 1], surface[i].y);
        // Offset 4 is the y of the upper vertex; it stays at the top of the box while the lower
        // one follows the water.
        EXPECT_EQ(fall->band_xyz[6 * i + 4], kBoxMax.y);
    }
}

TEST_F(VodopadTest, FoamAppearsOnTheWaterAboutTenTimesASecondAndFadesWithinOne)
{
    Water(250);
    Vodopad* fall = Fall();
    LevelLoaded();
    std::deque<Line2> lines;
    SplineWater::GetLines(kLow.x, kBoxMax.x, lines);
    ASSERT_FALSE(lines.empty());
    // The timer falls by 0.5 an update and wraps below 0: the third update spawns.
    for (int i = 0; i < 2; ++i) {
        Step(0.05f);
        fall->Update();
    }
    EXPECT_TRUE(fall->foam.empty());
    Step(0.05f);
    fall->Update();
    ASSERT_EQ(fall->foam.size(), 1u);
    const Vector2 p = fall->foam.front().position;
    // The puff lies on a line if its x is within the line's ends and its distance from it, the
    // cross product divided by the length, is below 0.01.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&p](const Line2& l) {
        return p.x >= std::min(l.a.x, l.b.x) && p.x <= std::max(l.a.x, l.b.x) &&
               std::fabs(Cross(l.b - l.a, p - l.a)) < 1e-2f * (l.b - l.a).Length();
    }));
    EXPECT_EQ(fall->foam.front().picture.name, "vodopad_particle.tga");
    // Three seconds cover several full lives, and a puff whose life has run out must be gone by
    // the end of that same update.
    for (int i = 0; i < 60; ++i) {
        Step(0.05f);
        fall->Update();
        for (const FoamPuff& puff : fall->foam)
            ASSERT_TRUE(puff.life > 0.0f && puff.life <= 1.0f);
    }
    EXPECT_FALSE(fall->foam.empty());
}

TEST_F(VodopadTest, AFullFoamListSpawnsNothingUntilAPuffDies)
{
    Water(250);
    Vodopad* fall = Fall();
    LevelLoaded();
    // Filled by hand to the limit. A life of 0.6 outlasts the ten steps of 0.05 s, so the list
    // stays full for the whole loop.
    fall->foam.resize(kFoamLimit);
    for (FoamPuff& puff : fall->foam)
        puff.life = 0.6f;
    // The timer wraps three times meanwhile, yet no puff is added.
    for (int i = 0; i < 10; ++i) {
        Step(0.05f);
        fall->Update();
        ASSERT_EQ(fall->foam.size(), kFoamLimit);
    }
    bool spawned = false;
    // The puffs all have the same life and die together, two or three updates on; the timer then
    // needs at most three more to wrap. A life of exactly 1 marks a new puff.
    for (int i = 0; i < 6 && !spawned; ++i) {
        Step(0.05f);
        fall->Update();
        spawned = fall->foam.size() == 1 && fall->foam.front().life == 1.0f;
    }
    EXPECT_TRUE(spawned);
}

TEST_F(VodopadTest, LavaIsChosenByTheKeyForTheBandAndByThePictureForTheFoam)
{
    struct Case {
        const char* key;
        const char* picture;
        const char* band;
        const char* foam;
    };
    // The last two rows mix a key of one kind with a picture of the other, which shows that
    // neither choice looks at the other's name.
    const Case cases[] = {
        {"Vodopad.tgi", "Vodopad.tgi", "vodopad_front.tga.32", "vodopad_particle.tga"},
        {"vodopad_lava.tgi", "vodopad_lava.tgi", "lava_front.tga.32", "lava_particle.tga"},
        {"Vodopad.tgi", "lava_front.tga", "vodopad_front.tga.32", "lava_particle.tga"},
        {"vodopad_lava.tgi", "Vodopad.tgi", "lava_front.tga.32", "vodopad_particle.tga"},
    };
    Water(250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Vodopad* fall = Fall(c.key, c.picture);
        EXPECT_EQ(fall->band.name, c.band);
        // Three updates bring the first puff, even though the level-loaded event is not raised
        // here.
        for (int i = 0; i < 3; ++i) {
            Step(0.05f);
            fall->Update();
        }
        ASSERT_EQ(fall->foam.size(), 1u);
        EXPECT_EQ(fall->foam.front().picture.name, c.foam);
    }
}

TEST_F(VodopadTest, TheTextureRunsDownTheBandAndStaysSmall)
{
    Vodopad* fall = Fall();
    LevelLoaded();
    const std::vector<Vector2> surface = fall->SurfacePoints();
    const float w = kBoxMax.x - kLow.x;
    // The texture height is measured in widths of the fall, 328 / 228 or about 1.44, so the
    // picture is not stretched.
    const float top = (kBoxMax.y - kLow.y) / w;
    struct Case {
        double t, speed;
        float lower, upper;
    };
    const Case cases[] = {
        {0.0, 0.3, 0.0f, top},
        {1.0, 0.3, 0.3f, 0.3f + top},
        {2.0, 0.7, 1.4f, 1.4f + top},
        // Values above 32 come down by whole multiples of 32.
        {110.0, 0.3, 33.0f - 32.0f, 33.0f + top - 32.0f},
        {300.0, 0.7, 210.0f - 192.0f, 210.0f + top - 192.0f},
    };
    for (const Case& c : cases) {
        // Scrolling works on a copy, so every case starts from the unscrolled coordinates, and the
        // u values can be compared with them.
        std::vector<float> uv = fall->band_uv_a;
        fall->ScrollTexture(uv, surface, c.t, c.speed);
        for (size_t i = 0; i < surface.size(); ++i) {
            EXPECT_NEAR(uv[4 * i + 1], c.lower, 1e-3f) << c.t;
            EXPECT_NEAR(uv[4 * i + 3], c.upper, 1e-3f) << c.t;
            EXPECT_EQ(uv[4 * i], fall->band_uv_a[4 * i]);
        }
    }
}

TEST_F(VodopadTest, AFallWithoutWidthScrollsWithoutDividingByZero)
{
    Vodopad* fall = Fall();
    LevelLoaded();
    // Narrowed only after the event, so the band arrays already exist and just the division of
    // height by width meets a zero.
    fall->fall_max.x = fall->fall_min.x;
    std::vector<float> uv = fall->band_uv_a;
    fall->ScrollTexture(uv, fall->SurfacePoints(), 3.0, 0.3);
    EXPECT_TRUE(std::all_of(uv.begin(), uv.end(), [](float v) { return std::isfinite(v); }));
}

TEST_F(VodopadTest, ASingleSurfacePointCountsAsNoWaterInsteadOfDividingByZero)
{
    LevelWriter::Object o = Placed("water0_128.tga", {Vector2(352, 250), Vector2(1552, 250)}, 2);
    SplineWater* water = Make<SplineWater>(o);
    // Four columns leave one inside the fall's x range.
    water->columns.resize(4);
    std::vector<Vector2> one;
    ASSERT_TRUE(SplineWater::GetPoints(kLow.x, kBoxMax.x, one));
    ASSERT_EQ(one.size(), 1u);
    Vodopad* fall = Fall();
    LevelLoaded();
    ASSERT_EQ(fall->band_xyz.size(), 24u);
    // The band falls back to its four plain columns, which end at the box bottom, 100, and not at
    // the water's 250.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(fall->band_xyz[6 * i + 1], kLow.y);
    EXPECT_TRUE(std::all_of(fall->band_uv_a.begin(), fall->band_uv_a.end(), [](float v) { return std::isfinite(v); }));
}

TEST_F(VodopadTest, AFallNeedsExactlyTwoFramePoints)
{
    // The threadsafe style starts the test program anew for the child instead of only forking,
    // which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LevelWriter::Object o = Placed("Vodopad.tgi", {kLow, kHigh, kBoxMax});
    EXPECT_EXIT(Make<Vodopad>(o), testing::ExitedWithCode(1), "Vodopad Frames size != 2");
}

}  // namespace
