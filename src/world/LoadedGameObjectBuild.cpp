/*
 * Builds a record's geometry in level coordinates. RebuildDrawData picks a builder by kind; the
 * builder fills triangles or quads and the edge lists, and from these come the box, the flat
 * vertex batches and the grass. BuildColliders, called afterwards by ApplyKeyRules, turns the
 * edges into static lines and empties them. The edge lists are thus a passing store shared by
 * builders, grass and colliders, which is why the order of calls matters.
 */
#include "world/LoadedGameObject.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "physics/ColliderSystem.h"
#include "world/LevelEffects.h"
#include "world/LevelGeometry.h"
#include "world/Triangulation.h"

// The geometry the record constructor builds once: the shapes by geometry
// kind, the draw batches, the collision edges and the grass.

namespace {

constexpr int kCorners = 4;
// Where a band lies across its curve: hanging below it, or centred on it.
constexpr float kHanging = 0.0f;
constexpr float kCentred = 0.5f;
// "[HalfGrass]" lays grass half as wide.
constexpr float kHalfGrass = 0.5f;
// Rounded corners: the share of the corner cut and the steps it is cut in.
constexpr float kCornerRounding = 0.2f;
constexpr int kCornerSteps = 2;
// A rounded outline's box grows so that its corners lie inside, and a segment
// lies along a side when it strays from it by less than the half-diagonal
// over this.
constexpr float kRoundedBoxGrowth = 1.01f;
constexpr float kEdgeReachShare = 2.5f;
// The boxes the spline and box builders start from: a low corner that every
// point grows, far corners that none reaches.
constexpr float kSplineBoxLow = -9999999.0f;
constexpr float kFar = 100000000.0f;
// A spline's end this close to its box's side is closed down to the corner.
constexpr float kEdgeSnap = 0.01f;
// A spline's texture repeats every this many units at scale 1.
constexpr float kSplineTile = 128.0f;
// "[CDIN]" moves a band's collision edges this far inside it.
constexpr float kInsetEdges = 16.0f;
// The static lines of an outline: the terrain's masks, those of a "[Frag]"
// object's top, and their friction.
constexpr unsigned kTerrainBits = 1u;
constexpr unsigned kFragBits = 0x10000001u;
constexpr float kEdgeFriction = 10000.0f;

bool Same(const Vector2& a, const Vector2& b)
{
    return LoadedGameObject::NearZero(a - b);
}

void AppendPoint(std::vector<Vector2>& edge, const Vector2& a)
{
    if (edge.empty() || !Same(edge.back(), a))
        edge.push_back(a);
}

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1) and (0, 1) becomes (-1, 0), apart from
// the rounding left in the cosine.
Vector2 Turn(const Vector2& u)
{
    constexpr float kCosRight = -4.371139e-8f;
    return Vector2(u.x * kCosRight - u.y, u.x + u.y * kCosRight);
}

void Grow(Box2& box, const Vector2& p)
{
    box.max = Vector2(std::max(box.max.x, p.x), std::max(box.max.y, p.y));
    box.min = Vector2(std::min(box.min.x, p.x), std::min(box.min.y, p.y));
}

}  // namespace

void LoadedGameObject::RebuildDrawData()
{
    if (kind == kSimple || points.size() == 1)
        BuildSimple();
    else if (kind == kGroundSpline || kind == kCeilingSpline)
        BuildSpline(kind == kCeilingSpline);
    else if (kind == kBandPath)
        BuildPath(kHanging, false);
    else if (kind == kCentredBandPath || kind == kVerticalBandPath)
        BuildPath(kCentred, kind == kVerticalBandPath);
    else if (kind == kStretchedBox || kind == kTiledBox)
        BuildScaled();
    // The box and the batches read the triangles and quads, and the grass reads the top edge, so
    // all three come after the shapes and before the clearing below.
    RebuildBox();
    BuildTrianglesListFan();
    BuildGrass();
    // Only a parallax object needs the single pieces later, to draw them with an offset that
    // changes. For the others the flat batches are enough.
    if (!IsParallax()) {
        triangles.clear();
        quads.clear();
    }
}

void LoadedGameObject::BuildGrass()
{
    if (grass)
        LayGrass(false);
}

