/*
 * Checks how grass tufts bend when the hero runs through them, how they straighten, and how a bent
 * tuft is drawn. The tests either move the hero over a tuft and update that tuft alone, or write a
 * lean straight into its angles and let the world run. Angles are the source and joints follow
 * from them through CalcPoint, so a test that sets angles by hand calls it before reading joints
 * or drawing. The last test reads pixels back from a drawn frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "objects/decor/BendGrass.h"
#include "objects/decor/BendGrass2.h"
#include "objects/DecorWorld.h"
#include "support/GLContext.h"

namespace {

constexpr const char* kTuft = "bend_grass.tga";
constexpr const char* kHangingTuft = "bend_grass_down.tga";
constexpr const char* kWideTuft = "bend_grass2.tga";

class BendGrassTest : public DecorWorld {
protected:
    // Puts the hero's body over the picture's middle, its feet on the
    // ground, moving at the velocity.
    void HeroOver(const LoadedGameObject& tuft, const Vector2& velocity)
    {
        // The middle comes from the sprite box, so it is right for scaled tufts too.
        const float x = tuft.GetSpriteBox().GetCentre().x;
        hero->MoveTo(Vector2(x, kGround + hero->GetAABB().GetHalfSize().y));
        hero->SetVelocity(velocity);
    }

    void HeroAway()
    {
        hero->MoveTo(Vector2(100.0f, kGround + hero->GetAABB().GetHalfSize().y));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }

    // Updates of one object alone, at 60 a second.
    static void Updates(GameObject& object, int n)
    {
        for (int i = 0; i < n; ++i) {
            // The frame time is set before each update because the object is updated directly,
            // outside the world's own step.
            GameEngine::SetDeltaTime(kDt);
            object.Update();
        }
    }
};

TEST_F(BendGrassTest, TheHeroRunningThroughATuftTurnsItsSegmentsWithHisSpeedUpToTheMaximum)
{
    const float height = PictureSize(kTuft).y;
    const struct Case {
        const char* name;
        const char* key;
        float scale;
        int z;
        bool parallax;
        float vx;
        int frames;
        // The root segment's angle afterwards, degrees.
        float angle;
    } cases[] = {
        {"one frame running right at 400", kTuft, 1.0f, 2, false, 400.0f, 1, -0.125f * 400.0f / 60.0f},
        {"one frame running left at 400", kTuft, 1.0f, 2, false, -400.0f, 1, 0.125f * 400.0f / 60.0f},
        {"scaled twice, twice the turn", kTuft, 2.0f, 2, false, 400.0f, 1, -2.0f * 0.125f * 400.0f / 60.0f},
        {"hanging from the top, the other way", kHangingTuft, 1.0f, 2, false, 400.0f, 1, 0.125f * 400.0f / 60.0f},
        {"two seconds of running, held at the maximum", kTuft, 1.0f, 2, false, 400.0f, 120, -4.0f},
        {"behind the level, never bent", kTuft, 1.0f, -5, false, 400.0f, 10, 0.0f},
        {"moving with the camera, never bent", kTuft, 1.0f, 2, true, 400.0f, 10, 0.0f},
    };
    std::vector<LevelWriter::Object> tufts;
    float x = 400.0f;
    for (const Case& c : cases) {
        // Scaled about its middle: the box's foot stays on the ground.
        LevelWriter::Object o = At(c.key, {Vector2(x, kGround + (c.scale - 1.0f) * height / 2.0f)}, c.z);
        // Scaling about the middle pushes the foot down by (scale - 1) * height / 2, the amount
        // added to y above. At scale 2 that is half the picture's height, at scale 1 nothing.
        o.record.scale = c.scale;
        if (c.parallax)
            o.record.parallax_factor = Vector2(0.01f, 0.0f);
        tufts.push_back(o);
        x += 90.0f;
    }
    LoadDecor(100.0f, tufts);
    Steps(3);
    const std::deque<GameObject*> built = game->GetObjects("BendGrass");
    // The loop below pairs tufts and cases by index, so a missing tuft would shift every case
    // after it.
    ASSERT_EQ(built.size(), std::size(cases));
    for (size_t i = 0; i < built.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto* tuft = static_cast<BendGrass*>(built[i]);
        ASSERT_EQ(tuft->angles.size(), 6u);
        EXPECT_EQ(tuft->max_angle, 4.0f);
        tuft->drawn = true;
        HeroOver(*tuft, Vector2(c.vx, 0.0f));
        Updates(*tuft, c.frames);
        // One frame at speed 400 turns the root by 0.125 * 400 / 60, about 0.83 degrees, against
        // the sign of the speed for a standing tuft. After 120 frames that would be 100 degrees,
        // so the result of -4 shows the limit at work.
        EXPECT_NEAR(tuft->angles[0], c.angle, 1e-3f);
        for (float a : tuft->angles)
            EXPECT_LE(std::fabs(a), 4.0f);
        // The expected angle is exactly 0 in the two cases that never bend, so bent must have
        // stayed false there.
        EXPECT_EQ(tuft->bent, c.angle != 0.0f);
        HeroAway();
    }
}

TEST_F(BendGrassTest, ALeaningTuftIsStraightAgainAfterItsLeanOverSeventyDegreesASecond)
{
    const struct {
        const char* name;
        float each;
    } cases[] = {
        {"twenty degrees, five segments at the maximum", -4.0f},
        {"ten degrees the other way", 2.0f},
    };
    LoadDecor(100.0f, {At(kTuft, {Vector2(600, kGround)}, 2)});
    Steps(3);
    auto* tuft = First<BendGrass>("BendGrass");
    ASSERT_NE(tuft, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The root's angle turns nothing and is left to the last.
        std::fill(tuft->angles.begin() + 1, tuft->angles.end(), c.each);
        // The lean is written by hand, so the state a touch would leave has to be set with it: the
        // flag, the time and, through CalcPoint, the joints.
        tuft->bent = true;
        tuft->bend_time = tuft->max_angle;
        tuft->CalcPoint();
        // Five of the six angles carry the lean. Five times 4 degrees is 20, which at 70 a second
        // takes 0.29 s or about 17 frames; five times 2 is 10, or about 9 frames.
        const float lean = 5.0f * std::fabs(c.each);
        const int frames = StepsUntil([tuft] { return !tuft->bent; }, 120);
        EXPECT_NEAR(frames * kDt, lean / BendGrass::kRelaxRate, kDt);
        // Straight: the tip stands right above the base.
        EXPECT_NEAR(tuft->joints.back().x, tuft->joints.front().x, 1e-3f);
    }
}

TEST_F(BendGrassTest, AWideTuftTouchedOnceDrawsAsAMeshForTenSeconds)
{
    // The tufts stand 300 units apart, so the hero put over the first leaves the second as an
    // untouched comparison.
    LoadDecor(100.0f, {At(kWideTuft, {Vector2(500, kGround)}, 2), At(kWideTuft, {Vector2(800, kGround)}, 2)});
    Steps(3);
    const std::deque<GameObject*> built = game->GetObjects("BendGrass2");
    ASSERT_EQ(built.size(), 2u);
    auto* touched = static_cast<BendGrass2*>(built[0]);
    auto* untouched = static_cast<BendGrass2*>(built[1]);
    ASSERT_EQ(touched->strands[1].joints.size(), 7u);
    HeroOver(*touched, Vector2(400.0f, 0.0f));
    Updates(*touched, 1);
    // The touch sets ten seconds, and the same update counts its own frame off.
    EXPECT_FLOAT_EQ(touched->bend_time, 10.0f - kDt);
    // Running right gives negative angles, as for the narrow tuft.
    EXPECT_LT(touched->strands[1].angles[0], 0.0f);
    HeroAway();
    // The limit of 700 frames is about 11.7 s, enough for the full ten seconds to run out.
    const int frames = StepsUntil([touched] { return !touched->DrawsMesh(); }, 700);
    EXPECT_NEAR(frames * kDt, 10.0f, 2.0f * kDt);
    EXPECT_FALSE(untouched->DrawsMesh());
    // The strands are straight again long before.
    for (const BendGrass2::Strand& strand : touched->strands)
        for (float a : strand.angles)
            EXPECT_EQ(a, 0.0f);
}

TEST_F(BendGrassTest, ATuftScaledAboveOneAndAHalfDrawsUprightAtItsScaleWhileBent)
{
    // A solid 32 x 64 picture scaled twice about its middle: the box spans
    // x 112..176 and y 100..228, standing on the ground.
    const std::string key = "tuft.tga";
    // The scale lives in the record, so the object is built in a lambda that sets it before the
    // level is written. Unscaled, the picture spans x 128 to 160 with its middle at 144; doubled
    // about that middle it spans 112 to 176. The 32 added to y keeps the foot on the ground.
    LoadDecor(100.0f, {[&] {
                  LevelWriter::Object o = At(key, {Vector2(128, kGround + 32.0f)}, 2);
                  o.record.scale = 2.0f;
                  return o;
              }()},
              {Registry("<Object File=\"tuft.tga\" ClassName=\"BendGrass\"/>\n"), TgaFile(key, 32, 64)});
    Steps(3);
    auto* tuft = First<BendGrass>("BendGrass");
    ASSERT_NE(tuft, nullptr);
    // Leant right as far as it goes: a strip would put its tip over 20 units
    // right of the upright box.
    std::fill(tuft->angles.begin() + 1, tuft->angles.end(), -tuft->max_angle);
    tuft->bent = true;
    tuft->bend_time = tuft->max_angle;
    tuft->CalcPoint();
    // Makes sure the lean is large enough to tell an upright picture from a leaning one; otherwise
    // the pixel checks would prove nothing.
    ASSERT_GT(tuft->joints.back().x - tuft->joints.front().x, 20.0f);
    // The frame shows 256 x 256 units, four a pixel.
    GLContext& gl = GLContext::Instance();
    gl.BeginFrame(256.0f, 256.0f);
    tuft->Draw();
    // At four units a pixel the box covers x 28 to 44 and y 25 to 57. The lit points lie just
    // inside its edges and the dark ones just outside. The point at 47, 55 is where a tip leaning
    // more than 20 units, or five pixels, to the right would show.
    const struct {
        const char* where;
        int x, y;
        bool lit;
    } pixels[] = {
        {"near the foot, left", 29, 26, true},   {"near the foot, right", 43, 26, true},
        {"near the top, left", 29, 55, true},    {"near the top, right", 43, 55, true},
        {"left of the box", 26, 40, false},      {"right of the box", 46, 40, false},
        {"right of the top", 47, 55, false},     {"above the box", 36, 59, false},
        {"below the ground", 36, 23, false},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(p.where);
        // A single colour component against a threshold is enough to tell the solid picture from
        // the background.
        EXPECT_EQ(gl.ReadPixel(p.x, p.y)[1] > 80, p.lit);
    }
}

}  // namespace
