/*
 * Checks the column index over line segments against a brute-force search: every probe is tried on
 * every segment with FindIntersection, and a segment it crosses must be among the candidates the
 * index gives. Extra candidates are allowed, so only a missed crossing fails. A false answer means
 * the index cannot narrow the search, which differs from true with an empty list, where there is
 * nothing to try.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "physics/LineColumns.h"

namespace {

// Ground with steps and slopes over a wide level, a wall and a ceiling.
std::vector<Line2> Segments()
{
    std::vector<Line2> segments;
    for (int i = 0; i < 60; ++i) {
        const float x = float(i) * 170.0f - 900.0f;
        // Heights climb from 0 to 180 in steps of 30, then each seventh segment drops from 180
        // back to 0. Neighbours share their end points, so the ground has no gaps.
        segments.emplace_back(Vector2(x, float(i % 7) * 30.0f), Vector2(x + 170.0f, float((i + 1) % 7) * 30.0f));
    }
    segments.emplace_back(Vector2(2000.0f, -100.0f), Vector2(2000.0f, 900.0f));
    segments.emplace_back(Vector2(9000.0f, 700.0f), Vector2(-900.0f, 700.0f));
    segments.emplace_back(Vector2(255.5f, 400.0f), Vector2(256.5f, 300.0f));
    return segments;
}

TEST(LineColumnsTest, EverySegmentAProbeCrossesIsACandidateInOrderAndOnce)
{
    const std::vector<Line2> segments = Segments();
    LineColumns columns;
    EXPECT_FALSE(columns.Valid());
    columns.Build(segments);
    ASSERT_TRUE(columns.Valid());
    std::vector<Line2> probes;
    for (float x = -1000.0f; x <= 9200.0f; x += 37.0f) {
        probes.emplace_back(Vector2(x, 1000.0f), Vector2(x, -200.0f));            // straight down
        probes.emplace_back(Vector2(x, 500.0f), Vector2(x - 1.0f, -512.0f));      // as grass feels
        probes.emplace_back(Vector2(x, 100.0f), Vector2(x + 900.0f, 350.0f));     // long and sloping
    }
    probes.emplace_back(Vector2(256.0f, 350.0f), Vector2(256.0f, 360.0f));       // on a column edge
    probes.emplace_back(Vector2(2000.0f, 0.0f), Vector2(2000.0f, 800.0f));       // along the wall
    std::vector<size_t> candidates;
    for (const Line2& probe : probes) {
        ASSERT_TRUE(columns.Candidates(probe, candidates));
        // Strictly rising indices prove both the order and the absence of duplicates, and the
        // binary search below needs a sorted list.
        for (size_t k = 1; k < candidates.size(); ++k)
            EXPECT_LT(candidates[k - 1], candidates[k]);
        for (size_t i = 0; i < segments.size(); ++i) {
            Vector2 q;
            if (!segments[i].FindIntersection(probe, q))
                continue;
            EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), i))
                << "segment " << i << " probe " << probe.a.x << "," << probe.a.y;
        }
    }
    // Far outside every column: nothing to try.
    ASSERT_TRUE(columns.Candidates(Line2(Vector2(-1.0e30f, 0.0f), Vector2(-1.0e30f, 10.0f)), candidates));
    EXPECT_TRUE(candidates.empty());
    columns.Invalidate();
    EXPECT_FALSE(columns.Valid());
}

TEST(LineColumnsTest, WhatIsNotFiniteLeavesEverySegmentToTry)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LineColumns columns;
    columns.Build(Segments());
    // The stale 7 shows that the list is emptied even when the answer is false.
    std::vector<size_t> candidates{7};
    EXPECT_FALSE(columns.Candidates(Line2(Vector2(nan, 0.0f), Vector2(0.0f, 10.0f)), candidates));
    EXPECT_TRUE(candidates.empty());
    std::vector<Line2> broken = Segments();
    broken.emplace_back(Vector2(0.0f, 0.0f), Vector2(std::numeric_limits<float>::infinity(), 0.0f));
    columns.Build(broken);
    EXPECT_FALSE(columns.Candidates(Line2(Vector2(0.0f, 10.0f), Vector2(0.0f, -10.0f)), candidates));
    // Building again replaces the broken set, and an empty set still gives a usable index: true,
    // with no candidates.
    columns.Build({});
    ASSERT_TRUE(columns.Candidates(Line2(Vector2(0.0f, 10.0f), Vector2(0.0f, -10.0f)), candidates));
    EXPECT_TRUE(candidates.empty());
}

} // namespace
