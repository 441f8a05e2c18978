/*
 * Feeds polylines to a GrassManager and checks what it makes of them: joined strips, textured
 * quads, end caps and finally pixels. Strips come in through AddGrass or from a level object, and
 * the tests look at them after OnLoadLevel or RaiseLoaded. Drawing is checked through
 * RecordedDraws, which collects the quad calls made while it exists, or by reading back the frame.
 * Tests that loop over cases make new GroundManagers for each, so no strip carries over.
 */
#include "effects/decoration/GrassManager.h"

#include <cmath>

#include "GroundFixture.h"
#include "support/GLContext.h"
#include "world/Camera.h"
#include "world/LoadedGameObject.h"
#include "support/VectorNear.h"

namespace {

using Points = std::vector<Vector2>;

// One AddGrass call as data. The defaults describe a plain strip: full width, type 0, z-level 1,
// not upright and without parallax, so a case names the values up to the one it changes.
struct StripSpec {
    StripSpec(Points p, float w = 1.0f, int t = 0, int zLevel = 1, bool up = false, Vector2 factor = Vector2())
        : points(std::move(p)), width(w), type(t), z(zLevel), upright(up), parallax(factor)
    {
    }

    Points points;
    float width;
    int type;
    int z;
    bool upright;
    Vector2 parallax;
};

class GrassManagerTest : public GroundFixture {
protected:
    void Add(const StripSpec& s)
    {
        // AddGrass gets a copy, which leaves the points in the spec untouched for the later
        // comparison.
        Points points = s.points;
        managers->grass->AddGrass(points, s.type, s.z, s.upright, s.width, s.parallax, Vector2(0, 0));
    }

    GrassManager& grass() { return *managers->grass; }

    void SetUp() override
    {
        GroundFixture::SetUp();
        managers = std::make_unique<GroundManagers>();
    }

    void TearDown() override
    {
        // The managers go before the base fixture takes down what it set up.
        managers.reset();
        GroundFixture::TearDown();
    }

