/*
 * Builds strips that follow a curve and checks their sampled geometry, texture coordinates,
 * collision lines, physics rails and recorded draws. Tests change the shared XML settings first
 * and then call Strip, which writes a level record, builds the object by class name and returns a
 * typed owner. Samples turns the finished segments back into the points of the curve, which the
 * geometry and collision tests compare against. The managers have to exist before a strip is
 * built, because its collision lines are read back from them.
 */
#include "effects/decoration/PatchedBlock.h"

#include <cmath>
#include <cstring>

#include <tinyxml.h>

#include "GroundFixture.h"
#include "effects/decoration/Relsa.h"
#include "effects/water/SplineWater.h"
#include "effects/water/WaterRelsa.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "support/VectorNear.h"

namespace {

using Points = std::vector<Vector2>;

class PatchedBlockTest : public GroundFixture {
protected:
    void SetUp() override
    {
        GroundFixture::SetUp();
        managers = std::make_unique<GroundManagers>();
        settings.SetAttribute("Block", "strip_block.tga");
        settings.SetAttribute("UpSprite", "");
    }

    void TearDown() override
    {
        // Takes SetUp apart in reverse order. A strip is a local of its test body, so it is
        // already destroyed when the managers go.
        managers.reset();
        GroundFixture::TearDown();
    }

    // Record points that the lift by the object's picture height puts at p.
    static Points Lowered(const Points& p)
    {
        // The height must be that of the picture Strip gives to Object. With another picture the
        // lifted points would miss p by the difference of the two heights.
        Points lowered;
        for (const Vector2& v : p)
            lowered.push_back(v - Vector2(0, static_cast<float>(SizeOf("rock.tga").height)));
        return lowered;
    }

    // T is the type to cast to and may be a base of the class named by className, as when a
    // WaterRelsa is fetched as a Relsa. A failed cast records a test failure and returns null, so
    // callers assert the pointer before using it.
    template <class T = PatchedBlock>
    std::unique_ptr<T> Strip(const Points& points, const std::string& tag = "",
                             const std::string& className = "PatchedBlock")
    {
        LevelWriter::Object o = Object("rock.tga", Lowered(points), 4);
        o.record.tag = tag;
        // A first colour channel different from the other three lets the draw test see that the
        // record's colour reaches the quads.
        o.record.colour[0] = 0.5f;
        std::unique_ptr<GameObject> built = Build(className, o, &settings);
        T* strip = dynamic_cast<T*>(built.get());
        EXPECT_NE(strip, nullptr) << className;
        if (!strip)
            return nullptr;
        // Ownership moves to the typed pointer only after the cast has succeeded; on the early
        // return above, built still deletes the object.
        built.release();
        return std::unique_ptr<T>(strip);
    }

    // Neighbouring segments share a point, so the start of each segment plus the end of the last
    // gives n + 1 points for n segments. A strip without segments gives an empty list.
    static Points Samples(const PatchedBlock& strip)
    {
        Points s;
        for (const StripSegment& seg : strip.segments)
            s.push_back(seg.block.corner[0]);
        if (!strip.segments.empty())
            s.push_back(strip.segments.back().block.corner[1]);
        return s;
    }

