/*
 * Tests shape pairs for overlap and collects their contacts. Test and Find compare the bounds,
 * then pick a function from a table by the two shape ids; terrains and composites are split into
 * parts that go back through both. The quad and terrain finders depend on thread-local results, so
 * Test on the same pair must come directly before Find on the same thread. Normals point from the
 * second shape towards the first.
 */
#include "physics/flatland/Intersection.h"

#include <algorithm>
#include <cmath>

#include "physics/flatland/Circle.h"
#include "physics/flatland/Composite.h"
#include "physics/flatland/ContactList.h"
#include "physics/flatland/QuadPair.h"
#include "physics/flatland/Terrain.h"

namespace Flatland {

namespace {

using TestFunction = bool (*)(const Geometry&, const Geometry&);
using FindFunction = void (*)(const Geometry&, const Geometry&, ContactList&);

// Written by the quad and terrain tests, read by the finders that follow;
// one copy a thread, as the contact pass searches pairs on several.
thread_local QuadPair quadPair;
// Starts out empty, so a finder that runs before any terrain test on its thread visits no segment.
struct TerrainRange {
    int first = 0;
    int last = -1;
};
thread_local TerrainRange terrainRange;

// The casts are unchecked: they rely on the tables sending each shape id only to functions for
// that class.
const Quad& AsQuad(const Geometry& g)
{
    return static_cast<const Quad&>(g);
}

const Circle& AsCircle(const Geometry& g)
{
    return static_cast<const Circle&>(g);
}

const Terrain& AsTerrain(const Geometry& g)
{
    return static_cast<const Terrain&>(g);
}

const Composite& AsComposite(const Geometry& g)
{
    return static_cast<const Composite&>(g);
}

// Hands the work on with the pair in the other order, normals turned over.
template <class Work>
void Swapped(ContactList& list, Work work)
{
    // Toggled rather than set, so that nested swaps cancel out. For a quad against a composite
    // holding a circle, FindQuadComposite flips once and FindCircleQuad flips again, which leaves
    // the normal pointing at the quad.
    list.swapped = !list.swapped;
    work();
    list.swapped = !list.swapped;
}

// Where a circle's centre lies against a quad.
struct QuadCircleFrame {
    // The quad's unit axes, the circle's centre relative to the quad's, and the quad's nearest
    // point to that centre, also relative. px and py are d measured along u and w.
    vec2 u, w, d, q;
    float px, py;
    bool inside;

