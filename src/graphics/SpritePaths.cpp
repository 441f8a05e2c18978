/*
 * Turns paths, lines and boxes into textured quads, keeping no state between calls. The two path
 * functions smooth the points, measure the result, then walk its segments with a running texture
 * coordinate, so one quad's end value is the next one's start. The separated functions either
 * return the whole box or let UnderTop cut columns up to the box's top edge. Points and texture
 * coordinates are paired by index, so their corner orders must change together.
 */
#include "graphics/SpritePaths.h"

#include <algorithm>

namespace {

Vector2 Perp(const Vector2& d)
{
    return Vector2(-d.y, d.x);
}

// Zero stays zero.
Vector2 Unit(const Vector2& v)
{
    return v.Normalized();
}

float PathLength(const std::vector<Vector2>& points)
{
    float length = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        length += (points[i] - points[i + 1]).Length();
    return length;
}

// The band's normal at the start and end of segment i; neighbouring
// segments share them, so the quads meet without gaps.
void JointNormals(const std::vector<Vector2>& p, size_t i, Vector2& start, Vector2& end)
{
    // The difference points backwards, so with y up the normal lies to the right of travel: from
    // (0, 0) to (10, 0) it is (0, -1).
    const Vector2 n = Unit(Perp(p[i] - p[i + 1]));
    const Vector2 prev = i >= 1 ? Unit(Perp(p[i - 1] - p[i])) : n;
    const Vector2 next = i + 2 < p.size() ? Unit(Perp(p[i + 1] - p[i + 2])) : n;
    // The sum of two unit normals points halfway between them. If the path doubles straight back
    // they cancel to zero, and both corners fall on the path point.
    start = Unit(n + prev);
    end = Unit(n + next);
}

// The place of p inside the box, 0..1 on each axis.
Vector2 PlaceIn(const Box2& box, const Vector2& p)
{
    // The box needs nonzero sides. Points outside it give values outside 0..1: with x from 0 to
    // 200, -50 gives -0.25.
    return Vector2((p.x - box.min.x) / (box.max.x - box.min.x),
                   (p.y - box.min.y) / (box.max.y - box.min.y));
}

TexturedQuad WholeBox(const Box2& box)
{
    TexturedQuad q;
    const Vector2 rel[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        q.points[i] = box.GetPoint(i);
        q.rel[i] = rel[i];
    }
    return q;
}

// For each line, the quad from the line up to where its end points' upward
// probes of length reach cross the box's top edge, grown by extension.
std::vector<TexturedQuad> UnderTop(const Box2& box, const std::deque<Line2>& lines, float extension,
                                   float reach)
{
    const Line2 top(Vector2(box.min.x - extension, box.max.y),
                    Vector2(box.max.x + extension, box.max.y));
    std::vector<TexturedQuad> quads;
    for (const Line2& line : lines) {
        Vector2 a, b;
        const Line2 probeA(line.a, line.a + Vector2(0, reach));
        const Line2 probeB(line.b, line.b + Vector2(0, reach));
        // A line is left out unless both probes hit, for instance when one end lies above the top
        // edge or more than reach below it.
        if (!probeA.FindIntersection(top, a) || !probeB.FindIntersection(top, b))
            continue;
        TexturedQuad q;
        const Vector2 corners[4] = {a, b, line.b, line.a};
        for (int i = 0; i < 4; ++i) {
            q.points[i] = corners[i];
            q.rel[i] = PlaceIn(box, corners[i]);
        }
        quads.push_back(q);
    }
    return quads;
}

} // namespace

std::vector<Vector2> RefinePath(const std::vector<Vector2>& path)
{
    std::vector<Vector2> out;
    // An empty path has no back(), and the size reserved below would wrap around.
    if (path.empty())
        return out;
    out.reserve(path.size() * 2 - 1);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        out.push_back(path[i]);
        out.push_back((path[i] + path[i + 1]) * 0.5f);
    }
    out.push_back(path.back());
    return out;
}

std::vector<Vector2> SmoothPath(std::vector<Vector2> path, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        // Neighbours are read from this copy because path[j - 1] has already moved in the current
        // pass. Heights 0, 4, 0 become 0, 2, 0; the end points stay put.
        const std::vector<Vector2> before = path;
        for (size_t j = 1; j + 1 < path.size(); ++j)
            path[j] = (before[j - 1] + before[j] * 2.0f + before[j + 1]) * 0.25f;
    }
    return path;
}

