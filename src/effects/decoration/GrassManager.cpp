/*
 * Collects ground polylines during loading and turns them into textured strips. AddGrass queues
 * raw points, OnLoadLevel joins touching polylines and builds their quads, and Draw runs through
 * the finished strips of one z-level. Normals and texture positions carry on across neighbouring
 * segments, so joining has to be over before building starts. Type numbers are checked once, in
 * AddGrass; the other methods index the type table with them directly.
 */
#include "effects/decoration/GrassManager.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "world/Camera.h"
#include "world/Game.h"

namespace {

struct TypeRow {
    const char* body;
    const char* left;
    const char* right;
    float inset;
};

// The row number is the type passed to AddGrass, so reordering rows changes what existing strips
// look like. Rows 7 to 9 are equal yet stay separate types, and strips join only within one type.
const TypeRow kTypeRows[GrassManager::kTypes] = {
    {"forest_block_up_v.png.32", "forest_block_up_l.tga", "forest_block_up_r.tga", 1.0f},
    {"pesch_block_up.png.32", "pesch_block_up_L.tga", "pesch_block_up_R.tga", 2.0f},
    {"atlantis_block_up_2.png.32", "empty.tga", "empty.tga", 7.0f},
    {"winter_block_up.png.32", "empty.tga", "empty.tga", 2.0f},
    {"helowin_block_up1.png.32", "empty.tga", "empty.tga", 2.0f},
    {"pust_block_up.tga", "empty.tga", "empty.tga", 0.0f},
    {"pesch_block_up.png.32", "pesch_block_up_L.tga", "pesch_block_up_R.tga", 2.0f},
    {"atlantis_block_up_2.png.32", "empty.tga", "empty.tga", 14.0f},
    {"atlantis_block_up_2.png.32", "empty.tga", "empty.tga", 14.0f},
    {"atlantis_block_up_2.png.32", "empty.tga", "empty.tga", 14.0f},
};

// The type whose textures stay in video memory.
constexpr int kResidentType = 4;
// DrawCaps compares picture names with this one, so a row without caps must spell it exactly so.
const char* const kNoCap = "empty.tga";
// Compared with squared lengths, so it stands for a distance of 0.01.
constexpr float kNear = 0.0001f;

// A quarter turn: (1, 0) becomes (0, 1) and (0, 1) becomes (-1, 0). The constant is the cosine of
// 90 degrees as a float rounds it, practically 0.
Vector2 Turn(const Vector2& u)
{
    constexpr float kCosRight = -4.371139e-8f;
    return Vector2(u.x * kCosRight - u.y, u.x + u.y * kCosRight);
}

// A missing picture has no width; its texture then does not run along.
float Along(float length, float width)
{
    return width != 0.0f ? length / width : 0.0f;
}

void KeepResident(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

Vector2 Scaled(const Vector2& v, const Vector2& k)
{
    return Vector2(v.x * k.x, v.y * k.y);
}

}  // namespace

GrassManager::GrassManager()
{
    for (int i = 0; i < kTypes; ++i) {
        GrassType& t = types[i];
        t.body.Load(kTypeRows[i].body);
        // Along a strip u grows past 1, so the body must repeat in that direction; v stays within
        // one picture height.
        t.body.SetRepeat(true, false);
        t.left.Load(kTypeRows[i].left);
        t.right.Load(kTypeRows[i].right);
        t.inset = kTypeRows[i].inset;
    }
    for (const Sprite* s : {&types[kResidentType].body, &types[kResidentType].left, &types[kResidentType].right})
        KeepResident(*s);
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegates.NewDelegate(this, &GrassManager::OnLoadLevel));
    Current<GrassManager>::Set(this);
}

GrassManager::~GrassManager()
{
    Current<GrassManager>::Clear(this);
}

GrassManager* GrassManager::Instance()
{
    return Current<GrassManager>::Get();
}

bool GrassManager::HasGrass(int z) const
{
    // The range test comes first because it guards the index: z -16 maps to entry 0 and z 16 to
    // entry 32, the last.
    return z >= kMinZ && z <= kMaxZ && has_grass[z - kMinZ] != 0;
}

void GrassManager::AddGrass(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
                            const Vector2& parallaxFactor, const Vector2& parallaxOrigin)
{
    // An object on the front z-level lays its grass one level further, where
    // nothing is drawn; a surface type without a picture has nothing to lay.
    if (zLevel < kMinZ || zLevel > kMaxZ || type < 0 || type >= kTypes)
        return;
    UpGrass strip;
    strip.points = points;
    strip.type = type;
    strip.z_level = zLevel;
    strip.upright = upright;
    strip.width_scale = widthScale;
    strip.parallax_factor = parallaxFactor;
    strip.parallax_origin = parallaxOrigin;
    strips.push_back(strip);
    has_grass[zLevel - kMinZ] = 1;
}

