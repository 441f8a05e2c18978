/*
 * Checks the path from an outline text and its picture to flying fragments. The loader reads
 * points in picture pixels, cuts them into strips at the close lines and keeps each strip as
 * vertices about the picture's centre, with texture coordinates and a centre. MoveRotate then
 * places the strips, and Explore or ExploreFeather makes one particle of each strip where it
 * stands, which needs a started level. Outline texts are kept by name across loaders, so a name
 * must not change its text within a test.
 */
#include "effects/shattering/AILoader.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ShatterFixture.h"
#include "effects/shattering/EffectGeometry.h"
#include "effects/particles/PhysicsFeatherParticle.h"
#include "effects/shattering/PhysicsStripSmokeParticle.h"
#include "tools/RgbaPicture.h"
#include "tools/TgaWriter.h"

namespace {

constexpr float kEps = 1e-4f;

// ASSERT_EQ returns from this helper alone when the sizes differ: expected is then not read past
// its end, but the calling test goes on.
void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, kEps) << what << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, kEps) << what << " point " << i;
    }
}

// With a 100 x 100 picture the expected values are easy to derive: subtract 50 from an outline
// number for the vertex and divide it by 100 for the uv, so 10 20 gives (-40, -30) and (0.1, 0.2).
class AILoaderTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        WritePicture("pic.tga", 100, 100);
    }
};

TEST_F(AILoaderTest, ReadsAStripInPictureCentredUnitsAndPlacesIt)
{
    AddAsset("pic.ai", "x%%Note:\r10 20\r30 40\r50 60\r70 80\rN\r%%EOF\r");
    AILoader loader("pic.ai", "pic.tga", 1.0f);
    ASSERT_EQ(loader.strips.size(), 1u);
    const AILoader::StripData& strip = loader.strips[0];
    ExpectPoints(strip.vertices, {{-40, -30}, {-20, -10}, {0, 10}}, "vertices");
    ExpectPoints(strip.uvs, {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}}, "uvs");
    ExpectPoints({strip.centre}, {{-20, -10}}, "centre");
    // The last point before "N" belongs to the outline points only.
    ExpectPoints(loader.GetPoints(), {{-40, -30}, {-20, -10}, {0, 10}, {20, 30}}, "outline points");

    // The position and angle are absolute. At 90 degrees (x, y) turns to (-y, x), so (-40, -30)
    // becomes (30, -40) and lands on (130, 60).
    loader.MoveRotate(Vector2(100, 100), 90.0f);
    ExpectPoints(loader.strips[0].vertices, {{130, 60}, {110, 80}, {90, 100}}, "placed");
    ExpectPoints({loader.strips[0].centre}, {{110, 80}}, "placed centre");
    loader.MoveRotate(Vector2(100, 100), 90.0f);
    ExpectPoints(loader.strips[0].vertices, {{130, 60}, {110, 80}, {90, 100}}, "placed twice");
    // Later moves turn by the change of angle about the previous position.
    loader.MoveRotate(Vector2(0, 0), 0.0f);
    ExpectPoints(loader.strips[0].vertices, {{-40, -30}, {-20, -10}, {0, 10}}, "moved back");
    ExpectPoints(loader.GetPoints(), {{-40, -30}, {-20, -10}, {0, 10}, {20, 30}}, "points stay");
}

