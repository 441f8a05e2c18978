/*
 * Covers rounding, angles in degrees and unit vectors of Vector2, mainly at signed zeros, halves
 * and zero length.
 */
#include <gtest/gtest.h>

#include "app/core/Vector2.h"

namespace {

TEST(GeometryVector, AttachToCellRoundsHalvesAwayFromZero)
{
    const struct {
        Vector2 in;
        Vector2 expected;
    } cases[] = {
        {{0.4f, -0.4f}, {0.0f, 0.0f}},
        {{0.5f, -0.5f}, {1.0f, -1.0f}},
        {{2.49f, -2.51f}, {2.0f, -3.0f}},
        {{0.0f, 7.0f}, {0.0f, 7.0f}},
    };
    for (const auto& c : cases) {
        Vector2 v = c.in;
        // The call changes the vector in place and also returns the result, so both are checked.
        const Vector2 returned = v.AttachToCell();
        EXPECT_EQ(v, c.expected) << c.in.x << ", " << c.in.y;
        EXPECT_EQ(returned, c.expected);
    }
}

TEST(GeometryVector, AxisAngleInDegrees)
{
    // Negative zero is the trap: atan2(-0, -1) is -180 degrees and atan2(-0, -0) is -180 too, but
    // 180 and 0 are expected here.
    const struct {
        Vector2 v;
        float degrees;
    } cases[] = {
        {{1.0f, 0.0f}, 0.0f},    {{0.0f, 2.0f}, 90.0f},   {{-1.0f, 0.0f}, 180.0f},
        {{-1.0f, -0.0f}, 180.0f}, {{0.0f, -3.0f}, -90.0f}, {{1.0f, 1.0f}, 45.0f},
        {{0.0f, 0.0f}, 0.0f},    {{-0.0f, -0.0f}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.v.GetAxisAngle(), c.degrees, 1e-4f) << c.v.x << ", " << c.v.y;
}

TEST(GeometryVector, NormalisingZeroGivesZero)
{
    EXPECT_EQ(Vector2().Normalized(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(Vector2().LeftNormal(), Vector2(0.0f, 0.0f));
    // The normal is (-y, x) over the length: (-4, 3) / 5 = (-0.8, 0.6).
    const Vector2 n = Vector2(3.0f, 4.0f).LeftNormal();
    EXPECT_NEAR(n.x, -0.8f, 1e-6f);
    EXPECT_NEAR(n.y, 0.6f, 1e-6f);
}

TEST(GeometryVector, PolarUsesDegrees)
{
    const Vector2 p = Vector2::Polar(90.0f, 2.0f);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 2.0f, 1e-6f);
}

} // namespace
