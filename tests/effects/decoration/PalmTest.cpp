/*
 * Checks palms from the random shape of a leaf to the quads that reach the renderer. A leaf draws
 * its shape from the seeded random numbers when it is made; each Update adds the sway and refills
 * its sorted quads; Draw sends those on in the object's colour. Tests therefore seed before
 * building and update before drawing, and they recompute the expected corners and brightness from
 * the leaf's own fields.
 */
#include "effects/decoration/Palm.h"

#include <cmath>
#include <set>

#include "GroundFixture.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"

namespace {

using Vec3 = PalmLeaf::Vec3;

class PalmTest : public GroundFixture {
protected:
    void SetUp() override
    {
        GroundFixture::SetUp();
        managers = std::make_unique<GroundManagers>();
    }

    void TearDown() override
    {
        managers.reset();
        GroundFixture::TearDown();
    }

    std::unique_ptr<Palm> Tree(const Vector2& at)
    {
        LevelWriter::Object o = Object("rock.tga", {at}, 1);
        // Green is halved so that the drawing test can tell the object's colour from the leaf
        // brightness.
        o.record.colour[1] = 0.5f;
        std::unique_ptr<GameObject> built = Build("Palm", o);
        Palm* palm = dynamic_cast<Palm*>(built.get());
        EXPECT_NE(palm, nullptr);
        if (!palm)
            return nullptr;
        built.release();
        return std::unique_ptr<Palm>(palm);
    }

    std::unique_ptr<GroundManagers> managers;
};

TEST_F(PalmTest, LeavesNeverPointAlongTheViewAxisAndTiltAtMostThirtyDegrees)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Seeding comes before the leaf is made, because its constructor draws the random values.
        SeedRandom(seed);
        const PalmLeaf leaf;
        SCOPED_TRACE(seed);
        const float a = leaf.azimuth;
        // The allowed angles are 0 to 75 and 105 to 180 degrees, which leaves out 15 degrees on
        // either side of the view axis at 90.
        EXPECT_TRUE((a >= 0.0f && a <= 1.3089969f) || (a > 1.8325957f && a <= 3.1415927f)) << a;
        EXPECT_LE(std::fabs(leaf.elevation), 0.5235988f);
        EXPECT_EQ(leaf.spine[0].x, 0.0f);
        EXPECT_EQ(leaf.spine[0].z, 0.0f);
        EXPECT_NEAR(std::sqrt(leaf.a1.x * leaf.a1.x + leaf.a1.y * leaf.a1.y + leaf.a1.z * leaf.a1.z), 40.0f, 1e-3f);
    }
}