TEST_F(AILoaderTest, LinesFollowTheFormatsRules)
{
    // Reading a line stops at the first number that fails, and the values not read stay as they
    // were: "30 x" sets x to -20 and keeps y at -30, "inf 5" changes neither, and "5 1e99" sets
    // only x, to -45.
    const struct {
        const char* name;
        const char* text;
        // With CR LF the LF opens the next line, so N no longer stands first in its line. The line
        // then fails as numbers and repeats the point before it, (0, 10), and no strip is closed.
        std::vector<std::vector<Vector2>> strips;
        std::vector<Vector2> points;
    } cases[] = {
        {"a strip per close line, either case",
         "%%Note:\r10 20\r30 40\r50 60\rN\r60 60\r70 70\r80 80\r90 90\rn\r%%EOF\r",
         {{{-40, -30}, {-20, -10}}, {{10, 10}, {20, 20}, {30, 30}}},
         {{-40, -30}, {-20, -10}, {0, 10}, {10, 10}, {20, 20}, {30, 30}, {40, 40}}},
        {"CR LF: a close line is read as numbers, the end line is still found",
         "%%Note:\r\n10 20\r\n30 40\r\n50 60\r\nN\r\n%%EOF\r\n",
         {},
         {{-40, -30}, {-20, -10}, {0, 10}, {0, 10}}},
        {"numbers that cannot be read keep the last point's",
         "%%Note:\r10 20\rabc\r30 x\rinf 5\r5 1e99\r0 0\rN\r%%EOF\r",
         {{{-40, -30}, {-40, -30}, {-20, -30}, {-20, -30}, {-45, -30}}},
         {{-40, -30}, {-40, -30}, {-20, -30}, {-20, -30}, {-45, -30}, {-50, -50}}},
        {"without an end line the text's end stops",
         "%%Note:\r10 20\r30 40\r50 60\rN",
         {{{-40, -30}, {-20, -10}}},
         {{-40, -30}, {-20, -10}, {0, 10}}},
        {"empty lines and strips without points are skipped",
         "%%Note:\r\r10 20\r\r\rN\rN\r30 40\r50 60\r60 60\rN\r%%",
         {{{-20, -10}, {0, 10}}},
         {{-40, -30}, {-20, -10}, {0, 10}, {10, 10}}},
        {"text before the marker and the character behind it are skipped",
         "junk 1 2\r%%Note:X5 5\r10 10\r20 20\r30 30\rN\r%%EOF",
         {{{-45, -45}, {-40, -40}, {-30, -30}}},
         {{-45, -45}, {-40, -40}, {-30, -30}, {-20, -20}}},
        {"points after the last close line belong to no strip",
         "%%Note:\r10 20\r30 40\r50 60\rN\r70 80\r %\r90 90\rN\r",
         {{{-40, -30}, {-20, -10}}},
         {{-40, -30}, {-20, -10}, {0, 10}, {20, 30}}},
        {"a marker alone gives nothing", "%%Note:", {}, {}},
    };
    for (const auto& c : cases) {
        // The pointer difference is the row's index. Each row needs its own name, because a text
        // once read is kept under its name and would be handed out again.
        const std::string name = std::string("case") + std::to_string(&c - cases) + ".ai";
        AddAsset(name, c.text);
        AILoader loader(name, "pic.tga", 1.0f);
        ASSERT_EQ(loader.strips.size(), c.strips.size()) << c.name;
        for (size_t i = 0; i < c.strips.size(); ++i)
            ExpectPoints(loader.strips[i].vertices, c.strips[i], std::string(c.name) + ", strip " + std::to_string(i));
        ExpectPoints(loader.GetPoints(), c.points, c.name);
    }
}

TEST_F(AILoaderTest, TheScaleAppliesAboutThePictureCentreAndNotToTheOutlinePoints)
{
    // The point 50 80 lies at (0, 30) from the centre. Scale 2 doubles its vertex to (0, 60),
    // while its outline point and its uv (0.5, 0.8) ignore the scale.
    AddAsset("pic.ai", "%%Note:\r10 20\r30 40\r50 80\r0 0\rN\r%%EOF\r");
    AILoader loader("pic.ai", "pic.tga", 2.0f);
    ASSERT_EQ(loader.strips.size(), 1u);
    ExpectPoints(loader.strips[0].vertices, {{-80, -60}, {-40, -20}, {0, 60}}, "vertices");
    // The centre is the middle of the bounding box, not the mean of the vertices: y runs from -60
    // to 60 and gives 0, where the mean would be about -6.7.
    ExpectPoints({loader.strips[0].centre}, {{-40, 0}}, "centre");
    ExpectPoints(loader.strips[0].uvs, {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.8f}}, "uvs");
    ExpectPoints(loader.GetPoints(), {{-40, -30}, {-20, -10}, {0, 30}, {-50, -50}}, "outline points");
    // Placed at the picture's position, the pieces cover the scaled picture.
    loader.MoveRotate(Vector2(500, 500), 0.0f);
    ExpectPoints(loader.strips[0].vertices, {{420, 440}, {460, 480}, {500, 560}}, "placed");
}