    std::unique_ptr<GroundManagers> managers;
    // gtest makes a new fixture for each test, so attributes changed here do not leak into the
    // next test. Within one test they stay until overwritten.
    TiXmlElement settings{"Object"};
};

// Corners are sums of products of picture sizes: a thousandth of a unit.
constexpr float kNear = 1e-3f;

// One span of 100 units is cut at steps of 12.5 and the fractions are dropped: 12.5 becomes 12 and
// 37.5 becomes 37, so pieces alternate between 12 and 13 units. The [FV] tag reverses the order of
// the samples. The band's normal turns with the direction d and is (d.y, -d.x) both times, which
// is (0, -1) going right and (0, 1) going left.
TEST_F(PatchedBlockTest, TheCurveIsSampledEightTimesASpanAndTheBandHangsOnTheNormalSide)
{
    const float h = static_cast<float>(SizeOf("strip_block.tga").height);
    const float w = static_cast<float>(SizeOf("strip_block.tga").width);
    const struct {
        const char* tag;
        Points samples;
        Vector2 normal;
    } cases[] = {
        {"", {{0, 0}, {12, 0}, {25, 0}, {37, 0}, {50, 0}, {62, 0}, {75, 0}, {87, 0}, {100, 0}}, Vector2(0, -1)},
        {"[FV]", {{100, 0}, {87, 0}, {75, 0}, {62, 0}, {50, 0}, {37, 0}, {25, 0}, {12, 0}, {0, 0}}, Vector2(0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto strip = Strip({Vector2(0, 0), Vector2(100, 0)}, c.tag);
        ASSERT_TRUE(strip);
        EXPECT_EQ(Samples(*strip), c.samples);
        // Distance covered so far along the pieces. The texture follows this measured length, so
        // the first piece ends at 12 / w and the second at 25 / w.
        float run = 0.0f;
        for (const StripSegment& seg : strip->segments) {
            const LoadedGameObject::TexturedQuad& q = seg.block;
            const float next = run + (q.corner[1] - q.corner[0]).Length();
            // Corners 0 and 1 lie on the curve with v = 1. Corners 2 and 3 are the same points
            // moved by the picture height along the normal, in swapped order so that the quad runs
            // around its outline, with v = 0.
            ExpectNear(q.corner[2], q.corner[1] + c.normal * h, kNear);
            ExpectNear(q.corner[3], q.corner[0] + c.normal * h, kNear);
            ExpectNear(q.uv[0], Vector2(run / w, 1), kNear);
            ExpectNear(q.uv[1], Vector2(next / w, 1), kNear);
            ExpectNear(q.uv[2], Vector2(next / w, 0), kNear);
            ExpectNear(q.uv[3], Vector2(run / w, 0), kNear);
            run = next;
        }
        EXPECT_NEAR(strip->segments.back().block.uv[1].x, 100.0f / w, 1e-5f);
        // The box is the extent of the curve grown by 128 on each side, so x runs from 0 - 128 to
        // 100 + 128.
        EXPECT_EQ(strip->GetCameraBox().min, Vector2(-128, -128));
        EXPECT_EQ(strip->GetCameraBox().max, Vector2(228, 128));
    }
}

TEST_F(PatchedBlockTest, SamplesAreWholeUnitsButTheLastKeepsItsFractions)
{
    auto strip = Strip({Vector2(0.25f, 10.5f), Vector2(50.5f, 30.25f), Vector2(100.75f, 10.5f)});
    ASSERT_TRUE(strip);
    const Points s = Samples(*strip);
    // The loop stops before the last sample, which is checked for its exact fractions below. The
    // bound is written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        EXPECT_EQ(s[i].x, std::trunc(s[i].x)) << i;
        EXPECT_EQ(s[i].y, std::trunc(s[i].y)) << i;
    }
    EXPECT_EQ(s.back(), Vector2(100.75f, 10.5f));
    EXPECT_EQ(s.front(), Vector2(0, 10));
}

TEST_F(PatchedBlockTest, EdgeAndShadowBandsAreBuiltAndDrawnOnlyWhenAsked)
{
    const struct {
        const char* name;
        const char* up;
        int shadow;
    } cases[] = {{"neither", "", 0}, {"edge", "strip_up.tga", 0}, {"shadow", "", 1}, {"both", "strip_up.tga", 1}};
    // A band that was not asked for must be left as all zero bytes, which the memcmp calls below
    // compare against.
    const LoadedGameObject::TexturedQuad zero{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetAttribute("UpSprite", c.up);
        settings.SetAttribute("Shadow", c.shadow);
        auto strip = Strip({Vector2(0, 0), Vector2(100, 0), Vector2(200, 50)});
        ASSERT_TRUE(strip);
        RecordedDraws draws;
        strip->Draw(4);
        // Draw order matters here: the bodies of all segments come first, then for each segment
        // its shadow before its edge. With n segments the four cases expect n, 2n, 2n and 3n
        // quads.
        std::vector<QuadRecorder::Quad> expected;
        for (const StripSegment& seg : strip->segments)
            expected.push_back({{seg.block.corner[0], seg.block.corner[1], seg.block.corner[2], seg.block.corner[3]},
                                {0.5f, 1, 1, 1}});
        for (const StripSegment& seg : strip->segments) {
            const bool edge = *c.up != '\0';
            const bool shadow = c.shadow != 0;
            EXPECT_EQ(std::memcmp(&seg.edge, &zero, sizeof zero) == 0, !edge);
            EXPECT_EQ(std::memcmp(&seg.shadow, &zero, sizeof zero) == 0, !shadow);
            if (shadow) {
                ExpectNear(seg.shadow.corner[0], seg.block.corner[0], kNear);
                EXPECT_NEAR((seg.shadow.corner[3] - seg.shadow.corner[0]).Length(),
                            static_cast<float>(SizeOf("shadow2.tga").height), 1e-3f);
                EXPECT_EQ(seg.shadow.uv[1], Vector2(1, 1));
                expected.push_back({{seg.shadow.corner[0], seg.shadow.corner[1], seg.shadow.corner[2],
                                     seg.shadow.corner[3]}, {0.5f, 1, 1, 1}});
            }
            if (edge) {
                EXPECT_NEAR((seg.edge.corner[3] - seg.edge.corner[0]).Length(),
                            static_cast<float>(SizeOf("strip_up.tga").height), 1e-3f);
                expected.push_back({{seg.edge.corner[0], seg.edge.corner[1], seg.edge.corner[2], seg.edge.corner[3]},
                                    {0.5f, 1, 1, 1}});
            }
        }
        // The recorder keeps adding to the quads of the first Draw. Level 3 must add nothing, or
        // the count below would be too high.
        strip->Draw(5);
        strip->Draw(3);
        const std::vector<QuadRecorder::Quad>& drawn = draws.recorder.quads;
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (int k = 0; k < 4; ++k)
                ExpectNear(drawn[i].corner[k], expected[i].corner[k], kNear);
            EXPECT_EQ(drawn[i].colour[0], 0.5f);
        }
    }
}

TEST_F(PatchedBlockTest, EnableCDLaysAnOrdinaryCollisionLineOnEveryPieceOfTheCurve)
{
    settings.SetAttribute("EnableCD", 1);
    auto strip = Strip({Vector2(0, 0), Vector2(100, 20), Vector2(200, 0)});
    ASSERT_TRUE(strip);
    // The list is found by the key -1, which is not a position.
    const ColliderSystem::LineList& lines = managers->colliders->lineGroups[-1];
    const Points s = Samples(*strip);
    // A line joins two neighbouring samples, so there is one line fewer than samples. Adding on
    // the left avoids subtracting from an unsigned zero.
    ASSERT_EQ(lines.size() + 1, s.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].line.a, s[i]);
        EXPECT_EQ(lines[i].line.b, s[i + 1]);
        EXPECT_EQ(lines[i].friction, 10000.0f);
        EXPECT_EQ(lines[i].group, 1u);
        EXPECT_EQ(lines[i].category, 1u);
        EXPECT_EQ(lines[i].exclusion, 0u);
        EXPECT_FALSE(lines[i].oneWay);
    }
}