// Along the top edge, one z-level in front.
void LoadedGameObject::LayGrass(bool upright)
{
    const float width = scale * (HasTag("[HalfGrass]") ? kHalfGrass : 1.0f);
    LevelEffects::AddGrass(top_edge, surface, z_level + 1, upright, width, parallax_factor, parallax_origin);
}

void LoadedGameObject::BuildSimple()
{
    // GetPoint numbers the corners clockwise from the upper right: 0 upper right, 1 lower right, 2
    // lower left, 3 upper left. The outline, the texture coordinates, the rounding tags and the
    // edges all rely on that order.
    const ABox2 box = GetAxisBox();
    std::deque<Vector2> outline;
    for (int k = 0; k < kCorners; ++k) {
        const Vector2 c = box.GetPoint(k);
        outline.push_back(c);
        quad_xyz[3 * k] = c.x;
        quad_xyz[3 * k + 1] = c.y;
        quad_xyz[3 * k + 2] = 0.0f;
    }
    const float um = sprite.uMax, vm = sprite.vMax;
    std::deque<Vector2> uv = {Vector2(um, vm), Vector2(um, 0), Vector2(0, 0), Vector2(0, vm)};
    for (int k = 0; k < kCorners; ++k) {
        quad_uv[2 * k] = flip_x ? um - uv[k].x : uv[k].x;
        quad_uv[2 * k + 1] = flip_y ? vm - uv[k].y : uv[k].y;
    }
    quad_built = true;
    // The rounding tags and the box corner each rounds.
    const char* tags[kCorners] = {"[SUL]", "[SUR]", "[SDR]", "[SDL]"};
    const int corners[kCorners] = {3, 0, 1, 2};
    for (int t = 0; t < kCorners; ++t) {
        if (!HasTag(tags[t]))
            continue;
        // Earlier roundings change the outline and shift its indices, so the corner is found by
        // its place. The texture list is cut at the same index with the same settings, which keeps
        // it parallel to the outline.
        const Vector2 c = box.GetPoint(corners[t]);
        for (size_t i = 0; i < outline.size(); ++i) {
            if (Same(outline[i], c)) {
                BlurPoint(outline, static_cast<int>(i), kCornerRounding, kCornerSteps);
                BlurPoint(uv, static_cast<int>(i), kCornerRounding, kCornerSteps);
                break;
            }
        }
    }
    const int n = static_cast<int>(outline.size());
    std::vector<Vector2> p(outline.begin(), outline.end());
    std::vector<Triangle3> triples(std::max(n - 2, 0));
    const int count = trian(n, p.data(), quickTrian, triples.data());
    for (int i = 0; i < count; ++i) {
        const Triangle3& t = triples[i];
        triangles.push_back({{p[t.first], p[t.second], p[t.third]}, {uv[t.first], uv[t.second], uv[t.third]}});
    }
    if (n == kCorners) {
        top_edge = {box.GetPoint(3), box.GetPoint(0)};
        bottom_edge = {box.GetPoint(2), box.GetPoint(1)};
        left_edge = {box.GetPoint(3), box.GetPoint(2)};
        right_edge = {box.GetPoint(0), box.GetPoint(1)};
        return;
    }
    // A rounded quad no longer fits the prebuilt four corners, so it takes a spline's kind and
    // DrawSpline draws its triangles.
    kind = kGroundSpline;
    EdgesOfRoundedOutline(p);
    // The rounded case lays its grass upright, here, and only once.
    if (grass)
        LayGrass(true);
    grass = false;
}