void GrassManager::OnLoadLevel()
{
    Merge();
    for (UpGrass& strip : strips)
        Build(strip);
}

// The check for empty points also protects Join, which reads front() and back() without asking.
bool GrassManager::Joinable(const UpGrass& g, const UpGrass& e)
{
    return g.type == e.type && g.z_level == e.z_level && g.upright == e.upright &&
           (g.parallax_factor - e.parallax_factor).LengthSq() < kNear && g.width_scale == e.width_scale &&
           !g.points.empty() && !e.points.empty();
}

// The shared point is kept once, since a doubled one would make a segment without length. With g =
// C, D and e = A, B, C the result is A, B, C, D. Strips that meet start to start stay apart: the
// running direction decides which side the normal points to.
bool GrassManager::Join(UpGrass& g, const UpGrass& e)
{
    if ((g.points.front() - e.points.back()).LengthSq() < kNear) {
        std::vector<Vector2> joined(e.points.begin(), e.points.end() - 1);
        joined.insert(joined.end(), g.points.begin(), g.points.end());
        g.points.swap(joined);
        return true;
    }
    if ((g.points.back() - e.points.front()).LengthSq() < kNear) {
        g.points.insert(g.points.end(), e.points.begin() + 1, e.points.end());
        return true;
    }
    return false;
}

// Each retry follows the removal of at least one strip from work, so the loop ends. With CD, AB,
// BC queued, CD passes AB, takes BC and becomes BCD; only the second try finds that AB now fits
// and gives ABCD.
void GrassManager::Merge()
{
    std::deque<UpGrass> work;
    work.swap(strips);
    while (!work.empty()) {
        UpGrass g = std::move(work.front());
        work.pop_front();
        bool joined = false;
        for (auto e = work.begin(); e != work.end();) {
            if (Joinable(g, *e) && Join(g, *e)) {
                e = work.erase(e);
                joined = true;
            } else {
                ++e;
            }
        }
        // A grown strip is tried again, so that chains of any length close up.
        if (joined)
            work.push_front(std::move(g));
        else
            strips.push_back(std::move(g));
    }
}

// Corners 0 and 1 form the base edge, 2 and 3 the far edge, from b back to a. With height 32,
// inset 2 and normals of length 1, the quad reaches 30 units along the normal and 2 against it;
// normals of length 0.5 halve both.
GrassManager::QuadData2 GrassManager::SegmentQuad(const Vector2& a, const Vector2& b, const Vector2& na,
                                                  const Vector2& nb, float height, float inset)
{
    QuadData2 q;
    q.corner[0] = a - na * inset;
    q.corner[1] = b - nb * inset;
    q.corner[2] = b + nb * (height - inset);
    q.corner[3] = a + na * (height - inset);
    // In a tight bend the far edge runs back against the base edge; folding
    // the quad into a triangle keeps it from drawing twisted.
    const bool baseRight = q.corner[1].x > q.corner[0].x, baseLeft = q.corner[0].x > q.corner[1].x;
    const bool farRight = q.corner[2].x > q.corner[3].x, farLeft = q.corner[3].x > q.corner[2].x;
    // Directions are compared by x alone. With the base running from x 0 to 10, corner 3 at x 6
    // and corner 2 at x 4, the far edge runs back, so corner 2 moves onto corner 3.
    if ((baseLeft && farRight) || (baseRight && farLeft))
        q.corner[2] = q.corner[3];
    return q;
}