// A single point has no piece to sample, so there is no line to add even with EnableCD set.
TEST_F(PatchedBlockTest, AStripOfOnePointHasNothingAndMeetsNoView)
{
    settings.SetAttribute("EnableCD", 1);
    auto strip = Strip({Vector2(0, 0)});
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->segments.empty());
    EXPECT_TRUE(managers->colliders->lineGroups[-1].empty());
    // No corner ever widened the box, so it stays inside out, with min far above max, and cannot
    // overlap a view. Floats near 1e8 are 8 apart, so the margin of 128 is kept exactly and
    // EXPECT_EQ holds.
    EXPECT_EQ(strip->GetCameraBox().min, Vector2(1e8f - 128, 1e8f - 128));
    EXPECT_EQ(strip->GetCameraBox().max, Vector2(-1e8f + 128, -1e8f + 128));
}

// Without the Block picture the width to divide by is zero, which would make u infinite, or NaN at
// the start where the run is zero too. The expected u is 0 on all four corners.
TEST_F(PatchedBlockTest, WithoutABodyPictureTheTextureStandsStillInsteadOfDividingByZero)
{
    settings.RemoveAttribute("Block");
    auto strip = Strip({Vector2(0, 0), Vector2(100, 0)});
    ASSERT_TRUE(strip);
    for (const StripSegment& seg : strip->segments)
        for (const Vector2& uv : seg.block.uv)
            EXPECT_EQ(uv.x, 0.0f);
}

