/*
 * Turns the record's polyline into a textured strip. The constructor reads the settings, lifts and
 * orders the points, samples a curve through Smooth and hands the samples to BuildSegments, which
 * takes a normal for each and makes the quads. Draw only picks the bands of the asked z-level.
 * Sprites must be loaded before the segments are built, because their sizes set the band height
 * and the texture run.
 */
#include "effects/decoration/PatchedBlock.h"

#include <cmath>

#include <tinyxml.h>

#include "app/core/Line2.h"
#include "physics/ColliderSystem.h"
#include "world/RegistryNumber.h"

namespace {

Vector2 Turn(const Vector2& u)
{
    // The cosine of a right angle in float, practically zero, so the turn maps (x, y) to (-y, x).
    constexpr float kCosRight = -4.371139e-8f;
    return Vector2(u.x * kCosRight - u.y, u.x + u.y * kCosRight);
}

// A missing picture has no width; its texture then does not run along.
float Along(float length, float width)
{
    return width != 0.0f ? length / width : 0.0f;
}

const char* Text(const TiXmlElement* settings, const char* name)
{
    const char* value = settings ? settings->Attribute(name) : nullptr;
    return value ? value : "";
}

// The block's flags.
int Integer(const TiXmlElement* settings, const char* name)
{
    return RegistryInt(settings, name, 0, {0, 1});
}

LoadedGameObject::TexturedQuad Band(const Vector2& a, const Vector2& b, const Vector2& na, const Vector2& nb,
                                    float height)
{
    LoadedGameObject::TexturedQuad q;
    // The corners go along the curve from a to b, then back along the outer side; SetRun relies on
    // this order.
    q.corner[0] = a;
    q.corner[1] = b;
    q.corner[2] = b + nb * height;
    q.corner[3] = a + na * height;
    return q;
}

void SetRun(LoadedGameObject::TexturedQuad& q, float from, float to, float width)
{
    q.uv[0] = Vector2(Along(from, width), 1.0f);
    q.uv[1] = Vector2(Along(to, width), 1.0f);
    q.uv[2] = Vector2(Along(to, width), 0.0f);
    q.uv[3] = Vector2(Along(from, width), 0.0f);
}

void DrawBand(Sprite& sprite, const LoadedGameObject::TexturedQuad& q, const float* colour)
{
    sprite.DrawQuad(q.corner, q.uv, colour[0], colour[1], colour[2], colour[3]);
}

}  // namespace

PatchedBlock::PatchedBlock(File& file, const std::string& name, const TiXmlElement* settings)
    : LoadedGameObject(file, name, false)
{
    const std::string up = Text(settings, "UpSprite");
    has_edge = !up.empty();
    has_shadow = Integer(settings, "Shadow") != 0;
    const bool collisionLines = Integer(settings, "EnableCD") != 0;
    if (has_edge)
        edge_sprite.Load(up);
    block_sprite.Load(Text(settings, "Block"));
    shadow_sprite.Load("shadow2.tga");
    for (Sprite* s : {&block_sprite, &edge_sprite, &shadow_sprite})
        s->SetRepeat(true, false);
    const Vector2 lift(0.0f, static_cast<float>(sprite.GetYSize()));
    const bool reversed = tag.find("[FV]") != std::string::npos;
    std::vector<Vector2> control;
    // Inserting at the front reverses the points, which also flips the normals and so the side on
    // which the bands lie.
    for (const Vector2& p : points)
        control.insert(reversed ? control.begin() : control.end(), p + lift);
    const std::vector<Vector2> samples = Smooth(control);
    BuildSegments(samples, collisionLines);
    strip_box.Set4(samples, Vector2(128.0f, 128.0f));
}

PatchedBlock::~PatchedBlock() = default;

