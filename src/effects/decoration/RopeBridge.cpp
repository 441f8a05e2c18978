/*
 * Shapes a rope between two posts once and derives everything else from its points. The
 * constructor order matters: BuildRope fills rope_points, the segments are made from those,
 * AddColliders lays lines along the points, and BuildBand turns the segments into vertices. Draw
 * then sends the finished arrays and paints the posts over the band.
 */
#include "effects/decoration/RopeBridge.h"

#include <algorithm>

#include <tinyxml.h>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "graphics/DXRenderSystem.h"
#include "physics/ColliderSystem.h"

namespace {

Vector2 Direction(const Vector2& from, const Vector2& to)
{
    return (to - from).Normalized();
}

// Sets the pair to distance length about its midpoint, keeping its direction.
void Span(Vector2& first, Vector2& second, float length)
{
    const Vector2 m = (first + second) * 0.5f;
    const Vector2 d = Direction(second, first);
    first = m + d * (length * 0.5f);
    second = m - d * (length * 0.5f);
}

// Moves p half-way toward the point at distance length from anchor.
void PullTo(const Vector2& anchor, Vector2& p, float length)
{
    // With p at 30 from the anchor and a length of 20, the midpoint at 15 plus 10 puts p at 25.
    p = (anchor + p) * 0.5f + Direction(anchor, p) * (length * 0.5f);
}

Vector2 Min(const Vector2& a, const Vector2& b)
{
    return Vector2(std::min(a.x, b.x), std::min(a.y, b.y));
}

Vector2 Max(const Vector2& a, const Vector2& b)
{
    return Vector2(std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace

std::deque<Vector2> RopeBridge::CalculatePoints(const Vector2& a, const Vector2& b, int segments, int passes,
                                                float sag)
{
    std::deque<Vector2> p;
    const float n = static_cast<float>(segments);
    // Only the inner points get the sag; with both ends added there is one point more than
    // segments.
    for (int i = 1; i < segments; ++i)
        p.push_back(a + (b - a) * (static_cast<float>(i) / n) + Vector2(0.0f, sag));
    p.push_front(a);
    p.push_back(b);
    // Without a segment there is no length to relax toward.
    if (segments < 1)
        return p;
    // A little less than an equal share of the straight distance: 260 over 10 segments gives 26 -
    // 0.3125. The links cannot all be that short between held ends, so the passes keep drawing the
    // sagging line tighter.
    const float length = (a - b).Length() / n - n / 32.0f;
    const size_t last = p.size() - 1;
    for (int pass = 0; pass < passes; ++pass) {
        PullTo(p[0], p[1], length);
        PullTo(p[last], p[last - 1], length);
        // Works inward from both ends at once, and the bound keeps the first and last points out
        // of every pair.
        for (size_t k = 0; last >= 3 && k + 3 <= last; ++k) {
            Span(p[1 + k], p[2 + k], length);
            Span(p[last - 2 - k], p[last - 1 - k], length);
        }
    }
    return p;
}

RopeBridge::RopeBridge(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    if (points.size() != 2)
        AppError("RopeBridge::Init frames.size() != 2");
    const char* ropeName = settings ? settings->Attribute("Rope") : nullptr;
    if (!ropeName)
        AppError("RopeBridge %s: the registry entry names no Rope picture", key.c_str());
    rope.Load(ropeName, 0);
    rope.SetRepeat(true, false);
    bridge_box = Box2(Max(points[0], points[1]) + Vector2(sprite.width, sprite.height), Min(points[0], points[1]));
    BuildRope();
    for (size_t i = 0; i + 1 < rope_points.size(); ++i)
        segments.emplace_back(rope_points[i], rope_points[i + 1]);
    AddColliders();
    BuildBand();
}

void RopeBridge::BuildRope()
{
    Vector2 a = points[0];
    Vector2 b = points[1];
    // Only the local copies are swapped and shifted; Draw still places the posts by the record's
    // points. The rope starts one sprite width to the right of the left point.
    if (a.x > b.x)
        std::swap(a, b);
    a.x += static_cast<float>(sprite.GetXSize());
    // Half the number of segments, rounded, so the total is always even. A distance of 260 gives 5
    // and thus 10 segments; one under 26 gives 0, which is reported as an error.
    const int count = static_cast<int>((b - a).Length() / kSegmentLength * 0.5f + 0.5f);
    if (count == 0)
        AppError("ROPE COUNT==0");
    // About one pass per unit of distance, so a longer bridge is relaxed for longer.
    const int passes = static_cast<int>(Vector2(b.x + 8.0f - (a.x - 8.0f), b.y - a.y).Length());
    rope_points = CalculatePoints(a, b, 2 * count, passes, -200.0f);
}

void RopeBridge::AddColliders() const
{
    ColliderSystem* colliders = ColliderSystem::Instance();
    if (!colliders)
        return;
    for (size_t i = 1; i < rope_points.size(); ++i)
        colliders->addLineStatic(Line2(rope_points[i - 1], rope_points[i]), 10000.0f, 0.0f, 0.0f, 1, 0, 1, kLineKey,
                                 false);
}

void RopeBridge::BuildBand()
{
    const size_t s = segments.size();
    for (size_t j = 0; j <= s; ++j) {
        // There is one column more than segments, and the last takes the far end of the final
        // segment.
        const Vector2 q = j < s ? segments[j].a : segments[s - 1].b;
        float x = q.x;
        if (j == 0)
            x -= 3.0f;
        else if (j + 1 == s)
            x += 3.0f;
        // The texture advances by the nominal segment length, not the relaxed one: with a rope
        // picture 52 wide, each column adds 0.5.
        const float u = static_cast<float>(j) * kSegmentLength / rope.width;
        band_xyz.insert(band_xyz.end(), {x, q.y - 12.0f, 0.0f, q.x, q.y - 12.0f + rope.height, 0.0f});
        band_uv.insert(band_uv.end(), {u, 0.0f, u, 1.0f});
    }
}

void RopeBridge::Draw()
{
    // Without a render system the band is left out.
    if (DXRenderSystem* render = GameEngine::GetRender()) {
        rope.ApplyParams();
        render->DrawTrianglesFanFats2(band_xyz.data(), band_uv.data(), static_cast<int>(band_uv.size() / 2), 1.0f,
                                      1.0f, 1.0f, 1.0f);
    }
    sprite.Draw(points[0] + Vector2(2.0f, 0.0f), colour[0], colour[1], colour[2], colour[3]);
    sprite.Draw(points[1] - Vector2(2.0f, 0.0f), colour[0], colour[1], colour[2], colour[3]);
}