TEST_F(PatchedBlockTest, OnlyZLevelsFourAndFiveDrawAStrip)
{
    auto strip = Strip({Vector2(0, 0), Vector2(100, 0)});
    ASSERT_TRUE(strip);
    for (int z = -16; z <= 16; ++z)
        EXPECT_EQ(strip->CanDrawZLevel(z), z == 4 || z == 5) << z;
    EXPECT_EQ(strip->GetClassName(), "PatchedBlock");
}

TEST_F(PatchedBlockTest, RailsLayAPhysicsSegmentOnEveryPieceThatOnlyBit19Touches)
{
    for (const char* className : {"Relsa", "WaterRelsa"}) {
        SCOPED_TRACE(className);
        auto rail = Strip<Relsa>({Vector2(0, 0), Vector2(100, 30), Vector2(200, 0)}, "", className);
        ASSERT_TRUE(rail);
        EXPECT_EQ(rail->GetClassName(), className);
        ASSERT_EQ(rail->rails.size(), rail->segments.size());
        for (size_t i = 0; i < rail->rails.size(); ++i) {
            PhysicsLineObjectStatic& line = *rail->rails[i];
            EXPECT_EQ(line.segment.a, rail->segments[i].block.corner[0]);
            EXPECT_EQ(line.segment.b, rail->segments[i].block.corner[1]);
            const Flatland::ObjectProperties& p = line.GetObject()->properties;
            // Bit 19 is 0x80000. The group adds bit 3 to it, and the exclusion mask holds every
            // bit but 19.
            EXPECT_EQ(p.group, 0x80008u);
            EXPECT_EQ(p.frictionMask, 0x80000u);
            EXPECT_EQ(p.category, 0x80000u);
            EXPECT_EQ(p.exclusion, ~0x80000u);
            EXPECT_TRUE(line.registered);
        }
    }
}

TEST_F(PatchedBlockTest, AnUnderwaterRailShowsItsSegmentsAsLinesAndNoBand)
{
    auto rail = Strip<WaterRelsa>({Vector2(0, 0), Vector2(100, 0)}, "", "WaterRelsa");
    ASSERT_TRUE(rail);
    // Drawn once a frame, behind the water's deep body: never over the water.
    for (int z = -16; z <= 16; ++z)
        EXPECT_EQ(rail->CanDrawZLevel(z), z == rail->GetZLevel()) << z;
    EXPECT_LT(rail->GetZLevel(), SplineWater::kBackZ);
    RecordedDraws draws;
    rail->Draw(rail->GetZLevel());
    // The overload with a z level draws nothing even at the rail's own level; the lines come from
    // Draw without an argument.
    EXPECT_TRUE(draws.recorder.quads.empty());
    rail->Draw();
    const std::vector<QuadRecorder::Quad>& drawn = draws.recorder.quads;
    ASSERT_EQ(drawn.size(), rail->rails.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Line2& s = rail->rails[i]->segment;
        for (const Vector2& c : drawn[i].corner) {
            EXPECT_GE(c.x, std::min(s.a.x, s.b.x) - 3.0f);
            EXPECT_LE(c.x, std::max(s.a.x, s.b.x) + 3.0f);
            // Comparing with one end is enough because this rail is level. The 3 units leave room
            // for the thickness of the drawn line.
            EXPECT_NEAR(c.y, s.a.y, 3.0f);
        }
    }
}

}  // namespace