    QuadCircleFrame(const Quad& quad, const Circle& circle)
        : u(quad.axis), w(quad.axis.perp()), d(circle.center - quad.center)
    {
        const float hx = quad.Extent(0), hy = quad.Extent(1);
        px = d.dot(u);
        py = d.dot(w);
        inside = -hx <= px && px <= hx && -hy <= py && py <= hy;
        // Clamping each coordinate gives the nearest point: with half sizes 4 and 2 and d at (7,
        // 1) on an unturned quad, q is (4, 1), 3 away.
        q = u * std::min(std::max(px, -hx), hx) + w * std::min(std::max(py, -hy), hy);
    }
};

} // namespace

bool Intersection::Test(const Geometry& a, const Geometry& b)
{
    static const TestFunction table[Geometry::ShapeCount][Geometry::ShapeCount] = {
        {TestQuadQuad, TestQuadQuad, TestQuadCircle, TestQuadTerrain, TestQuadComposite},
        {TestQuadQuad, TestQuadQuad, TestQuadCircle, TestQuadTerrain, TestQuadComposite},
        {TestCircleQuad, TestCircleQuad, TestCircleCircle, TestCircleTerrain, TestCircleComposite},
        {TestTerrainQuad, TestTerrainQuad, TestTerrainCircle, TestTerrainTerrain, TestTerrainComposite},
        {TestCompositeQuad, TestCompositeQuad, TestCompositeCircle, TestCompositeTerrain,
         TestCompositeComposite},
    };
    // Both bounds must be current, so a moved shape needs UpdateBounds first. When they do not
    // overlap, no pair test runs and the thread-local results keep their earlier values.
    return a.bounds.Overlaps(b.bounds) && table[a.GetShape()][b.GetShape()](a, b);
}

void Intersection::Find(const Geometry& a, const Geometry& b, ContactList& list)
{
    static const FindFunction table[Geometry::ShapeCount][Geometry::ShapeCount] = {
        {FindQuadQuad, FindQuadQuad, FindQuadCircle, FindQuadTerrain, FindQuadComposite},
        {FindQuadQuad, FindQuadQuad, FindQuadCircle, FindQuadTerrain, FindQuadComposite},
        {FindCircleQuad, FindCircleQuad, FindCircleCircle, FindCircleTerrain, FindCircleComposite},
        {FindTerrainQuad, FindTerrainQuad, FindTerrainCircle, FindTerrainTerrain, FindTerrainComposite},
        {FindCompositeQuad, FindCompositeQuad, FindCompositeCircle, FindCompositeTerrain,
         FindCompositeComposite},
    };
    // Repeats the bounds check only; the exact overlap is left to the caller's preceding Test.
    if (a.bounds.Overlaps(b.bounds))
        table[a.GetShape()][b.GetShape()](a, b, list);
}

int Intersection::LastQuadCode()
{
    // Overwritten by the next quad test on this thread, including one for a part of a composite or
    // terrain.
    return quadPair.code;
}

bool Intersection::TestQuadQuad(const Geometry& a, const Geometry& b)
{
    return quadPair.Test(AsQuad(a), AsQuad(b));
}

void Intersection::FindQuadQuad(const Geometry& a, const Geometry& b, ContactList& list)
{
    quadPair.Find(AsQuad(a), AsQuad(b), list);
}

bool Intersection::TestQuadCircle(const Geometry& a, const Geometry& b)
{
    const QuadCircleFrame frame(AsQuad(a), AsCircle(b));
    // The inside flag settles it for a centre within the quad, where rounding in q could leave a
    // tiny distance that a zero radius would fail.
    return frame.inside || (frame.d - frame.q).length() <= AsCircle(b).radius;
}

void Intersection::FindQuadCircle(const Geometry& a, const Geometry& b, ContactList& list)
{
    const Quad& quad = AsQuad(a);
    const Circle& circle = AsCircle(b);
    const QuadCircleFrame frame(quad, circle);
    const float r = circle.radius;
    if (frame.inside) {
        // Push out through the nearer face; ties take the x face.
        const float ex = quad.Extent(0) - std::fabs(frame.px);
        // The depth is the way to the face plus the radius. Half sizes 4 and 2, centre (1, 1.5)
        // and radius 1 give ex 3 and ey 0.5, so the push is along w with depth 1.5.
        const float ey = quad.Extent(1) - std::fabs(frame.py);
        if (ey < ex)
            list.AddContact(circle.center, frame.py >= 0.0f ? -frame.w : frame.w, ey + r);
        else
            list.AddContact(circle.center, frame.px >= 0.0f ? -frame.u : frame.u, ex + r);
    }
    const vec2 v = frame.d - frame.q;
    const float length = v.length();
    const float depth = r - length;
    // The negated form also drops a NaN depth.
    if (!(depth >= 0.0f))
        return;
    const vec2 n = length > 0.0f ? v / length : vec2(1.0f, 0.0f);
    // With half sizes 4 and 2, centre (7, 1) and radius 3.5, the contact lies at (4, 1) with depth
    // 0.5 and normal (-1, 0).
    list.AddContact(quad.center + frame.q, -n, depth);
}

bool Intersection::TestCircleQuad(const Geometry& a, const Geometry& b)
{
    return TestQuadCircle(b, a);
}

void Intersection::FindCircleQuad(const Geometry& a, const Geometry& b, ContactList& list)
{
    Swapped(list, [&] { FindQuadCircle(b, a, list); });
}

bool Intersection::TestCircleCircle(const Geometry& a, const Geometry& b)
{
    const Circle& ca = AsCircle(a);
    const Circle& cb = AsCircle(b);
    return (cb.center - ca.center).length() <= ca.radius + cb.radius;
}

void Intersection::FindCircleCircle(const Geometry& a, const Geometry& b, ContactList& list)
{
    const Circle& ca = AsCircle(a);
    const Circle& cb = AsCircle(b);
    const vec2 v = cb.center - ca.center;
    const float length = v.length();
    const float reach = ca.radius + cb.radius;
    if (!(length <= reach))
        return;
    if (length > 0.0f) {
        const vec2 n = v / length;
        // Midway between the two surface points on the centre line. Radii of 2 at (0, 0) and (3,
        // 0) have them at x 2 and 1, so the contact is at 1.5 with depth 1.
        const vec2 position = ((ca.center + n * ca.radius) + (cb.center - n * cb.radius)) / 2.0f;
        list.AddContact(position, -n, reach - length);
    } else {
        // Equal centres give no direction, so a fixed one is used with the full sum of the radii
        // as depth.
        list.AddContact(ca.center, vec2(-1.0f, 0.0f), reach);
    }
}

bool Intersection::TestTerrainFirst(const Geometry& terrain, const Geometry& other)
{
    const Terrain& t = AsTerrain(terrain);
    if (!t.GetIndexRange(other.bounds.minX, other.bounds.maxX, terrainRange.first, terrainRange.last))
        return false;
    // Held in a local because a nested terrain test inside the loop rewrites terrainRange. Without
    // segments it is -1 and the loop does not run.
    const int last = std::min(terrainRange.last, static_cast<int>(t.segments.size()) - 1);
    for (int s = terrainRange.first; s <= last; ++s) {
        if (Test(t.segments[s], other))
            return true;
    }
    return false;
}

void Intersection::FindTerrainParts(const Geometry& terrain, const Geometry& other, ContactList& list)
{
    const Terrain& t = AsTerrain(terrain);
    const int count = static_cast<int>(t.segments.size());
    // The last index is read again after each segment; the count bounds it,
    // as a nested terrain test may have left another terrain's range.
    for (int s = terrainRange.first; s <= terrainRange.last && s < count; ++s) {
        // More than a filter: it also leaves the quad result for this very segment, which the Find
        // below reads.
        if (Test(t.segments[s], other))
            Find(t.segments[s], other, list);
    }
}

// Stops at the first child that overlaps, so it says nothing about the later ones; an empty
// composite never overlaps.
bool Intersection::TestCompositeFirst(const Geometry& composite, const Geometry& other)
{
    for (const auto& child : AsComposite(composite).children) {
        if (Test(*child, other))
            return true;
    }
    return false;
}

void Intersection::FindCompositeParts(const Geometry& composite, const Geometry& other, ContactList& list)
{
    for (const auto& child : AsComposite(composite).children) {
        // Each child is tested anew, since the composite's own test may have stopped early and its
        // thread-local results belong to another child.
        if (Test(*child, other))
            Find(*child, other, list);
    }
}

// Overlap does not depend on the order of the pair, so the tests may exchange their arguments
// without the flip the finders need.
bool Intersection::TestQuadTerrain(const Geometry& a, const Geometry& b)
{
    return TestTerrainFirst(b, a);
}

bool Intersection::TestQuadComposite(const Geometry& a, const Geometry& b)
{
    return TestCompositeFirst(b, a);
}

bool Intersection::TestCircleTerrain(const Geometry& a, const Geometry& b)
{
    return TestTerrainFirst(b, a);
}

bool Intersection::TestCircleComposite(const Geometry& a, const Geometry& b)
{
    return TestCompositeFirst(b, a);
}

bool Intersection::TestTerrainQuad(const Geometry& a, const Geometry& b)
{
    return TestTerrainFirst(a, b);
}

bool Intersection::TestTerrainCircle(const Geometry& a, const Geometry& b)
{
    return TestTerrainFirst(a, b);
}

// Only a is split here; each of its segments goes back through Test against the whole of b, which
// is split in turn.
bool Intersection::TestTerrainTerrain(const Geometry& a, const Geometry& b)
{
    return TestTerrainFirst(a, b);
}

bool Intersection::TestTerrainComposite(const Geometry& a, const Geometry& b)
{
    return TestTerrainFirst(a, b);
}

bool Intersection::TestCompositeQuad(const Geometry& a, const Geometry& b)
{
    return TestCompositeFirst(a, b);
}

bool Intersection::TestCompositeCircle(const Geometry& a, const Geometry& b)
{
    return TestCompositeFirst(a, b);
}

// The composite is split first, so each child looks up the terrain with its own bounds. With the
// terrain first, the index range comes from the whole composite's bounds.
bool Intersection::TestCompositeTerrain(const Geometry& a, const Geometry& b)
{
    return TestCompositeFirst(a, b);
}

// Tries up to every pairing of children: two composites of three lines each can take nine line
// tests.
bool Intersection::TestCompositeComposite(const Geometry& a, const Geometry& b)
{
    return TestCompositeFirst(a, b);
}

// FindTerrainParts yields normals towards the terrain; the flip turns them towards a, the first
// shape of this pair.
void Intersection::FindQuadTerrain(const Geometry& a, const Geometry& b, ContactList& list)
{
    Swapped(list, [&] { FindTerrainParts(b, a, list); });
}

void Intersection::FindQuadComposite(const Geometry& a, const Geometry& b, ContactList& list)
{
    Swapped(list, [&] { FindCompositeParts(b, a, list); });
}

void Intersection::FindCircleTerrain(const Geometry& a, const Geometry& b, ContactList& list)
{
    Swapped(list, [&] { FindTerrainParts(b, a, list); });
}

void Intersection::FindCircleComposite(const Geometry& a, const Geometry& b, ContactList& list)
{
    Swapped(list, [&] { FindCompositeParts(b, a, list); });
}

void Intersection::FindTerrainQuad(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindTerrainParts(a, b, list);
}

void Intersection::FindTerrainCircle(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindTerrainParts(a, b, list);
}

void Intersection::FindTerrainTerrain(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindTerrainParts(a, b, list);
}

void Intersection::FindTerrainComposite(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindTerrainParts(a, b, list);
}

void Intersection::FindCompositeQuad(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindCompositeParts(a, b, list);
}

void Intersection::FindCompositeCircle(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindCompositeParts(a, b, list);
}

void Intersection::FindCompositeTerrain(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindCompositeParts(a, b, list);
}

// The contacts of all child pairs go into the one list and share its capacity, so once it is full,
// those of later children are dropped.
void Intersection::FindCompositeComposite(const Geometry& a, const Geometry& b, ContactList& list)
{
    FindCompositeParts(a, b, list);
}

} // namespace Flatland
