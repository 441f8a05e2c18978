#pragma once

#include <gtest/gtest.h>

#include "app/core/Vector2.h"

// Both components within the tolerance, each reported on its own.
inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