    std::unique_ptr<GroundManagers> managers;
};


TEST_F(GrassManagerTest, PolylinesThatContinueOneAnotherJoinIntoStrips)
{
    const Points a = {Vector2(0, 50), Vector2(50, 60), Vector2(100, 50)};
    // The start lies 0.005 off the end of the first polyline, so joining has to allow a small gap
    // and not ask for equal points.
    const Points b = {Vector2(100.005f, 50), Vector2(150, 40), Vector2(200, 50)};
    const Points c = {Vector2(200, 50), Vector2(300, 50)};
    // A joint keeps the point of the strip that was taken first.
    const Points ab = {a[0], a[1], a[2], b[1], b[2]};
    const Points ba = {a[0], a[1], b[0], b[1], b[2]};
    // Given C, A, B, the strip grows backwards from C: B goes in front of it, then A in front of
    // B. B was in the strip before A, so the joint keeps (100.005, 50) and not (100, 50).
    const Points abc = {a[0], a[1], b[0], b[1], b[2], c[1]};
    const struct {
        const char* name;
        std::vector<StripSpec> given;
        std::vector<Points> expected;
    } cases[] = {
        {"end meets start", {{a}, {b}}, {ab}},
        {"start meets end", {{b}, {a}}, {ba}},
        {"C, A, B close up into A, B, C", {{c}, {a}, {b}}, {abc}},
        {"different width scales", {{a, 1.0f}, {b, 0.5f}}, {a, b}},
        {"different types", {{a, 1.0f, 0}, {b, 1.0f, 1}}, {a, b}},
        {"different z-levels", {{a, 1.0f, 0, 1}, {b, 1.0f, 0, 2}}, {a, b}},
        {"one upright", {{a}, {b, 1.0f, 0, 1, true}}, {a, b}},
        {"different parallax", {{a}, {b, 1.0f, 0, 1, false, Vector2(0.5f, 0)}}, {a, b}},
        {"starts meet", {{a}, {Points{a[0], Vector2(-50, 0)}}}, {a, Points{a[0], Vector2(-50, 0)}}},
        {"ends meet", {{a}, {Points{Vector2(150, 0), a[2]}}}, {a, Points{Vector2(150, 0), a[2]}}},
        {"an empty polyline joins nothing", {{Points{}}, {a}, {b}}, {Points{}, ab}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        managers = std::make_unique<GroundManagers>();
        for (const StripSpec& s : c.given)
            Add(s);
        // Joining happens here and not in AddGrass, which is why the order in which the polylines
        // were added need not follow the line.
        grass().OnLoadLevel();
        std::vector<Points> got;
        for (const GrassManager::UpGrass& g : grass().GetStrips())
            got.push_back(g.points);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(GrassManagerTest, TheTextureRunsOnAcrossAJoint)
{
    Add({{Vector2(0, 0), Vector2(100, 0)}});
    Add({{Vector2(100, 0), Vector2(164, 0)}});
    grass().OnLoadLevel();
    const std::vector<GrassManager::QuadData2>& quads = grass().GetStrips().front().quads;
    const float width = static_cast<float>(SizeOf("forest_block_up_v.png").width);
    ASSERT_EQ(grass().GetStrips().size(), 1u);
    // The texture coordinate is the distance along the strip divided by the picture's width. The
    // second segment is 64 long and ends at 164 / width; starting again from 0 at the joint would
    // show as a seam.
    EXPECT_FLOAT_EQ(quads[0].uv[1].x, 100.0f / width);
    EXPECT_FLOAT_EQ(quads[1].uv[0].x, quads[0].uv[1].x);
    EXPECT_FLOAT_EQ(quads[1].uv[1].x, 164.0f / width);
}

TEST_F(GrassManagerTest, EachSegmentGetsAQuadAcrossThePolylineByTheTypesInset)
{
    const float h = static_cast<float>(SizeOf("forest_block_up_v.png").height);
    const float pw = static_cast<float>(SizeOf("forest_block_up_v.png").width);
    // The inset moves the quad's near edge across the polyline, and the far edge lies one picture
    // height beyond it. With an inset of 8 and a height of 32, a strip running left to right along
    // y = 0 would span y = 8 down to -24; at half width it would span 4 down to -12.
    const float f = grass().types[0].inset;
    const struct {
        const char* name;
        StripSpec strip;
        Points corners;
    } cases[] = {
        {"left to right hangs below",
         {{Vector2(0, 0), Vector2(100, 0)}},
         {Vector2(0, f), Vector2(100, f), Vector2(100, f - h), Vector2(0, f - h)}},
        {"right to left stands above",
         {{Vector2(100, 0), Vector2(0, 0)}},
         {Vector2(100, -f), Vector2(0, -f), Vector2(0, h - f), Vector2(100, h - f)}},
        {"half width",
         {{Vector2(0, 0), Vector2(100, 0)}, 0.5f},
         {Vector2(0, f / 2), Vector2(100, f / 2), Vector2(100, (f - h) / 2), Vector2(0, (f - h) / 2)}},
        {"upright on a slope stands vertically",
         {{Vector2(0, 0), Vector2(100, 100)}, 1.0f, 0, 1, true},
         {Vector2(0, f), Vector2(100, 100 + f), Vector2(100, 100 + f - h), Vector2(0, f - h)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        managers = std::make_unique<GroundManagers>();
        Add(c.strip);
        grass().OnLoadLevel();
        const GrassManager::UpGrass& strip = grass().GetStrips().front();
        ASSERT_EQ(strip.quads.size(), 1u);
        const GrassManager::QuadData2& q = strip.quads[0];
        // The length is measured along the segment, also for an upright strip: the slope from (0,
        // 0) to (100, 100) counts as about 141.4 and not 100. Dividing by the scaled picture width
        // makes a half-width strip repeat its picture twice as often.
        const float length = (c.strip.points[1] - c.strip.points[0]).Length();
        const Vector2 uv[4] = {Vector2(0, 1), Vector2(length / (pw * c.strip.width), 1),
                               Vector2(length / (pw * c.strip.width), 0), Vector2(0, 0)};
        // The corner's uv keeps v in 0..1, while the st array that goes with xyz has v scaled to
        // the part of the texture the picture fills.
        const float vmax = grass().types[0].body.vMax;
        for (int k = 0; k < 4; ++k) {
            ExpectNear(q.corner[k], c.corners[k]);
            ExpectNear(q.uv[k], uv[k]);
            // The xyz and st arrays repeat the corners in flat form, three and two floats a
            // corner, and must stay in step with them.
            EXPECT_EQ(q.xyz[3 * k], q.corner[k].x);
            EXPECT_EQ(q.xyz[3 * k + 1], q.corner[k].y);
            EXPECT_EQ(q.xyz[3 * k + 2], 0.0f);
            EXPECT_EQ(q.st[2 * k], q.uv[k].x);
            EXPECT_EQ(q.st[2 * k + 1], q.uv[k].y * vmax);
        }
        Box2 expected;
        expected.Set4(c.corners, Vector2(32, 32));
        ExpectNear(strip.box.min, expected.min);
        ExpectNear(strip.box.max, expected.max);
    }
}

TEST_F(GrassManagerTest, ATightBendWhoseFarCornersCrossBecomesATriangle)
{
    // The strip hangs into the inside of the bend. The perpendicular at (0, 0) meets the bend's
    // vertical bisector at (10, -10), about 14 units from the line; a far edge deeper than that
    // would have its two corners swapped, so they are merged into one point.
    Add({{Vector2(0, 0), Vector2(10, 10), Vector2(20, 0)}});
    grass().OnLoadLevel();
    for (const GrassManager::QuadData2& q : grass().GetStrips().front().quads)
        EXPECT_EQ(q.corner[2], q.corner[3]);
}

TEST_F(GrassManagerTest, AStripOfOnePointHasNoQuadsAndMeetsNoView)
{
    Add({{Vector2(10, 10)}});
    grass().OnLoadLevel();
    const GrassManager::UpGrass& strip = grass().GetStrips().front();
    EXPECT_TRUE(strip.quads.empty());
    // The minimum lies beyond the maximum, an empty box that no view can overlap.
    EXPECT_GT(strip.box.min.x, strip.box.max.x);
    // The recorder has to exist before Draw, or the quads would not be collected.
    RecordedDraws draws;
    grass().Draw(1);
    EXPECT_TRUE(draws.recorder.quads.empty());
}

TEST_F(GrassManagerTest, StripsOutsideTheZLevelsOrTypesAreDropped)
{
    const StripSpec line{{Vector2(0, 0), Vector2(100, 0)}};
    const struct {
        int type;
        int z;
    } cases[] = {{0, 17}, {0, -17}, {-1, 1}, {10, 1}, {127, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " z " << c.z);
        managers = std::make_unique<GroundManagers>();
        StripSpec s = line;
        s.type = c.type;
        s.z = c.z;
        Add(s);
        grass().OnLoadLevel();
        EXPECT_TRUE(grass().GetStrips().empty());
        EXPECT_FALSE(grass().HasGrass(c.z));
        // Asking for and drawing a z-level that is itself out of range, such as 17 or -17, has to
        // be harmless too.
        grass().Draw(c.z);
    }
}

TEST_F(GrassManagerTest, AParallaxStripAndItsCapsAreDrawnShiftedByTheParallaxOffset)
{
    // SetCameraPos takes the centre of the view, so half the screen is added to bring the view's
    // origin to (400, 300).
    managers->camera->SetCameraPos(Vector2(400, 300) + DXRenderSystem::screen_size * 0.5f);
    ASSERT_FLOAT_EQ(managers->camera->view_origin.x, 400.0f);
    Add({{Vector2(500, 300), Vector2(600, 300)}, 1.0f, 0, 1, false, Vector2(0.5f, 0)});
    grass().OnLoadLevel();
    RecordedDraws draws;
    grass().Draw(1);
    // A parallax of 0.5 across and 0 down moves the strip by 200 and 0: it is laid from x = 500
    // and drawn from x = 700.
    const Vector2 shift(0.5f * managers->camera->view_origin.x, 0.0f);
    const GrassManager::QuadData2& q = grass().GetStrips().front().quads[0];
    const std::vector<QuadRecorder::Quad>& drawn = draws.recorder.quads;
    // The body comes first, then the left cap, then the right one. With parallax the body goes
    // through the quad calls as well.
    ASSERT_EQ(drawn.size(), 3u);
    for (int k = 0; k < 4; ++k)
        ExpectNear(drawn[0].corner[k], q.corner[k] + shift);
    const float lw = static_cast<float>(SizeOf("forest_block_up_l.tga").width);
    const float rw = static_cast<float>(SizeOf("forest_block_up_r.tga").width);
    // The caps sit outside the body. The left one starts at the body's corner 0 and reaches its
    // picture's width to the left; the right one has its corners 0 and 3 on its outer side, its
    // picture's width past the body's corners 1 and 2.
    ExpectNear(drawn[1].corner[0], q.corner[0] + shift);
    ExpectNear(drawn[1].corner[1], q.corner[0] - Vector2(lw, 0) + shift);
    ExpectNear(drawn[2].corner[0], q.corner[1] + Vector2(rw, 0) + shift);
    ExpectNear(drawn[2].corner[3], q.corner[2] + Vector2(rw, 0) + shift);
}

TEST_F(GrassManagerTest, CapsShowOnlyForTypesWithCapPicturesAndOnlyAtTheOuterEnds)
{
    managers->camera->SetCameraPos(Vector2(500, 300));
    // These two meet at (400, 300) and become one strip, so the joint gets no caps; two separate
    // strips would give four.
    Add({{Vector2(300, 300), Vector2(400, 300)}});
    Add({{Vector2(400, 300), Vector2(500, 300)}});
    Add({{Vector2(300, 200), Vector2(500, 200)}, 1.0f, 2});
    grass().OnLoadLevel();
    RecordedDraws draws;
    grass().Draw(1);
    const std::vector<QuadRecorder::Quad>& drawn = draws.recorder.quads;
    // The joined forest strip draws its body as fans, then its two caps;
    // the type without caps draws nothing through the quad calls.
    ASSERT_EQ(drawn.size(), 2u);
    const GrassManager::UpGrass& forest = grass().GetStrips().front();
    ExpectNear(drawn[0].corner[0], forest.quads.front().corner[0]);
    ExpectNear(drawn[1].corner[1], forest.quads.back().corner[1]);
}

TEST_F(GrassManagerTest, ALevelObjectLaysItsTopEdgeOneZLevelInFrontOfItself)
{
    // The surface number is used as the grass type and the z-level goes up by one, so an object on
    // level 16 would need level 17, which takes no grass.
    const struct {
        const char* name;
        int z;
        int surface;
        const char* tag;
        float scale;
        bool laid;
    } cases[] = {
        {"grass of the surface type", 3, 2, "", 1.0f, true},
        {"half width", 3, 0, "[HalfGrass]", 1.0f, true},
        {"scaled", 3, 0, "", 0.75f, true},
        {"in front of the front level", 16, 0, "", 1.0f, false},
        {"a surface type without grass", 3, 12, "", 1.0f, false},
        {"a negative surface type", 3, -3, "", 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        managers = std::make_unique<GroundManagers>();
        LevelWriter::Object ground = Object("rock.tga", {Vector2(0, 100), Vector2(400, 100)}, c.z);
        ground.record.kind = 1;
        ground.record.grass = true;
        ground.record.surface = static_cast<int8_t>(c.surface);
        ground.record.tag = c.tag;
        ground.record.scale = c.scale;
        OpenRecord(ground);
        LoadedGameObject object(file, ground.key, false);
        // The strips are looked at once the loaded event has been raised, with the object already
        // built.
        managers->RaiseLoaded();
        if (!c.laid) {
            EXPECT_TRUE(grass().GetStrips().empty());
            continue;
        }
        ASSERT_FALSE(grass().GetStrips().empty());
        const GrassManager::UpGrass& strip = grass().GetStrips().front();
        EXPECT_EQ(strip.z_level, c.z + 1);
        EXPECT_EQ(strip.type, c.surface);
        // The object's scale and the tag's factor multiply: 1 with the tag gives 0.5, and 0.75
        // without it stays 0.75.
        EXPECT_FLOAT_EQ(strip.width_scale, c.scale * (std::string(c.tag).empty() ? 1.0f : 0.5f));
        EXPECT_FALSE(strip.upright);
        // Just the two ends are compared, so the edge may have further points between them.
        EXPECT_EQ(strip.points.front(), Vector2(0, 100));
        EXPECT_EQ(strip.points.back(), Vector2(400, 100));
        EXPECT_FALSE(strip.quads.empty());
    }
}

TEST_F(GrassManagerTest, AStripWithoutParallaxIsDrawnWithItsBodyTexture)
{
    // The frame shows 64 x 64 units, one a pixel; the strip hangs below y = 40.
    GLContext::Instance().BeginFrame(GLContext::kWidth, GLContext::kHeight);
    Add({{Vector2(0, 40), Vector2(64, 40)}, 1.0f, 3});
    grass().OnLoadLevel();
    grass().Draw(1);
    const float h = static_cast<float>(SizeOf("winter_block_up.png").height);
    const float f = grass().types[3].inset;
    // The rows test both edges from either side. With an inset of 4 and a height of 24 the grass
    // would cover y = 20 to 44, and the rows would be 45 and 18 outside it, 38 and 21 inside.
    const struct {
        int y;
        bool grass;
    } rows[] = {{static_cast<int>(40 + f) + 1, false}, {38, true}, {static_cast<int>(40 + f - h) + 1, true},
                {static_cast<int>(40 + f - h) - 2, false}};
    for (const auto& r : rows)
        EXPECT_EQ(GLContext::Instance().ReadPixel(32, r.y)[0] > 0, r.grass) << r.y;
}

}  // namespace
