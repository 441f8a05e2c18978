// Shapes of the collision layer: vectors, bounds, constructors, terrain
// index, composite moves and the masses the shapes give bodies.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cmath>
#include <limits>

#include "physics/flatland/Block.h"
#include "physics/flatland/Circle.h"
#include "physics/flatland/Composite.h"
#include "physics/flatland/Line.h"
#include "physics/flatland/Numeric.h"
#include "physics/flatland/Terrain.h"
#include "physics/flatland/World.h"

namespace {

using Flatland::aabb;
using Flatland::vec2;

// Checks the shapes by their numbers, from plain vector rotation up to the masses they give ODE
// bodies. Quads, lines and blocks share the same half extents, centre, axis and corners, while a
// composite passes its own moves on to its children. A rule that runs through the tests is that
// bounds are stored, not computed on demand: after a move or an added point they are stale until
// UpdateBounds is called. Angles given to rotate and Rotate count clockwise, whereas an axis is a
// plain direction vector.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The tolerance is absolute because a rotation seldom yields an exact 0: the cosine of 90 degrees
// in floats is a tiny non-zero value, which a comparison by units in the last place would reject.
void ExpectVec(const vec2& actual, const vec2& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// This comparison also accepts equal infinities, which the empty shapes below rely on.
void ExpectBounds(const aabb& actual, const aabb& expected)
{
    EXPECT_FLOAT_EQ(actual.minX, expected.minX);
    EXPECT_FLOAT_EQ(actual.minY, expected.minY);
    EXPECT_FLOAT_EQ(actual.maxX, expected.maxX);
    EXPECT_FLOAT_EQ(actual.maxY, expected.maxY);
}

TEST(Vec2Test, RotateTurnsClockwise)
{
    struct Case {
        vec2 v;
        float degrees;
        vec2 expected;
    };
    // A clockwise turn maps (x, y) to (x cos + y sin, y cos - x sin), so (0, 1) turned by 90 gives
    // (1, 0).
    const Case cases[] = {
        {{0, 1}, 90, {1, 0}},
        {{1, 0}, 90, {0, -1}},
        {{1, 0}, -90, {0, 1}},
        {{2, 0}, 180, {-2, 0}},
        {{1, 1}, 0, {1, 1}},
        {{1, 0}, 45, {std::sqrt(0.5f), -std::sqrt(0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        ExpectVec(c.v.rotate(c.degrees), c.expected);
    }
    EXPECT_FLOAT_EQ(vec2(3, 4).length(), 5);
}

// The name is narrower than the behaviour: infinities count as well, so a false result means the
// value is finite. The largest and the smallest positive floats mark the edges that must still be
// false.
TEST(NumericTest, IsNanHoldsForNanAndInfinities)
{
    const float quiet = std::numeric_limits<float>::quiet_NaN();
    const float signalling = std::numeric_limits<float>::signaling_NaN();
    for (float v : {quiet, -quiet, signalling, kInf, -kInf})
        EXPECT_TRUE(Flatland::is_nan(v)) << v;
    for (float v : {0.0f, -0.0f, 1.0f, -1e30f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min()})
        EXPECT_FALSE(Flatland::is_nan(v)) << v;
}

TEST(GeometryTest, ConstructorsSetHalvesCentreAxisAndBounds)
{
    struct Case {
        const char* name;
        // Held by value as a Quad, so a Block or Line is cut down to its Quad part. The checks see
        // just what the constructor left there.
        Flatland::Quad quad;
        float hx, hy;
        vec2 centre, axis;
        aabb bounds;
    };
    // The block rows describe one rectangle in three ways; the centre form takes full sizes, 4 by
    // 2, not halves. The line from (0, 0) to (3, 4) has length 5, hence half extent 2.5 and axis
    // (3/5, 4/5). A line of length 0 has no direction to divide out, and its axis falls back to
    // (1, 0).
    const Case cases[] = {
        {"quad", Flatland::Quad(4, 2), 2, 1, {0, 0}, {1, 0}, {-2, -1, 2, 1}},
        {"block from corners", Flatland::Block(vec2(1, 2), vec2(5, 4)), 2, 1, {3, 3}, {1, 0}, {1, 2, 5, 4}},
        {"block from centre", Flatland::Block(vec2(3, 3), 4, 2), 2, 1, {3, 3}, {1, 0}, {1, 2, 5, 4}},
        {"block from floats", Flatland::Block(1, 2, 5, 4), 2, 1, {3, 3}, {1, 0}, {1, 2, 5, 4}},
        {"line", Flatland::Line(vec2(0, 0), vec2(3, 4)), 2.5f, 0, {1.5f, 2}, {0.6f, 0.8f}, {0, 0, 3, 4}},
        {"point line", Flatland::Line(vec2(2, 2), vec2(2, 2)), 0, 0, {2, 2}, {1, 0}, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.quad.Extent(0), c.hx);
        EXPECT_FLOAT_EQ(c.quad.Extent(1), c.hy);
        ExpectVec(c.quad.center, c.centre);
        ExpectVec(c.quad.axis, c.axis);
        ExpectBounds(c.quad.bounds, c.bounds);
        EXPECT_EQ(c.quad.GetShape(), Flatland::Geometry::QuadShape);
    }
    const Flatland::Circle circle(vec2(1, 2), 3);
    ExpectBounds(circle.bounds, {-2, -1, 4, 5});
    EXPECT_EQ(circle.GetShape(), Flatland::Geometry::CircleShape);
}

TEST(GeometryTest, QuadCornersAreCounterClockwiseAndFollowTheAxis)
{
    Flatland::Quad quad(4, 2);
    quad.SetCenter({10, 0});
    quad.SetAxis({0, 1});
    EXPECT_FLOAT_EQ(quad.bounds.maxX, 2) << "moving does not refresh the bounds";
    quad.UpdateBounds();
    // Corner 0 is the one at minus both half extents in the quad's own frame. With the axis along
    // +y, its offset (-2, -1) becomes (1, -2) in the world, giving (11, -2) around the centre (10,
    // 0).
    const vec2 expected[4] = {{11, -2}, {11, 2}, {9, 2}, {9, -2}};
    for (int i = 0; i < 4; ++i)
        ExpectVec(quad.corners[i], expected[i]);
    ExpectBounds(quad.bounds, {9, -2, 11, 2});
}

TEST(GeometryTest, QuadContainsIsStrict)
{
    const Flatland::Block block(vec2(0, 0), vec2(2, 2));
    struct Case {
        vec2 p;
        bool inside;
    };
    // Points on an edge or a corner count as outside.
    const Case cases[] = {{{1, 1}, true}, {{0.01f, 1.99f}, true}, {{0, 1}, false},
                          {{1, 2}, false}, {{2, 2}, false}, {{3, 1}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(block.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(GeometryTest, RotateByAngleOrDirection)
{
    Flatland::Quad quad(2, 2);
    quad.Rotate(90.0f);
    ExpectVec(quad.axis, {0, -1});
    // The overload for a direction turns the quad clockwise by that direction's counter-clockwise
    // angle from +x. It adds to the current axis, unlike SetAxis, which replaces it.
    quad.Rotate(vec2(0, -1)); // clockwise by -90 degrees: back to +x
    ExpectVec(quad.axis, {1, 0});
    quad.Rotate(vec2(std::sqrt(0.5f), std::sqrt(0.5f)));
    ExpectVec(quad.axis, {std::sqrt(0.5f), -std::sqrt(0.5f)});
}

// The first point goes to the constructor and the rest to push_back, so the list must hold at
// least one point. Bounds are left for the caller to update.
Flatland::Terrain MakeTerrain(std::initializer_list<vec2> points)
{
    auto p = points.begin();
    Flatland::Terrain terrain(*p);
    for (++p; p != points.end(); ++p)
        terrain.push_back(*p);
    return terrain;
}

TEST(TerrainTest, IndexRangeCoversTheSegmentsThatMayOverlap)
{
    // Points at x 0, 10, 20, 30: segments 0..2.
    const Flatland::Terrain terrain = MakeTerrain({{0, 0}, {10, 5}, {20, 0}, {30, 2}});
    struct Case {
        float x0, x1;
        bool found;
        int first, last;
    };
    // A shared point belongs to both neighbours: x 10 ends segment 0 and starts segment 1. A
    // reversed range still returns true, but with first above last, so a loop from first to last
    // does nothing.
    const Case cases[] = {
        {-5, 5, true, 0, 0},    // starts before the first point
        {12, 18, true, 1, 1},
        {10, 10, true, 0, 1},
        {25, 100, true, 2, 2},  // ends after the last point
        {-100, 100, true, 0, 2},
        {31, 40, false, 7, 7},  // entirely after: outputs untouched
        {15, 5, true, 1, 0},    // empty range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << ".." << c.x1);
        // 7 is no valid segment index here, which shows whether a failed call wrote to the
        // outputs.
        int first = 7, last = 7;
        EXPECT_EQ(terrain.GetIndexRange(c.x0, c.x1, first, last), c.found);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

TEST(TerrainTest, SameXKeepsTheLaterIndexAndBoundsSpanThePoints)
{
    Flatland::Terrain terrain = MakeTerrain({{0, 3}, {10, -1}, {10, 8}, {20, 4}});
    EXPECT_EQ(terrain.pointIndex.size(), 3u);
    // Points 1 and 2 both lie at x 10, and the index keeps the later one. The upright segment
    // between them still counts among the three.
    EXPECT_EQ(terrain.pointIndex.at(10.0f), 2);
    EXPECT_EQ(terrain.segments.size(), 3u);
    ExpectVec(terrain.lastPoint, {20, 4});
    // Adding points does not touch the bounds; they stay at zero until UpdateBounds.
    ExpectBounds(terrain.bounds, {0, 0, 0, 0});
    terrain.UpdateBounds();
    ExpectBounds(terrain.bounds, {0, -1, 20, 8});
}

TEST(GeometryTest, EmptyCompositeAndTerrainHaveInvertedBounds)
{
    Flatland::Terrain terrain(vec2(5, 5));
    terrain.UpdateBounds();
    Flatland::Composite composite(vec2(1, 1));
    // The terrain has one point and no segment, and even that point does not enter its bounds. The
    // composite has its inverted bounds straight from the constructor.
    for (const aabb& b : {terrain.bounds, composite.bounds})
        ExpectBounds(b, {kInf, kInf, -kInf, -kInf});
    // With its minimum above its maximum, an empty shape overlaps nothing, not even a box covering
    // the whole plane.
    EXPECT_FALSE(composite.bounds.Overlaps(aabb(-kInf, -kInf, kInf, kInf)));
}

TEST(CompositeTest, ChildrenMoveAndTurnWithTheComposite)
{
    Flatland::Composite composite(vec2(0, 0));
    composite.push_back(new Flatland::Block(vec2(2, 0), 2, 2));
    composite.push_back(new Flatland::Circle(vec2(0, 0), 1));
    composite.UpdateBounds();
    ExpectBounds(composite.bounds, {-1, -1, 3, 1});

    composite.SetCenter({10, 0});
    ExpectVec(composite.children[0]->center, {12, 0});
    ExpectVec(composite.children[1]->center, {10, 0});

    // The block's offset (2, 0) from the composite's centre turns into (0, 2), and its own axis
    // turns along. The circle sits at the centre and stays put.
    composite.SetAxis({0, 1}); // a quarter turn counter-clockwise
    ExpectVec(composite.axis, {0, 1});
    ExpectVec(composite.children[0]->center, {10, 2});
    ExpectVec(composite.children[0]->axis, {0, 1});
    ExpectVec(composite.children[1]->center, {10, 0});
    composite.UpdateBounds();
    ExpectBounds(composite.bounds, {9, -1, 11, 3});

    composite.Rotate(90.0f); // back clockwise
    ExpectVec(composite.children[0]->center, {12, 0});
    ExpectVec(composite.children[0]->axis, {1, 0});
}

TEST(GeometryTest, MassesAreBoxesOfTheShapesSize)
{
    Flatland::World world;
    struct Case {
        const char* name;
        const Flatland::Geometry* geometry;
        float lx, ly;
    };
    const Flatland::Block block(vec2(0, 0), vec2(4, 2));
    const Flatland::Line line(vec2(0, 0), vec2(6, 0));
    const Flatland::Circle circle(vec2(0, 0), 3);
    const Flatland::Composite composite(vec2(0, 0));
    // A line counts as 1 thick. The circle's box has the radius as its side, 3 by 3 rather than 6
    // by 6, and an empty composite weighs as much as a 100 by 100 box.
    const Case cases[] = {
        {"block", &block, 4, 2},
        {"line", &line, 6, 1},
        {"circle", &circle, 3, 3},
        {"composite", &composite, 100, 100},
    };
    const float density = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dBodyID body = world.BodyCreate();
        c.geometry->SetMass(body, density);
        dMass mass;
        dBodyGetMass(body, &mass);
        // No third factor appears, so the box is one unit deep: the block has mass 0.5 * 4 * 2 = 4
        // and an inertia of 4 * (16 + 4) / 12, about 6.67.
        EXPECT_NEAR(mass.mass, density * c.lx * c.ly, 1e-3f);
        // A solid box: I_zz = m (lx^2 + ly^2) / 12.
        const float inertia = mass.mass * (c.lx * c.lx + c.ly * c.ly) / 12;
        // ODE stores the 3 by 3 matrix in rows of four, so index 10 is row 2, column 2. The
        // tolerance scales with the value because the composite's inertia is far larger than the
        // others.
        EXPECT_NEAR(mass.I[10], inertia, inertia * 1e-5f);
        dBodyDestroy(body);
    }

    // A terrain gives no mass: the body keeps ODE's default one.
    dBodyID body = world.BodyCreate();
    dMass before, after;
    dBodyGetMass(body, &before);
    Flatland::Terrain(vec2(0, 0)).SetMass(body, density);
    dBodyGetMass(body, &after);
    EXPECT_EQ(before.mass, after.mass);
}

TEST(GeometryTest, DegenerateShapesAndDensitiesStillGiveAValidMass)
{
    Flatland::World world;
    const Flatland::Line point(vec2(5, 5), vec2(5, 5));
    const Flatland::Circle dot(vec2(0, 0), 0);
    const Flatland::Block flat(vec2(0, 0), vec2(0, 2));
    const Flatland::Block box(vec2(0, 0), vec2(4, 2));
    // Size times density would give a mass of 0, a negative one or NaN in these rows. The test
    // asks only for a usable mass, not for a particular value.
    const struct {
        const char* name;
        const Flatland::Geometry* geometry;
        float density;
    } cases[] = {
        {"a line of length 0", &point, 1.0f},
        {"a circle of radius 0", &dot, 1.0f},
        {"a block of width 0", &flat, 1.0f},
        {"density 0", &box, 0.0f},
        {"a negative density", &box, -3.0f},
        {"a density not a number", &box, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dBodyID body = world.BodyCreate();
        c.geometry->SetMass(body, c.density);
        dMass mass;
        dBodyGetMass(body, &mass);
        // NaN fails this too, since any ordered comparison with it is false.
        EXPECT_GT(mass.mass, 0.0f);
        EXPECT_TRUE(dMassCheck(&mass));
        dBodyDestroy(body);
    }
}

} // namespace
