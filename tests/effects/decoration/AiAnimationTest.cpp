/*
 * Builds AiAnimation from small outlines written by the test itself and checks the flaps it reads,
 * how UpdateTree sways them and how it ends on a bad outline. The fixture writes one picture and
 * one outline. Angle works out the expected turn on its own from a strip's centre, pivot and
 * phase, and ExpectSwayed turns the rest points by it to compare them with the current ones.
 */
#include "effects/decoration/AiAnimation.h"

#include <cmath>

#include "effects/shattering/ShatterFixture.h"
#include "effects/shattering/EffectGeometry.h"

namespace {

// Three flaps of a 100 x 100 picture: two triangles and a two-point stub.
const char kOutline[] =
    "%%Note:\r10 10\r30 10\r20 40\r10 10\rN\r50 50\r90 50\r70 90\r50 50\rN\r5 5\r6 6\r9 9\rN\r%%EOF\r";

class AiAnimationTest : public ShatterTest {
protected:
    void SetUp() override
    {
        // The base comes first because it sets the asset root that the picture and outline are
        // found under.
        ShatterTest::SetUp();
        WritePicture("tree.tga", 100, 100);
        AddAsset("tree.ai", kOutline);
    }

    // The sway angle in degrees for a flap at the animation's time.
    static float Angle(const AiAnimation& a, const AiAnimation::StripData& s, float phase, float amplitude)
    {
        // The amplitude is an arc length at the flap's centre, so dividing by the lever gives
        // radians. Strip 0 has a lever of (10, 15), about 18.03 long, and amplitude 4 gives a peak
        // of about 12.7 degrees. A zero lever must not come here.
        const float lever = (s.centre - s.pivot).Length();
        return std::sin(2.0f * a.time + phase) * amplitude * 180.0f / (lever * static_cast<float>(M_PI));
    }

    static void ExpectSwayed(const AiAnimation& a, const AiAnimation::StripData& s, float phase, float amplitude)
    {
        const float angle = Angle(a, s, phase, amplitude);
        for (size_t i = 0; i < s.rest.size(); ++i) {
            const Vector2 expected = s.pivot + TurnDegrees(s.rest[i] - s.pivot, angle);
            EXPECT_NEAR(s.current[i].x, expected.x, 1e-3) << "phase " << phase << " point " << i;
            EXPECT_NEAR(s.current[i].y, expected.y, 1e-3) << "phase " << phase << " point " << i;
        }
    }
};

TEST_F(AiAnimationTest, ReadsFlapsInPicturePixels)
{
    AiAnimation a("tree.ai", "tree.tga");
    ASSERT_EQ(a.strips.size(), 3u);
    const AiAnimation::StripData& s = a.strips[0];
    ASSERT_EQ(s.rest.size(), 3u);
    EXPECT_EQ(s.rest[2], Vector2(20, 40));
    EXPECT_EQ(s.uvs[2], Vector2(0.2f, 0.4f));
    // The centre is that of the bounding box: x 10..30 and y 10..40 give (20, 25), where the mean
    // of the points would give (20, 20).
    EXPECT_EQ(s.centre, Vector2(20, 25));
    EXPECT_EQ(s.pivot, Vector2(10, 10));
    EXPECT_EQ(s.phase, -1.0f);
    EXPECT_EQ(s.current, s.rest);
    // The last listed point is dropped even when it does not repeat the first, so 9 9 is not part
    // of the stub.
    EXPECT_EQ(a.strips[2].rest.size(), 2u);
}

TEST_F(AiAnimationTest, FlapsSwayByTheirPhase)
{
    for (bool withAngles : {false, true}) {
        AiAnimation a("tree.ai", "tree.tga");
        if (withAngles)
            a.SetAngles(60.0f);
        GameEngine::SetDeltaTime(0.05f);
        for (int frame = 0; frame < 7; ++frame)
            a.UpdateTree(4.0f);
        EXPECT_NEAR(a.time, 0.35f, 1e-5);
        const AiAnimation::StripData& first = a.strips[0];
        // Strip 0 of SetAngles has phase 0: its position gives its phase.
        ExpectSwayed(a, first, withAngles ? first.centre.x + first.centre.y : -1.0f, 4.0f);
        ExpectSwayed(a, a.strips[1], withAngles ? 60.0f : -1.0f, 4.0f);
        // A two-point flap sways too, though it never draws.
        ExpectSwayed(a, a.strips[2], withAngles ? 120.0f : -1.0f, 4.0f);
        // Point 0 is the pivot and never moves, so point 1 has to show the sway.
        EXPECT_NE(first.current[1], first.rest[1]);
        a.Draw(Vector2(300, 300));
    }
}

TEST_F(AiAnimationTest, NoAmplitudeOrNoLeverLeavesFlapsAtRest)
{
    AddAsset("still.ai", "%%Note:\r10 10\r30 10\r30 30\r10 30\r20 20\rN\r%%EOF\r");
    AiAnimation still("tree.ai", "tree.tga");
    still.UpdateTree(0.0f);
    for (const AiAnimation::StripData& s : still.strips)
        EXPECT_EQ(s.current, s.rest);
    // The first point lies on the centre of this flap: no lever to sway by.
    AiAnimation centred("still.ai", "tree.tga");
    ASSERT_EQ(centred.strips.size(), 1u);
    EXPECT_EQ(centred.strips[0].centre, centred.strips[0].pivot + Vector2(10, 10));
    // The final 0 0 is dropped, leaving a box of 10..30 on both axes whose centre is the first
    // point, (20, 20).
    AddAsset("pivot.ai", "%%Note:\r20 20\r10 10\r30 30\r0 0\rN\r%%EOF\r");
    AiAnimation pivot("pivot.ai", "tree.tga");
    ASSERT_EQ(pivot.strips[0].centre, pivot.strips[0].pivot);
    pivot.UpdateTree(5.0f);
    EXPECT_EQ(pivot.strips[0].current, pivot.strips[0].rest);
}

using AiAnimationDeathTest = AiAnimationTest;

TEST_F(AiAnimationDeathTest, MissingOrBrokenOutlinesAreFatal)
{
    // The threadsafe style runs the test afresh in a child process, which goes through SetUp
    // itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AddAsset("nomark.ai", "10 10\r20 20\r");
    EXPECT_EXIT(AiAnimation("gone.ai", "tree.tga"), testing::ExitedWithCode(1), "gone.ai not open");
    EXPECT_EXIT(AiAnimation("nomark.ai", "tree.tga"), testing::ExitedWithCode(1), "nomark.ai: no");
}

}  // namespace