// Brightness is 1.5 times the dot product of normal and light, held between 0.3 and 1. Straight up
// gives about 1.22 and is cut to 1, sideways gives about 0.61, and a normal facing away from the
// light gets 0.3.
TEST_F(PalmTest, TheLightMakesUpBrightAndDownDark)
{
    const Vec3 light{250.0f / 614.1661f, 500.0f / 614.1661f, -160.0f / 614.1661f};
    const struct {
        Vec3 normal;
        float brightness;
    } cases[] = {
        {{0, 1, 0}, 1.0f},
        {{0, -1, 0}, 0.3f},
        {{1, 0, 0}, 1.5f * 250.0f / 614.1661f},
        {{0, 0, 1}, 0.3f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PalmLeaf::Brightness(c.normal, light), c.brightness, 1e-5f);
}

TEST_F(PalmTest, AnUpdateLaysTwoHalfRibbonsPerSpineSegmentSortedByDepth)
{
    auto palm = Tree(Vector2(100, 50));
    ASSERT_TRUE(palm);
    ASSERT_EQ(palm->leaves.size(), static_cast<size_t>(Palm::kLeaves));
    GameEngine::SetDeltaTime(0.4f);
    palm->Update();
    // Leaves grow from the middle of the stem picture, 10 units below its top.
    const Vector2 crown = palm->position + Vector2(palm->sprite.width / 2, palm->sprite.height - 10);
    for (const PalmLeaf& leaf : palm->leaves) {
        const float sway = leaf.sway;
        EXPECT_NEAR(sway, 0.8f * std::sin(GameEngine::GetGameTime() + leaf.phase), 1e-5f);
        auto joint = [&](int i) {
            // Sway grows with the joint index: the root stays put, and joint 5 moves by at most 5
            // * 0.8 = 4 units.
            return crown + Vector2(leaf.spine[i].x + sway * static_cast<float>(i), leaf.spine[i].y);
        };
        std::set<std::pair<int, bool>> seen;
        float depth = -1e9f;
        for (const PalmQuad& q : leaf.quads) {
            EXPECT_GE(q.depth, depth);
            depth = q.depth;
            // Sorting has mixed up the quads, so the segment is recovered from the texture row,
            // which is i / 5. Rounding keeps a value such as 2.9999 from becoming 2.
            const int i = static_cast<int>(std::lround(q.uv[0].y * 5.0f));
            const bool first = q.uv[0].x == 0.0f;
            seen.insert({i, first});
            EXPECT_FLOAT_EQ(q.depth, (leaf.spine[i].z + leaf.spine[i + 1].z) / 2);
            // The first half runs from the a1 side to the spine and the second from the spine to
            // the a2 side, so the two meet along the spine.
            const Vector2 side = first ? Vector2(leaf.a1.x, leaf.a1.y) : Vector2(leaf.a2.x, leaf.a2.y);
            const Vector2 expected[4] = {first ? joint(i) + side : joint(i), first ? joint(i + 1) + side : joint(i + 1),
                                         first ? joint(i + 1) : joint(i + 1) + side, first ? joint(i) : joint(i) + side};
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(q.corner[k].x, expected[k].x, 1e-3f);
                EXPECT_NEAR(q.corner[k].y, expected[k].y, 1e-3f);
            }
            const Vec3* n0 = first ? leaf.side1 : leaf.middle;
            const Vec3* n1 = first ? leaf.middle : leaf.side2;
            const float bright[4] = {PalmLeaf::Brightness(n0[i], leaf.light),
                                     PalmLeaf::Brightness(n0[i + 1], leaf.light),
                                     PalmLeaf::Brightness(n1[i + 1], leaf.light),
                                     PalmLeaf::Brightness(n1[i], leaf.light)};
            for (int k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ(q.bright[k], bright[k]);
        }
        // Five segments with two halves each, none of them missing.
        EXPECT_EQ(seen.size(), 10u);
    }
}

TEST_F(PalmTest, LeavesAreDrawnInDepthOrderInTheObjectsColourTimesTheCornerBrightness)
{
    auto palm = Tree(Vector2(0, 0));
    ASSERT_TRUE(palm);
    palm->Update();
    RecordedDraws draws;
    palm->Draw();
    std::vector<PalmQuad> expected;
    // Sorting holds within a leaf; the leaves themselves follow one another in list order.
    for (const PalmLeaf& leaf : palm->leaves)
        expected.insert(expected.end(), leaf.quads.begin(), leaf.quads.end());
    const std::vector<QuadRecorder::Quad>& drawn = draws.recorder.coloured;
    // Only calls with a colour per corner land in this list, so the count also shows that the stem
    // is drawn another way.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].corner[2], expected[i].corner[2]);
        EXPECT_FLOAT_EQ(drawn[i].colour[0], expected[i].bright[0]);
        EXPECT_FLOAT_EQ(drawn[i].colour[1], 0.5f * expected[i].bright[0]);
        // Brightness darkens the colours but leaves the opacity alone.
        EXPECT_FLOAT_EQ(drawn[i].colour[3], 1.0f);
    }
}

TEST_F(PalmTest, TheStemIsOneOfThreePicturesAndTheBoxMakesRoomForTheLeaves)
{
    std::set<std::string> stems;
    // The stem is picked at random, so enough seeds are tried for each of the three pictures to
    // turn up; the record's own rock.tga is one of them.
    for (unsigned seed = 0; seed < 24; ++seed) {
        SeedRandom(seed);
        auto palm = Tree(Vector2(0, 0));
        ASSERT_TRUE(palm);
        stems.insert(palm->sprite.name);
        const Box2 sprite = palm->GetSpriteBox();
        // The box grows by 256 to either side, 16 below and 128 above, so that leaves reaching
        // past the stem still count as in view.
        EXPECT_EQ(palm->GetCameraBox().min, sprite.min - Vector2(256, 16));
        EXPECT_EQ(palm->GetCameraBox().max, sprite.max + Vector2(256, 128));
    }
    EXPECT_EQ(stems, (std::set<std::string>{"rock.tga", "palm_stem_01.tga", "palm_stem_02.tga"}));
}

}  // namespace