TEST_F(AILoaderTest, TextsAreReadOncePerNameAndCopiesStandAlone)
{
    AddAsset("pic.ai", "%%Note:\r10 20\r30 40\r50 60\r70 80\rN\r%%EOF\r");
    AILoader first("pic.ai", "pic.tga", 1.0f);
    // With the asset gone, the second loader can get its text only from the kept copy.
    RemoveAsset("pic.ai");
    AILoader second("pic.ai", "pic.tga", 1.0f);
    ASSERT_EQ(second.strips.size(), 1u);
    EXPECT_EQ(AILoader::static_fd["pic.ai"], "%%Note:#10 20#30 40#50 60#70 80#N#%%EOF#");

    AILoader copy(first);
    copy.MoveRotate(Vector2(10, 0), 0.0f);
    ExpectPoints(copy.strips[0].vertices, {{-30, -30}, {-10, -10}, {10, 10}}, "copy placed");
    ExpectPoints(first.strips[0].vertices, {{-40, -30}, {-20, -10}, {0, 10}}, "original unmoved");
    EXPECT_EQ(copy.picture.name, "pic.tga");
    EXPECT_EQ(copy.GetPoints().size(), first.GetPoints().size());
}

// Four 40 x 40 squares, one in each quarter of the picture.
const char kQuarters[] =
    "%%Note:\r5 5\r45 5\r45 45\r5 45\r5 5\rN\r55 5\r95 5\r95 45\r55 45\r55 5\rN\r"
    "5 55\r45 55\r45 95\r5 95\r5 55\rN\r55 55\r95 55\r95 95\r55 95\r55 55\rN\r%%EOF\r";

TEST_F(AILoaderTest, ExploreThrowsEveryStripAwayFromTheBlast)
{
    // Each outline repeats its first point before N. That last point is left out of the strip, so
    // a strip has four vertices, and the first strip's centre is (-25, -25), from (5 + 45) / 2 -
    // 50.
    AddAsset("quarters.ai", kQuarters);
    StartWorld();
    AILoader loader("quarters.ai", "pic.tga", 1.0f);
    loader.MoveRotate(Vector2(500, 300), 0.0f);
    for (int smoke : {0, 1}) {
        // The blast sits at the picture's position, so each strip's centre lies 25 away from it in
        // both x and y and has a definite direction to fly in.
        loader.Explore(Vector2(500, 300), 200.0f, Vector2(0, 100), 1.0f, 3.0f, 2.5f, true, 7, false, smoke == 0,
                       smoke);
        ASSERT_EQ(particles->GetParticles().size(), 4u) << smoke;
        for (size_t i = 0; i < 4; ++i) {
            auto* f = dynamic_cast<PhysicsStripParticle*>(particles->GetParticles()[i]);
            ASSERT_NE(f, nullptr);
            // A smoke particle also passes the cast above, so this second cast is what tells the
            // two kinds apart.
            EXPECT_EQ(dynamic_cast<PhysicsStripSmokeParticle*>(f) != nullptr, smoke == 1);
            const AILoader::StripData& strip = loader.strips[i];
            EXPECT_EQ(f->GetPos(), strip.centre);
            EXPECT_EQ(f->uvs, strip.uvs);
            EXPECT_EQ(f->GetPoint(0), strip.vertices[0]);
            EXPECT_EQ(f->z, 7);
            EXPECT_EQ(f->braking, smoke == 0);
            EXPECT_EQ(f->start_alpha, 2.5f);
            EXPECT_EQ(f->end_alpha, 0.0f);
            // Four particles stay below the number at which new pieces have their life cut to a
            // third, so the limits of 1 and 3 hold as given.
            EXPECT_GE(f->life, 1.0f);
            EXPECT_LT(f->life, 3.0f);
            // Away from the blast at 0.7 to 1.4 times the speed, within 20
            // degrees, plus the extra velocity.
            const Vector2 own = f->GetVelocity() - Vector2(0, 100);
            const Vector2 away = (strip.centre - Vector2(500, 300)).Normalized();
            EXPECT_GE(own.Length(), 0.7f * 200.0f - 1e-2f);
            EXPECT_LT(own.Length(), 1.4f * 200.0f);
            EXPECT_GE(Dot(own.Normalized(), away), std::cos(20.0f * kDegToRad) - 1e-5f);
            EXPECT_EQ(f->GetObject()->properties.group, 0u);
        }
        particles->Clear();
    }
    // The strips stay: the loader can shatter again.
    EXPECT_EQ(loader.strips.size(), 4u);
}