void LoadedGameObject::EdgesOfRoundedOutline(const std::vector<Vector2>& outline)
{
    ABox2 box = GetAxisBox();
    box.halfX *= kRoundedBoxGrowth;
    box.halfY *= kRoundedBoxGrowth;
    const Line2 top(box.GetPoint(3), box.GetPoint(0));
    const Line2 bottom(box.GetPoint(1), box.GetPoint(2));
    const Vector2 leftDir = (box.GetPoint(3) - box.GetPoint(2)).Normalized();
    const Vector2 rightDir = (box.GetPoint(1) - box.GetPoint(0)).Normalized();
    const float limit = Vector2(box.halfX, box.halfY).Length() / kEdgeReachShare;
    const int n = static_cast<int>(outline.size());
    auto nearest = [&](int corner) {
        const Vector2 c = box.GetPoint(corner);
        int best = 0;
        for (int i = 1; i < n; ++i)
            if ((outline[i] - c).LengthSq() < (outline[best] - c).LengthSq())
                best = i;
        return best;
    };
    // The walk goes round the outline once from each of two opposite corners. From the lower left
    // the top and right sides come in one run, from the upper right the bottom and left sides do,
    // so no list is split where the outline wraps round.
    const int m2 = nearest(2), m0 = nearest(0);
    for (int k = 0; k < n; ++k) {
        const Vector2 a2 = outline[(m2 + k) % n], b2 = outline[(m2 + k + 1) % n];
        const Vector2 a0 = outline[(m0 + k) % n], b0 = outline[(m0 + k + 1) % n];
        if (GetLineIdentFactor(top, Line2(a2, b2)) < limit) {
            AppendPoint(top_edge, a2);
            top_edge.push_back(b2);
        }
        if (GetLineIdentFactor(bottom, Line2(a0, b0)) < limit) {
            AppendPoint(bottom_edge, a0);
            bottom_edge.push_back(b0);
        }
        // Left and right take only pieces that run the same way as the side, within 0.01, so the
        // cuts at the corners stay out.
        if (Same((b0 - a0).Normalized(), leftDir)) {
            AppendPoint(left_edge, a0);
            left_edge.push_back(b0);
        }
        if (Same((b2 - a2).Normalized(), rightDir)) {
            AppendPoint(right_edge, a2);
            right_edge.push_back(b2);
        }
    }
}

void LoadedGameObject::BuildSpline(bool ceiling)
{
    triangles.clear();
    const size_t n = points.size();
    if (n < 2)
        return;
    Box2 box(Vector2(kSplineBoxLow, kSplineBoxLow), Vector2(kFar, kFar));
    for (const Vector2& p : points)
        Grow(box, p);
    // The comparison is exact: a closed spline has to repeat its first point as its last.
    const bool closed = points.front() == points.back();
    std::deque<Vector2> e;
    if (!closed) {
        // An open curve gets a neighbour beyond each end by mirroring: (0, 0) followed by (10, 5)
        // puts (-10, -5) in front.
        e.push_back(points[0] * 2.0f - points[1]);
        e.insert(e.end(), points.begin(), points.end());
        e.push_back(points[n - 1] * 2.0f - points[n - 2]);
    } else {
        // Two equal points enclose nothing, and points[2] below would not exist.
        if (n == 2)
            return;
        e.insert(e.end(), points.begin(), points.end());
        // The last point already equals the first, so the second and third carry the curve round
        // the join.
        e.push_back(points[1]);
        e.push_back(points[2]);
    }
    std::deque<Vector2> s = SmoothCurve(e, !closed);
    // Copied before the closing corners are added, so collision and grass follow the curve alone
    // and not the filled sides. The other edges stay empty for splines.
    top_edge.insert(top_edge.end(), s.begin(), s.end());
    if (!closed && !s.empty()) {
        // An open ground curve is closed down to the lower corners, a ceiling up to the upper
        // ones. An end that stops short of the box's side gets no corner.
        const Vector2 front = box.GetPoint(ceiling ? 3 : 2);
        const Vector2 back = box.GetPoint(ceiling ? 0 : 1);
        if (std::fabs(s.front().x - box.min.x) < kEdgeSnap && !Same(s.front(), front))
            s.push_front(front);
        if (std::fabs(s.back().x - box.max.x) < kEdgeSnap && !Same(s.back(), back))
            s.push_back(back);
    }
    // From left to right a ground outline winds clockwise and a ceiling counter-clockwise; the
    // reversal gives CalcTriangles one winding for both.
    if (ceiling)
        std::reverse(s.begin(), s.end());
    // Texture coordinates come from level positions, so splines of one scale that touch carry the
    // pattern on across the joint. At scale 0.5 a tile covers 64 units.
    const float tile = scale * kSplineTile;
    for (const Triangle3& t : CalcTriangles(s)) {
        const Vector2 c[3] = {s[t.first], s[t.second], s[t.third]};
        triangles.push_back({{c[0], c[1], c[2]}, {c[0] / tile, c[1] / tile, c[2] / tile}});
    }
    Vector2 low(kFar, kFar);
    for (const TexturedTriangle& t : triangles)
        for (const Vector2& uv : t.uv)
            low = Vector2(std::min(low.x, uv.x), std::min(low.y, uv.y));
    // Taking off whole tiles leaves the repeated pattern in place and makes the numbers smaller:
    // 10.16 with a low of 10 becomes 0.16.
    low = Vector2(std::trunc(low.x), std::trunc(low.y));
    for (TexturedTriangle& t : triangles)
        for (Vector2& uv : t.uv)
            uv -= low;
    repeat_x = repeat_y = true;
}