std::vector<Vector2> PatchedBlock::Smooth(const std::vector<Vector2>& p)
{
    std::vector<Vector2> s;
    const size_t n = p.size();
    if (n < 2)
        return s;
    std::vector<Vector2> q;
    // The added end points mirror their neighbours, which makes the curve start on p[0]: (2p0 - p1
    // + 4p0 + p1) / 6 = p0. The far end works alike.
    q.push_back(p[0] * 2.0f - p[1]);
    q.insert(q.end(), p.begin(), p.end());
    q.push_back(p[n - 1] * 2.0f - p[n - 2]);
    for (size_t j = 1; j + 1 < q.size() - 1; ++j) {
        // The step is exact in binary, so t takes 0 to 0.875 and 1 is left to the next span. Three
        // points give two spans, 16 samples and the closing point.
        for (float t = 0.0f; t < 0.99f; t += 0.125f) {
            const float t2 = t * t, t3 = t2 * t, r = 1.0f - t;
            const Vector2 v = (q[j - 1] * (r * r * r) + q[j] * (3.0f * t3 - 6.0f * t2 + 4.0f) +
                               q[j + 1] * (-3.0f * t3 + 3.0f * t2 + 3.0f * t + 1.0f) + q[j + 2] * t3) /
                              6.0f;
            s.push_back(Vector2(std::trunc(v.x), std::trunc(v.y)));
        }
    }
    s.push_back(p[n - 1]);
    return s;
}

std::vector<Vector2> PatchedBlock::Normals(const std::vector<Vector2>& s)
{
    std::vector<Vector2> normals;
    const size_t m = s.size();
    for (size_t i = 0; i < m; ++i) {
        // At either end the missing neighbour is replaced by the point itself.
        const Vector2 prev = s[i == 0 ? 0 : i - 1];
        const Vector2 next = s[i + 1 < m ? i + 1 : m - 1];
        // Both directions point back along the curve, so a strip running toward +x gets normals
        // toward -y. Neighbouring pieces share the normal at their common sample, which lets their
        // bands meet without a gap.
        const Vector2 d1 = (prev - s[i]).Normalized();
        const Vector2 d2 = (s[i] - next).Normalized();
        normals.push_back((Turn(d1) + Turn(d2)).Normalized());
    }
    return normals;
}

void PatchedBlock::BuildSegments(const std::vector<Vector2>& s, bool collisionLines)
{
    const std::vector<Vector2> n = Normals(s);
    ColliderSystem* colliders = ColliderSystem::Instance();
    float run = 0.0f;
    for (size_t k = 1; k < s.size(); ++k) {
        // The length so far carries over from piece to piece, so the texture runs on across the
        // joints. With a width of 128, a piece from 100 to 160 spans u from 0.78 to 1.25.
        const float next = run + (s[k] - s[k - 1]).Length();
        StripSegment seg;
        seg.block = Band(s[k - 1], s[k], n[k - 1], n[k], block_sprite.height);
        SetRun(seg.block, run, next, block_sprite.width);
        if (has_edge) {
            seg.edge = Band(s[k - 1], s[k], n[k - 1], n[k], edge_sprite.height);
            SetRun(seg.edge, run, next, edge_sprite.width);
        }
        if (has_shadow) {
            seg.shadow = Band(s[k - 1], s[k], n[k - 1], n[k], shadow_sprite.height);
            // The shadow picture is stretched once over each piece, whatever its length.
            SetRun(seg.shadow, 0.0f, 1.0f, 1.0f);
        }
        if (collisionLines && colliders)
            colliders->addLineStatic(Line2(s[k - 1], s[k]), 10000.0f, 0.0f, 0.0f, 1, 0, 1, -1, false);
        segments.push_back(seg);
        run = next;
    }
}

void PatchedBlock::Draw(int z)
{
    if (z == 4) {
        for (const StripSegment& seg : segments)
            DrawBand(block_sprite, seg.block, colour);
        return;
    }
    if (z != 5)
        return;
    for (const StripSegment& seg : segments) {
        // Within a piece the shadow goes first, so that the edge covers it.
        if (has_shadow)
            DrawBand(shadow_sprite, seg.shadow, colour);
        if (has_edge)
            DrawBand(edge_sprite, seg.edge, colour);
    }
}