TEST_F(AILoaderTest, ExploreDrawsItsRandomNumbersInOrder)
{
    AddAsset("quarters.ai", kQuarters);
    StartWorld();
    AILoader loader("quarters.ai", "pic.tga", 1.0f);
    const Vector2 blast(-300, 0);
    SeedRandom(5);
    loader.Explore(blast, 100.0f, Vector2(0, 0), 2.0f, 4.0f, 1.0f, false, 0, false, false, 0);
    // The same seed gives back the four fractions each fragment is made of,
    // in the order they are drawn: speed factor, turn, life and spin.
    SeedRandom(5);
    for (size_t i = 0; i < loader.strips.size(); ++i) {
        SCOPED_TRACE(i);
        // Declarators are evaluated from left to right, so their order here is the order of the
        // draws. Swapping two of them would hold the checks below against the wrong numbers.
        const float speed = fRandom(1.0f), turn = fRandom(1.0f), life = fRandom(1.0f), spin = fRandom(1.0f);
        auto* f = dynamic_cast<PhysicsStripParticle*>(particles->GetParticles()[i]);
        ASSERT_NE(f, nullptr);
        const Vector2 v = f->GetVelocity();
        const Vector2 away = (loader.strips[i].centre - blast).Normalized();
        // 0.7 to 1.4 times the speed, turned -20 to 20 degrees
        // counter-clockwise from straight away from the blast.
        EXPECT_NEAR(v.Length(), 100.0f * (0.7f + 0.7f * speed), 1e-2f);
        // The arc tangent of cross and dot product is the signed angle from away to v. A fraction
        // of 0.75 stands for 10 degrees.
        EXPECT_NEAR(std::atan2(Cross(away, v), Dot(away, v)) / kDegToRad, 40.0f * turn - 20.0f, 1e-2f);
        EXPECT_NEAR(f->life, 2.0f + 2.0f * life, 1e-4f);
        // The spin depends on the fragment's own x velocity: with 100 and a fraction of 0.5 it is
        // 100 * pi / 90, about 3.49.
        EXPECT_NEAR(f->GetVelocityAng(), (v.x - 45.0f + 90.0f * spin) * M_PI / 90.0f, 1e-3);
        EXPECT_EQ(f->end_alpha, 1.0f);
    }
}

// The pixels at the centres of the four quarters of a picture drawn at
// (32, 32) with the given size.
std::vector<std::array<int, 4>> QuarterPixels(float size)
{
    std::vector<std::array<int, 4>> pixels;
    // A size of 64 gives 16 and so the pixels at 16 and 48; a size of 32 gives 8 and so those at
    // 24 and 40.
    const int d = static_cast<int>(size / 4);
    for (const auto& p : {std::make_pair(32 - d, 32 - d), std::make_pair(32 + d, 32 - d),
                          std::make_pair(32 - d, 32 + d), std::make_pair(32 + d, 32 + d)})
        pixels.push_back(GLContext::Instance().ReadPixel(p.first, p.second));
    return pixels;
}