void LoadedGameObject::BuildPath(float centring, bool vertical)
{
    quads.clear();
    const size_t n = points.size();
    if (n < 2)
        return;
    const Vector2 size = Size();
    std::deque<Vector2> q;
    for (const Vector2& p : points) {
        Vector2 c = p + size * 0.5f;
        // The curve runs through the centre of the picture at each point. A hanging band moves it
        // to the scaled picture's upper left corner, since it lays its whole thickness below the
        // curve.
        if (centring == kHanging)
            c += Vector2(-size.x * 0.5f * scale, size.y * 0.5f * scale);
        q.push_back(c);
    }
    std::deque<Vector2> e = q;
    e.push_front(q[0] * 2.0f - q[1]);
    e.push_back(q[n - 1] * 2.0f - q[n - 2]);
    const std::deque<Vector2> s = SmoothCurve(e, true);
    const int count = static_cast<int>(s.size());
    std::vector<Vector2> normal(count);
    for (int i = 0; i < count; ++i) {
        const Vector2 p = s[std::max(i - 1, 0)], r = s[i], nx = s[std::min(i + 1, count - 1)];
        // Averages the directions of the two segments that meet, so neighbouring quads share a
        // slanted joint without a gap. On a path running right the normal points down, on one
        // running down it points left, and the edge names below count on those directions.
        normal[i] = (Turn((p - r).Normalized()) + Turn((r - nx).Normalized())).Normalized();
    }
    const float thick = (vertical ? size.x : size.y) * scale;
    const Vector2 real = sprite.GetRealSize();
    float run = 0.0f;
    for (int l = 1; l < count; ++l) {
        const Vector2 a = s[l - 1], b = s[l];
        // Divided by scale to count in the picture's own units: with scale 0.5 and a real width of
        // 64, 32 units of curve advance run by 64, one whole repeat.
        const float next = run + (b - a).Length() / scale;
        TexturedQuad quad;
        quad.corner[0] = a - normal[l - 1] * (centring * thick);
        quad.corner[1] = b - normal[l] * (centring * thick);
        quad.corner[2] = b + normal[l] * ((1.0f - centring) * thick);
        quad.corner[3] = a + normal[l - 1] * ((1.0f - centring) * thick);
        if (!vertical) {
            quad.uv[0] = Vector2(run / real.x, sprite.vMax);
            quad.uv[1] = Vector2(next / real.x, sprite.vMax);
            quad.uv[2] = Vector2(next / real.x, 0.0f);
            quad.uv[3] = Vector2(run / real.x, 0.0f);
        } else {
            quad.uv[0] = Vector2(sprite.uMax, run / real.y);
            quad.uv[1] = Vector2(sprite.uMax, next / real.y);
            quad.uv[2] = Vector2(0.0f, next / real.y);
            quad.uv[3] = Vector2(0.0f, run / real.y);
        }
        for (Vector2& uv : quad.uv) {
            if (flip_y)
                uv = Vector2(-uv.x, 1.0f - uv.y);
            if (flip_x)
                uv = Vector2(1.0f - uv.x, -uv.y);
        }
        quads.push_back(quad);
        const Vector2 &a0 = quad.corner[0], &b0 = quad.corner[1], &b1 = quad.corner[2], &a1 = quad.corner[3];
        if (!vertical) {
            if (l == 1) {
                bottom_edge.push_back(a1);
                top_edge.push_back(a0);
                left_edge = {a0, a1};
            }
            bottom_edge.push_back(b1);
            top_edge.push_back(b0);
            if (l == count - 1)
                right_edge = {b1, b0};
        } else {
            if (l == 1) {
                left_edge.push_back(a1);
                right_edge.push_back(a0);
                top_edge = {a1, a0};
            }
            left_edge.push_back(b1);
            right_edge.push_back(b0);
            if (l == count - 1)
                bottom_edge = {b1, b0};
        }
        run = next;
    }
    // The two lists pair up point by point. A band 64 thick keeps 32 between its edges, as each
    // moves 16 towards the other.
    if (HasTag("[CDIN]") && top_edge.size() == bottom_edge.size()) {
        for (size_t i = 0; i < top_edge.size(); ++i) {
            const Vector2 g = (top_edge[i] - bottom_edge[i]).Normalized() * kInsetEdges;
            top_edge[i] -= g;
            bottom_edge[i] += g;
        }
    }
}