void GrassManager::Build(UpGrass& strip) const
{
    const GrassType& type = types[strip.type];
    const float width = type.body.width;
    const float height = type.body.height;
    const float inset = type.inset;
    const float w = strip.width_scale;
    const std::vector<Vector2>& p = strip.points;
    const size_t n = p.size();
    strip.quads.clear();
    Box2 bounds(Vector2(-1e8f, -1e8f), Vector2(1e9f, 1e9f));
    float run = 0.0f;
    // Starts at the second point, so a strip of fewer than two points gets no quads.
    for (size_t j = 1; j < n; ++j) {
        // Points backwards along the strip, so a strip running towards positive x has the normal
        // (0, -1), the same side the upright case uses.
        const Vector2 span = p[j - 1] - p[j];
        const Vector2 dir = span.Normalized();
        const Vector2 before = j == 1 ? dir : (p[j - 2] - p[j - 1]).Normalized();
        const Vector2 after = j == n - 1 ? dir : (p[j] - p[j + 1]).Normalized();
        // Each joint takes the averaged direction of the two segments that meet there. The next
        // segment computes the same sum for its own start, so neighbouring quads share an edge and
        // leave no gap; the strip's two ends use their own segment alone.
        Vector2 prev = (Turn(dir) + Turn(before)).Normalized() * w;
        Vector2 cur = (Turn(dir) + Turn(after)).Normalized() * w;
        if (strip.upright)
            prev = cur = Vector2(0.0f, -w);
        QuadData2 q = SegmentQuad(p[j - 1], p[j], prev, cur, height, inset);
        const float next = run + span.Length();
        // The distance run so far carries over, so the picture continues across joints. With width
        // 64 and scale 1, two segments of 48 get u from 0 to 0.75 and from 0.75 to 1.5.
        const float u0 = Along(run, width * w), u1 = Along(next, width * w);
        q.uv[0] = Vector2(u0, 1.0f);
        q.uv[1] = Vector2(u1, 1.0f);
        q.uv[2] = Vector2(u1, 0.0f);
        q.uv[3] = Vector2(u0, 0.0f);
        run = next;
        for (int k = 0; k < 4; ++k) {
            q.xyz.insert(q.xyz.end(), {q.corner[k].x, q.corner[k].y, 0.0f});
            // The flat copy goes straight to the renderer and has v scaled by the body's vMax; uv
            // keeps the plain 0 to 1 for Sprite::DrawQuad.
            q.st.insert(q.st.end(), {q.uv[k].x, q.uv[k].y * type.body.vMax});
            bounds.max = Vector2(std::max(bounds.max.x, q.corner[k].x), std::max(bounds.max.y, q.corner[k].y));
            bounds.min = Vector2(std::min(bounds.min.x, q.corner[k].x), std::min(bounds.min.y, q.corner[k].y));
        }
        strip.quads.push_back(std::move(q));
    }
    strip.box = bounds.GetExtBos(Vector2(32.0f, 32.0f));
}

void GrassManager::Draw(int z)
{
    if (!HasGrass(z))
        return;
    const Camera* camera = Camera::Instance();
    DXRenderSystem* render = GameEngine::GetRender();
    if (!camera || !render)
        return;
    const Box2 view = camera->GetBox();
    // The type whose body parameters were applied last, or -1 when they must be applied again. It
    // spares repeated calls while strips of one type follow each other.
    int bound = -1;
    for (UpGrass& strip : strips) {
        if (strip.z_level != z)
            continue;
        GrassType& type = types[strip.type];
        if (strip.type != bound) {
            type.body.ApplyParams();
            bound = strip.type;
        }
        if (!strip.box.TestIntersection(view))
            continue;
        Vector2 offset(0.0f, 0.0f);
        if (strip.parallax_factor.LengthSq() >= kNear) {
            // With a factor of 0.2 and the view 100 units from the strip's origin, the strip
            // shifts by 20. Quads stay as built, and the shift is added anew at each draw.
            offset = Scaled(camera->view_origin - strip.parallax_origin, strip.parallax_factor);
            for (const QuadData2& q : strip.quads) {
                const Vector2 c[4] = {q.corner[0] + offset, q.corner[1] + offset, q.corner[2] + offset,
                                      q.corner[3] + offset};
                type.body.DrawQuad(c, q.uv);
            }
            bound = -1;
        } else {
            for (QuadData2& q : strip.quads)
                render->DrawTrianglesFan2Fats2(q.xyz.data(), q.st.data(), 4);
        }
        // A cap binds its own picture.
        if (DrawCaps(strip, offset))
            bound = -1;
    }
}

// Caps continue the strip's first and last quads outwards along their own base and far edges, so
// they follow the slope there. Each shares two corners with the strip, 0 and 3 on the left, 1 and
// 2 on the right.
bool GrassManager::DrawCaps(const UpGrass& strip, const Vector2& offset)
{
    GrassType& type = types[strip.type];
    if (strip.quads.empty() || (type.left.name == kNoCap && type.right.name == kNoCap))
        return false;
    if (type.left.name != kNoCap) {
        const Vector2* c = strip.quads.front().corner;
        const Vector2 d = (c[1] - c[0]).Normalized(), e = (c[2] - c[3]).Normalized();
        const float lw = type.left.width;
        type.left.DrawQuad(c[0] + offset, Vector2(1, 1), c[0] - d * lw + offset, Vector2(0, 1),
                           c[3] - e * lw + offset, Vector2(0, 0), c[3] + offset, Vector2(1, 0), 1.0f, 1.0f, 1.0f,
                           1.0f);
    }
    if (type.right.name != kNoCap) {
        const Vector2* c = strip.quads.back().corner;
        const Vector2 d = (c[1] - c[0]).Normalized(), e = (c[2] - c[3]).Normalized();
        const float rw = type.right.width;
        type.right.DrawQuad(c[1] + d * rw + offset, Vector2(1, 1), c[1] + offset, Vector2(0, 1), c[2] + offset,
                            Vector2(0, 0), c[2] + e * rw + offset, Vector2(1, 0), 1.0f, 1.0f, 1.0f, 1.0f);
    }
    // True even when just one side had a cap, because a single one is enough to make Draw apply
    // the body again.
    return true;
}