TEST_F(AILoaderTest, PiecesFirstShowThePictureWhereItWasDrawn)
{
    RgbaPicture quarters(64, 64);
    const Rgba colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            quarters.Blend(x, y, colours[(x / 32) + 2 * (y / 32)], 255);
    AddAsset("quarters.tga", TgaWriter::Encode(quarters, true));
    AddAsset("quarters.ai",
               "%%Note:\r0 0\r32 0\r32 32\r0 32\r0 0\rN\r32 0\r64 0\r64 32\r32 32\r32 0\rN\r"
               "0 32\r32 32\r32 64\r0 64\r0 32\rN\r32 32\r64 32\r64 64\r32 64\r32 32\rN\r%%EOF\r");
    StartWorld();
    for (float scale : {1.0f, 0.5f}) {
        AILoader loader("quarters.ai", "quarters.tga", scale);
        GLContext::Instance().BeginFrame(64, 64);
        loader.picture.DrawCR(Vector2(32, 32), scale, 0.0f, 1, 1, 1, 1);
        const std::vector<std::array<int, 4>> drawn = QuarterPixels(64 * scale);
        loader.MoveRotate(Vector2(32, 32), 0.0f);
        loader.Explore(Vector2(32, 32), 100.0f, Vector2(0, 0), 1.0f, 2.0f, 1.0f, true, 0, false, false, 0);
        GLContext::Instance().BeginFrame(64, 64);
        // No update runs between Explore and this draw, so the pieces are still where they were
        // made and at their start alpha.
        particles->Draw(0);
        EXPECT_EQ(QuarterPixels(64 * scale), drawn) << scale;
        // Two blank frames would match as well. Differing quarters prove that the picture was
        // drawn at all.
        EXPECT_NE(drawn[0], drawn[3]);
        particles->Clear();
    }
}

TEST_F(AILoaderTest, NothingToShatterOrNoLevelMakesNoFragments)
{
    AddAsset("quarters.ai", kQuarters);
    // The only point is also the last one before N, so it is left out and no strip remains.
    AddAsset("bare.ai", "%%Note:\r1 1\rN\r%%EOF\r");
    AILoader outsideALevel("quarters.ai", "pic.tga", 1.0f);
    // It has strips to shatter: only the missing level keeps them whole.
    EXPECT_EQ(outsideALevel.strips.size(), 4u);
    outsideALevel.Explore(Vector2(0, 0), 100.0f, Vector2(0, 0), 1.0f, 2.0f, 1.0f, true, 0, false, false, 0);
    outsideALevel.ExploreFeather(Vector2(0, 0), 100.0f, Vector2(0, 0), 1.0f, 2.0f, 1.0f, 0);
    StartWorld();
    EXPECT_TRUE(particles->GetParticles().empty());
    AILoader bare("bare.ai", "pic.tga", 1.0f);
    EXPECT_TRUE(bare.strips.empty());
    bare.Explore(Vector2(0, 0), 100.0f, Vector2(0, 0), 1.0f, 2.0f, 1.0f, true, 0, false, false, 1);
    bare.ExploreFeather(Vector2(0, 0), 100.0f, Vector2(0, 0), 1.0f, 2.0f, 1.0f, 0);
    EXPECT_TRUE(particles->GetParticles().empty());
}