void LoadedGameObject::BuildScaled()
{
    const Vector2 size = Size();
    // Each point stands for an unscaled picture at that place: points (0, 0) and (200, 0) with a
    // 64 by 64 picture give a box of 264 by 64. No triangles or quads are made, as drawing works
    // from this box.
    point_box = Box2(Vector2(kSplineBoxLow, -kFar), Vector2(kFar, kFar));
    for (const Vector2& p : points) {
        const Vector2 far = p + size;
        point_box.max = Vector2(std::max(point_box.max.x, far.x), std::max(point_box.max.y, far.y));
        point_box.min = Vector2(std::min(point_box.min.x, p.x), std::min(point_box.min.y, p.y));
    }
    top_edge = {point_box.GetPoint(3), point_box.GetPoint(0)};
    bottom_edge = {point_box.GetPoint(2), point_box.GetPoint(1)};
    left_edge = {point_box.GetPoint(3), point_box.GetPoint(2)};
    right_edge = {point_box.GetPoint(0), point_box.GetPoint(1)};
}

void LoadedGameObject::RebuildBox()
{
    const Vector2 size = Size();
    // Starts from the unrotated picture at its scale and only grows from there. A rotated quad is
    // covered through the corners of its triangles.
    draw_box.Set1(position + size * 0.5f, size * scale * 0.5f);
    for (const TexturedQuad& q : quads)
        for (const Vector2& c : q.corner)
            Grow(draw_box, c);
    for (const TexturedTriangle& t : triangles)
        for (const Vector2& c : t.corner)
            Grow(draw_box, c);
    for (const Vector2& p : points) {
        Grow(draw_box, p);
        Grow(draw_box, p + Vector2(size.x, size.x));
    }
}

void LoadedGameObject::BuildColliders()
{
    ColliderSystem* colliders = ColliderSystem::Instance();
    const bool frag = HasTag("[Frag]");
    const bool oneWay = HasTag("[DIRCD]");
    const struct {
        std::vector<Vector2>* edge;
        bool on;
        bool top;
    } edges[kCorners] = {{&top_edge, collider_top, true},
                  {&bottom_edge, collider_bottom, false},
                  {&left_edge, collider_left, false},
                  {&right_edge, collider_right, false}};
    for (const auto& e : edges) {
        // A list of n points makes n - 1 lines; a single point makes none.
        if (colliders && e.on && e.edge->size() >= 2) {
            const unsigned bits = e.top && frag ? kFragBits : kTerrainBits;
            for (size_t i = 0; i + 1 < e.edge->size(); ++i)
                colliders->addLineStatic(Line2((*e.edge)[i], (*e.edge)[i + 1]), kEdgeFriction, 0.0f, 0.0f, bits, 0,
                                         bits, surface, oneWay);
        }
        // Emptied even when no lines were added, so the grass must be laid before, and a later
        // call needs the shapes built again.
        e.edge->clear();
    }
}

void LoadedGameObject::BuildTrianglesListFan()
{
    for (size_t i = 0; i < quads.size(); ++i) {
        const TexturedQuad& q = quads[i];
        // Each quad after the first adds the two corners it does not share.
        const int order[kCorners] = {0, 3, 1, 2};
        // Corners 0 and 3 of a quad equal 1 and 2 of the one before, so three quads give 4 + 2 + 2
        // = 8 vertices, zigzagging across the band.
        for (int k = i == 0 ? 0 : 2; k < kCorners; ++k) {
            const int c = order[k];
            path_xyz.insert(path_xyz.end(), {q.corner[c].x, q.corner[c].y, 0.0f});
            path_uv.insert(path_uv.end(), {q.uv[c].x, q.uv[c].y});
        }
    }
    for (const TexturedTriangle& t : triangles) {
        for (int c = 0; c < 3; ++c) {
            spline_xyz.insert(spline_xyz.end(), {t.corner[c].x, t.corner[c].y, 0.0f});
            spline_uv.insert(spline_uv.end(), {t.uv[c].x, t.uv[c].y});
        }
    }
}