std::vector<TexturedQuad> PathedQuads(const std::vector<Vector2>& path, float width, float height,
                                      const PathBand& band)
{
    std::vector<TexturedQuad> quads;
    if (path.size() < 2)
        return quads;
    const std::vector<Vector2> p = SmoothPath(RefinePath(RefinePath(path)), band.smoothPasses);
    const float length = PathLength(p);
    const float half = band.widthScale * (band.upright ? width : height) * 0.5f * band.thickness;
    const Vector2 offset = band.upright ? Vector2(band.shift, 0) : Vector2(0, band.shift);
    // Tiled, a path of 300 units with width 100 runs d from 0 to 3; stretched, d runs from 0 to
    // about 1. The tiny addend keeps a path of coinciding points from dividing by zero.
    const float per = band.tile ? width : length + 1e-7f;
    float d = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        Vector2 s, e;
        JointNormals(p, i, s, e);
        const float dNext = d + (p[i] - p[i + 1]).Length() / per;
        TexturedQuad q;
        const Vector2 corners[4] = {p[i] + s * half, p[i] - s * half, p[i + 1] - e * half,
                                    p[i + 1] + e * half};
        // Corners 0 and 1 lie at the segment's start, 2 and 3 at its end, so they take d and dNext
        // in that order.
        const Vector2 across[4] = {{0, d}, {1, d}, {1, dNext}, {0, dNext}};
        const Vector2 along[4] = {{d, 0}, {d, 1}, {dNext, 1}, {dNext, 0}};
        for (int k = 0; k < 4; ++k) {
            q.points[k] = corners[k] + offset;
            q.rel[k] = band.upright ? across[k] : along[k];
        }
        quads.push_back(q);
        d = dNext;
    }
    return quads;
}

std::vector<TexturedQuad> PathedYQuads(const std::vector<Vector2>& path, float width, float height,
                                       int smoothPasses, float textureLength, bool joined)
{
    std::vector<TexturedQuad> quads;
    if (path.size() < 2)
        return quads;
    const std::vector<Vector2> p = SmoothPath(path, smoothPasses);
    // Makes d end near textureLength / height: length 200, textureLength 100 and height 50 give k
    // = 0.5 and a last d of about 2.
    const float k = textureLength / (PathLength(p) + 0.001f);
    const float half = width / 2;
    float d = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        Vector2 s, e;
        if (joined) {
            JointNormals(p, i, s, e);
        } else {
            // Neighbouring rectangles then share only the path point, so a bend opens a wedge on
            // its outer side.
            s = e = Unit(Perp(p[i] - p[i + 1]));
        }
        const float dNext = d + k * (p[i] - p[i + 1]).Length() / height;
        const TexturedQuad q{
            {p[i] + s * half, p[i] - s * half, p[i + 1] - e * half, p[i + 1] + e * half},
            {{0, d}, {1, d}, {1, dNext}, {0, dNext}}};
        quads.push_back(q);
        d = dNext;
    }
    return quads;
}

std::vector<TexturedQuad> SeparatedQuads(const Box2& box, const std::deque<Line2>& lines)
{
    if (lines.size() < 4)
        return {WholeBox(box)};
    // The reach is 1.25 box heights: for a box from 0 to 80 it is 100, so line ends down to y =
    // -20 still meet the top edge.
    return UnderTop(box, lines, 100.0f, (box.max.y - box.min.y) * 0.5f * 2.5f);
}

std::vector<TexturedQuad> SeparatedSlowQuads(const Box2& box, const std::deque<Line2>& lines)
{
    const Line2 below1(Vector2(box.max.x, box.min.y), Vector2(box.max.x, box.min.y - 400.0f));
    const Line2 below2(Vector2(box.min.x, box.min.y), Vector2(box.min.x, box.min.y - 400.0f));
    bool crossesBox = false, hitsBelow = false;
    for (const Line2& line : lines) {
        crossesBox = crossesBox || box.TestIntersection(line);
        hitsBelow = hitsBelow || line.TestIntersection(below1) || line.TestIntersection(below2);
    }
    // Crossing the box takes precedence over passing below it. The reach here is 1.75 box heights.
    if (crossesBox)
        return UnderTop(box, lines, 64.0f, (box.max.y - box.min.y) * 0.5f * 3.5f);
    if (hitsBelow)
        return {WholeBox(box)};
    return {};
}

bool ClippedQuad(const Box2& area, const Box2& clip, TexturedQuad& out)
{
    if (!area.TestIntersection(clip))
        return false;
    const Box2 overlap(Vector2(std::min(area.max.x, clip.max.x), std::min(area.max.y, clip.max.y)),
                       Vector2(std::max(area.min.x, clip.min.x), std::max(area.min.y, clip.min.y)));
    // Built in the same argument order as overlap, so corner i means the same in both. An area of
    // 0..100 clipped by 50..200 gives 0.5..1 on that axis.
    const Box2 rel(PlaceIn(area, overlap.max), PlaceIn(area, overlap.min));
    for (int i = 0; i < 4; ++i) {
        out.points[i] = overlap.GetPoint(i);
        out.rel[i] = rel.GetPoint(i);
    }
    return true;
}