TEST_F(AILoaderTest, ExploreFeatherMakesAFeatherOfEveryStrip)
{
    AddAsset("quarters.ai", kQuarters);
    StartWorld();
    AILoader loader("quarters.ai", "pic.tga", 1.0f);
    loader.MoveRotate(Vector2(200, 200), 0.0f);
    loader.ExploreFeather(Vector2(200, 200), 50.0f, Vector2(9, 9), 3.0f, 1.0f, 2.0f, 5);
    ASSERT_EQ(particles->GetParticles().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        auto* f = dynamic_cast<PhysicsFeatherParticle*>(particles->GetParticles()[i]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->position, loader.strips[i].centre);
        EXPECT_EQ(f->z, 5);
        EXPECT_GE(f->life, 1.0f);
        EXPECT_LT(f->life, 3.0f);
        // The push has the given speed of 50 itself, without the random factor that Explore
        // applies. The extra velocity (9, 9) is not part of it, as it would alter the length.
        EXPECT_NEAR(f->push_velocity.Length(), 50.0f, 1e-3);
    }
}

TEST_F(AILoaderTest, TheSamplePacksOutlinesCutTheirPicturesWhole)
{
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    {
        std::lock_guard<std::mutex> lock(is_ex_mx);
        ex_files.clear();
    }
    const struct {
        const char* outline;
        const char* picture;
        size_t strips;
    } rows[] = {
        {"stone_block_all_128.ai", "stone_block_all_128.tga", 9},
        {"box_dest.ai", "box_dest.tga", 9},
        {"box_dest.ai", "box_bomb.tga", 9},
    };
    for (const auto& r : rows) {
        AILoader loader(r.outline, r.picture, 1.0f);
        ASSERT_EQ(loader.strips.size(), r.strips) << r.outline;
        // Half the cross products of neighbouring vertices, the last paired with the first, add up
        // to a strip's signed area: a 40 x 40 square about the origin gives 4 * 400 = 1600. A gap
        // between pieces or a piece running clockwise would pull the sum below width times height.
        float area = 0.0f;
        for (const AILoader::StripData& s : loader.strips) {
            for (size_t i = 0; i < s.vertices.size(); ++i)
                area += Cross(s.vertices[i], s.vertices[(i + 1) % s.vertices.size()]) * 0.5f;
        }
        EXPECT_NEAR(area, loader.picture.width * loader.picture.height, 1.0f) << r.outline;
    }
}

using AILoaderDeathTest = AILoaderTest;

TEST_F(AILoaderDeathTest, BrokenOutlinesAreFatalWithTheirName)
{
    // In this style the child process runs the test binary anew and repeats this test from the
    // top, so the assets have to be added before the check that uses them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AddAsset("nomark.ai", "10 20\r30 40\rN\r%%EOF\r");
    AddAsset("empty.ai", "");
    // 2048 spaces and "1 2" make 2051 characters, over the limit. In fits.ai 2044 spaces and the
    // same three characters make exactly 2047.
    AddAsset("long.ai", "%%Note:\r10 20\r" + std::string(2048, ' ') + "1 2\r%%EOF\r");
    AddAsset("fits.ai", "%%Note:\r10 20\r" + std::string(2044, ' ') + "1 2\r3 3\rN\r%%EOF\r");
    EXPECT_EXIT(AILoader("missing.ai", "pic.tga", 1.0f), testing::ExitedWithCode(1), "missing.ai not open");
    EXPECT_EXIT(AILoader("nomark.ai", "pic.tga", 1.0f), testing::ExitedWithCode(1), "nomark.ai: no \"%%Note:\" marker");
    EXPECT_EXIT(AILoader("empty.ai", "pic.tga", 1.0f), testing::ExitedWithCode(1), "empty.ai");
    EXPECT_EXIT(AILoader("long.ai", "pic.tga", 1.0f), testing::ExitedWithCode(1),
                "long.ai: outline line longer than 2047 characters");
    AILoader fits("fits.ai", "pic.tga", 1.0f);
    ASSERT_EQ(fits.strips.size(), 1u);
    // The leading spaces are skipped, so 1 2 becomes (-49, -48). The point 3 3 is the last before
    // N and is left out.
    ExpectPoints(fits.strips[0].vertices, {{-40, -30}, {-49, -48}}, "a line of 2047 characters");
}

}  // namespace
