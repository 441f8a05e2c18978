#include "world/LoadedGameObject.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "app/engine/GameEngine.h"
#include "effects/decoration/GrassManager.h"
#include "graphics/DXRenderSystem.h"
#include "physics/ColliderSystem.h"
#include "world/Camera.h"
#include "world/LevelFile.h"
#include "world/LevelGeometry.h"
#include "world/Triangulation.h"

namespace {

bool NearZero(const Vector2& v)
{
    return v.LengthSq() < 0.0001f;
}

bool Same(const Vector2& a, const Vector2& b)
{
    return NearZero(a - b);
}

void AppendPoint(std::vector<Vector2>& edge, const Vector2& a)
{
    if (edge.empty() || !Same(edge.back(), a))
        edge.push_back(a);
}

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

DXRenderSystem* Render()
{
    return GameEngine::GetRender();
}

}  // namespace

LoadedGameObject::LoadedGameObject(File& file, const std::string& key, bool)
{
    const LevelFile::Record r = LevelFile::ReadRecord(file);
    if (key == "opora.tgi")
        alive = false;
    blend = r.blend;
    parallax_factor = r.parallax_factor;
    parallax_origin = r.parallax_origin;
    std::copy(r.colour, r.colour + 4, colour);
    scale = r.scale;
    rotation = r.rotation;
    flip_x = r.flip_x;
    flip_y = r.flip_y;
    z_level = r.z_level;
    kind = r.kind;
    points = r.points;
    anchor = r.anchor;
    position = points[anchor];
    const bool shadowKey = key == "shadow_vert.tga" || key == "shadow_hor.tga";
    if (shadowKey)
        colour[3] = 0.6f;
    picture_name = r.picture;
    if (parallax_factor.x != 0.0f || shadowKey)
        sprite.Load(key + ".32");
    else if (scale > 0.5f)
        sprite.Load(picture_name);
    else
        sprite.Load(picture_name + ".hblur");
    tag = r.tag;
    tag2 = r.tag2;
    std::copy(r.param1, r.param1 + 8, param1);
    std::copy(r.param2, r.param2 + 8, param2);
    if (scale == 0.0f)
        scale = 0.0001f;
    no_shadow = r.no_shadow;
    shadow_distance = r.shadow_distance;
    shadow_value1 = r.shadow_value1;
    shadow_value2 = r.shadow_value2;
    shadow_angle = r.shadow_angle;
    shadow_value3 = r.shadow_value3;
    grass = r.grass;
    surface = r.surface;
    collider_top = r.collider_top;
    collider_bottom = r.collider_bottom;
    collider_left = r.collider_left;
    collider_right = r.collider_right;
    if (points.size() == 1)
        kind = 0;
    ApplyKeyRules(key);
}

void LoadedGameObject::ApplyKeyRules(const std::string& key)
{
    visible = !HasTag("[Inv]");
    no_stencil = HasTag("[NoStencil]") || IsParallax();
    repeat_x = HasTag("[RX]");
    repeat_y = HasTag("[RY]");
    if (key.find("_block_all_128.tg") != std::string::npos && key.find("spline_") == std::string::npos)
        repeat_x = repeat_y = true;
    sprite.SetRepeat(repeat_x, repeat_y);
    RebuildDrawData();
    BuildColliders();
    pinned_down = HasTag("[Down]");
    if (blend >= 3) {
        blend = 0;
        colour[3] = 1.0f;
    }
    if (key == "Ray1.tga") {
        blend = 1;
        sprite.blend = 1;
        colour[3] = 0.3f;
    }
    if (!IsParallax()) {
        if (key.find("hell2_block_all") != std::string::npos)
            colour[0] = colour[1] = colour[2] = 0.7f;
        if (key.find("hell3_block_all") != std::string::npos)
            colour[0] = colour[1] = colour[2] = 0.8f;
    }
}

LoadedGameObject::LoadedGameObject(const std::string& pictureName, const Vector2& position_, int zLevel)
    : points{position_}, position(position_), z_level(zLevel), draw_box(Vector2(0, 0), Vector2(0, 0)),
      point_box(Vector2(0, 0), Vector2(0, 0))
{
    sprite.Load(pictureName);
}

void LoadedGameObject::SkipFileObject(File& file)
{
    LevelFile::SkipRecord(file);
}

bool LoadedGameObject::IsParallax() const
{
    return !NearZero(parallax_factor);
}

Vector2 LoadedGameObject::GetXOfs() const
{
    const Camera* camera = Camera::Instance();
    if (!camera)
        return Vector2(0.0f, 0.0f);
    const Vector2 d = camera->view_origin - parallax_origin;
    return Vector2(d.x * parallax_factor.x, d.y * parallax_factor.y);
}

Vector2 LoadedGameObject::Size() const
{
    return Vector2(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize()));
}

void LoadedGameObject::EnableStencil()
{
    if (DXRenderSystem* render = Render())
        render->BeginStencil(no_stencil ? 0 : (no_shadow ? 2 : 1));
}

void LoadedGameObject::Update()
{
    static_ready = true;
}

void LoadedGameObject::ReloadSprites()
{
    sprite.Reload();
    second_sprite.Reload();
}

void LoadedGameObject::SwapShadowSprite()
{
    std::swap(sprite, second_sprite);
}

void LoadedGameObject::Draw()
{
    if (visible)
        DrawByKind();
}

void LoadedGameObject::DrawByKind()
{
    switch (kind) {
    case 0: case 4: DrawSimple(); break;
    case 1: case 6: DrawSpline(); break;
    case 2: case 3: case 7: DrawPath(); break;
    case 5: DrawScaled(); break;
    case 8: DrawScaledCycled(); break;
    default: break;
    }
}

void LoadedGameObject::DrawSimple()
{
    DXRenderSystem* render = Render();
    // An object whose quad was never built draws the dynamic way.
    if (static_ready && !IsParallax() && quad_built && render) {
        sprite.ApplyParams();
        render->Color4f(colour[0], colour[1], colour[2], colour[3]);
        render->DrawTrianglesFan2Fats2NC(quad_xyz, quad_uv, 4);
        return;
    }
    float d = 0.0f;
    if (pinned_down && Camera::Instance())
        d = std::max(0.0f, GetSpriteBox().min.y - Camera::Instance()->GetBox().min.y);
    sprite.blend = static_cast<unsigned>(blend);
    sprite.SetFlip(flip_x, flip_y);
    const Vector2 size = Size();
    const Vector2 at = GetXOfs() + size * 0.5f + position - Vector2(0.0f, d);
    sprite.DrawCR(at, scale, rotation, colour[0], colour[1], colour[2], colour[3]);
}

void LoadedGameObject::DrawSpline()
{
    sprite.SetRepeat(repeat_x, repeat_y);
    sprite.blend = static_cast<unsigned>(blend);
    const Vector2 ofs = GetXOfs();
    DXRenderSystem* render = Render();
    if (NearZero(ofs)) {
        if (!render || spline_uv.empty())
            return;
        sprite.ApplyParams();
        render->Color4f(colour[0], colour[1], colour[2], colour[3]);
        render->DrawTrianglesListFats2NC(spline_xyz.data(), spline_uv.data(), static_cast<int>(spline_uv.size() / 2));
        return;
    }
    for (const TexturedTriangle& t : triangles) {
        Vector2 c[3] = {t.corner[0] + ofs, t.corner[1] + ofs, t.corner[2] + ofs};
        sprite.DrawTriangle(c, t.uv, colour[0], colour[1], colour[2], colour[3]);
    }
}

void LoadedGameObject::DrawPath()
{
    sprite.blend = static_cast<unsigned>(blend);
    sprite.SetFlip(flip_x, flip_y);
    sprite.SetRepeat(kind != 7, kind == 7);
    const Vector2 ofs = GetXOfs();
    DXRenderSystem* render = Render();
    if (NearZero(ofs)) {
        if (!render || path_uv.empty())
            return;
        sprite.ApplyParams();
        render->DrawTrianglesFanFats2(path_xyz.data(), path_uv.data(), static_cast<int>(path_uv.size() / 2),
                                      colour[3], colour[0], colour[1], colour[2]);
        return;
    }
    for (const TexturedQuad& q : quads) {
        Vector2 c[4] = {q.corner[0] + ofs, q.corner[1] + ofs, q.corner[2] + ofs, q.corner[3] + ofs};
        sprite.DrawQuad(c, q.uv, colour[0], colour[1], colour[2], colour[3]);
    }
}

void LoadedGameObject::DrawScaled()
{
    sprite.blend = static_cast<unsigned>(blend);
    sprite.SetFlip(flip_x, flip_y);
    const Vector2 ofs = GetXOfs();
    const Box2& b = point_box;
    Vector2 c[4] = {b.max + ofs, Vector2(b.max.x, b.min.y) + ofs, b.min + ofs, Vector2(b.min.x, b.max.y) + ofs};
    Vector2 uv[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    sprite.DrawQuad(c, uv, colour[0], colour[1], colour[2], colour[3]);
}

void LoadedGameObject::DrawScaledCycled()
{
    sprite.blend = static_cast<unsigned>(blend);
    sprite.SetRepeat(true, true);
    sprite.SetFlip(false, false);
    const Vector2 ofs = GetXOfs();
    const Vector2 size = Size() * scale;
    const Box2& b = point_box;
    const Vector2 q[4] = {b.max, Vector2(b.max.x, b.min.y), b.min, Vector2(b.min.x, b.max.y)};
    Vector2 c[4];
    Vector2 uv[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = q[i] + ofs;
        uv[i] = Vector2(q[i].x / size.x, q[i].y / size.y);
    }
    sprite.DrawQuad(c, uv, colour[0], colour[1], colour[2], colour[3]);
}

void LoadedGameObject::DrawShadow2()
{
    if (no_shadow || IsParallax())
        return;
    float saved[4];
    std::copy(colour, colour + 4, saved);
    colour[0] = colour[1] = colour[2] = 0.0f;
    colour[3] = 0.3f;
    GameEngine::PushMatrix();
    GameEngine::Translate(15.0f, -15.0f);
    DrawByKind();
    GameEngine::PopMatrix();
    std::copy(saved, saved + 4, colour);
}

ABox2 LoadedGameObject::GetAxisBox() const
{
    const Vector2 size = Size();
    const float r = rotation * kDegToRad;
    return ABox2(GetXOfs() + position + size * 0.5f, size * scale * 0.5f, Vector2(std::cos(r), std::sin(r)),
                 Vector2(-std::sin(r), std::cos(r)));
}

Box2 LoadedGameObject::GetSpriteBox() const
{
    const ABox2 a = GetAxisBox();
    std::vector<Vector2> corners;
    for (int i = 0; i < 4; ++i)
        corners.push_back(a.GetPoint(i));
    Box2 box;
    box.Set4(corners, Vector2(0.0f, 0.0f));
    return box;
}

Box2 LoadedGameObject::GetCameraBox() const
{
    if (!IsParallax())
        return draw_box;
    const Vector2 ofs = GetXOfs();
    Box2 box;
    if (kind == 8) {
        box.Set1(point_box.GetCentre() + ofs, point_box.GetHalfSize());
        return box;
    }
    if (kind == 0) {
        box.Set1(ofs + position + Size() * 0.5f, draw_box.GetHalfSize());
        return box;
    }
    const float r = rotation * kDegToRad;
    const ABox2 turned(draw_box.GetCentre() + ofs, draw_box.GetHalfSize() * scale, Vector2(std::cos(r), std::sin(r)),
                       Vector2(-std::sin(r), std::cos(r)));
    std::vector<Vector2> corners;
    for (int i = 0; i < 4; ++i)
        corners.push_back(turned.GetPoint(i));
    box.Set4(corners, Vector2(0.0f, 0.0f));
    return box.GetExtBos(Vector2(shadow_distance, shadow_distance));
}

void LoadedGameObject::RebuildDrawData()
{
    if (kind == 0 || points.size() == 1)
        BuildSimple();
    else if (kind == 1 || kind == 6)
        BuildSpline(kind == 6);
    else if (kind == 2)
        BuildPath(0.0f, false);
    else if (kind == 3 || kind == 7)
        BuildPath(0.5f, kind == 7);
    else if (kind == 5 || kind == 8)
        BuildScaled();
    RebuildBox();
    BuildTrianglesListFan();
    BuildGrass();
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
    GrassManager* manager = GrassManager::Instance();
    if (!manager)
        return;
    const float width = scale * (HasTag("[HalfGrass]") ? 0.5f : 1.0f);
    manager->AddGrass(top_edge, surface, z_level + 1, upright, width, parallax_factor, parallax_origin);
}

void LoadedGameObject::BuildSimple()
{
    const ABox2 box = GetAxisBox();
    std::deque<Vector2> outline;
    for (int k = 0; k < 4; ++k) {
        const Vector2 c = box.GetPoint(k);
        outline.push_back(c);
        quad_xyz[3 * k] = c.x;
        quad_xyz[3 * k + 1] = c.y;
        quad_xyz[3 * k + 2] = 0.0f;
    }
    const float um = sprite.uMax, vm = sprite.vMax;
    std::deque<Vector2> uv = {Vector2(um, vm), Vector2(um, 0), Vector2(0, 0), Vector2(0, vm)};
    for (int k = 0; k < 4; ++k) {
        quad_uv[2 * k] = flip_x ? um - uv[k].x : uv[k].x;
        quad_uv[2 * k + 1] = flip_y ? vm - uv[k].y : uv[k].y;
    }
    quad_built = true;
    const char* tags[4] = {"[SUL]", "[SUR]", "[SDR]", "[SDL]"};
    const int corners[4] = {3, 0, 1, 2};
    for (int t = 0; t < 4; ++t) {
        if (!HasTag(tags[t]))
            continue;
        const Vector2 c = box.GetPoint(corners[t]);
        for (size_t i = 0; i < outline.size(); ++i) {
            if (Same(outline[i], c)) {
                BlurPoint(outline, static_cast<int>(i), 0.2f, 2);
                BlurPoint(uv, static_cast<int>(i), 0.2f, 2);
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
    if (n == 4) {
        top_edge = {box.GetPoint(3), box.GetPoint(0)};
        bottom_edge = {box.GetPoint(2), box.GetPoint(1)};
        left_edge = {box.GetPoint(3), box.GetPoint(2)};
        right_edge = {box.GetPoint(0), box.GetPoint(1)};
        return;
    }
    kind = 1;
    EdgesOfRoundedOutline(p);
    // The rounded case lays its grass upright, here, and only once.
    if (grass)
        LayGrass(true);
    grass = false;
}

void LoadedGameObject::EdgesOfRoundedOutline(const std::vector<Vector2>& outline)
{
    ABox2 box = GetAxisBox();
    box.halfX *= 1.01f;
    box.halfY *= 1.01f;
    const Line2 top(box.GetPoint(3), box.GetPoint(0));
    const Line2 bottom(box.GetPoint(1), box.GetPoint(2));
    const Vector2 leftDir = (box.GetPoint(3) - box.GetPoint(2)).Normalized();
    const Vector2 rightDir = (box.GetPoint(1) - box.GetPoint(0)).Normalized();
    const float limit = Vector2(box.halfX, box.halfY).Length() / 2.5f;
    const int n = static_cast<int>(outline.size());
    auto nearest = [&](int corner) {
        const Vector2 c = box.GetPoint(corner);
        int best = 0;
        for (int i = 1; i < n; ++i)
            if ((outline[i] - c).LengthSq() < (outline[best] - c).LengthSq())
                best = i;
        return best;
    };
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
    Box2 box(Vector2(-9999999.0f, -9999999.0f), Vector2(100000000.0f, 100000000.0f));
    for (const Vector2& p : points)
        Grow(box, p);
    const bool closed = points.front() == points.back();
    std::deque<Vector2> e;
    if (!closed) {
        e.push_back(points[0] * 2.0f - points[1]);
        e.insert(e.end(), points.begin(), points.end());
        e.push_back(points[n - 1] * 2.0f - points[n - 2]);
    } else {
        if (n == 2)
            return;
        e.insert(e.end(), points.begin(), points.end());
        e.push_back(points[1]);
        e.push_back(points[2]);
    }
    std::deque<Vector2> s = SmoothCurve(e, !closed);
    top_edge.insert(top_edge.end(), s.begin(), s.end());
    if (!closed && !s.empty()) {
        const Vector2 front = box.GetPoint(ceiling ? 3 : 2);
        const Vector2 back = box.GetPoint(ceiling ? 0 : 1);
        if (std::fabs(s.front().x - box.min.x) < 0.01f && !Same(s.front(), front))
            s.push_front(front);
        if (std::fabs(s.back().x - box.max.x) < 0.01f && !Same(s.back(), back))
            s.push_back(back);
    }
    if (ceiling)
        std::reverse(s.begin(), s.end());
    const float tile = scale * 128.0f;
    for (const Triangle3& t : CalcTriangles(s)) {
        const Vector2 c[3] = {s[t.first], s[t.second], s[t.third]};
        triangles.push_back({{c[0], c[1], c[2]}, {c[0] / tile, c[1] / tile, c[2] / tile}});
    }
    Vector2 low(100000000.0f, 100000000.0f);
    for (const TexturedTriangle& t : triangles)
        for (const Vector2& uv : t.uv)
            low = Vector2(std::min(low.x, uv.x), std::min(low.y, uv.y));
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
        if (centring == 0.0f)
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
        normal[i] = (Turn((p - r).Normalized()) + Turn((r - nx).Normalized())).Normalized();
    }
    const float thick = (vertical ? size.x : size.y) * scale;
    const Vector2 real = sprite.GetRealSize();
    float run = 0.0f;
    for (int l = 1; l < count; ++l) {
        const Vector2 a = s[l - 1], b = s[l];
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
    if (HasTag("[CDIN]") && top_edge.size() == bottom_edge.size()) {
        for (size_t i = 0; i < top_edge.size(); ++i) {
            const Vector2 g = (top_edge[i] - bottom_edge[i]).Normalized() * 16.0f;
            top_edge[i] -= g;
            bottom_edge[i] += g;
        }
    }
}

void LoadedGameObject::BuildScaled()
{
    const Vector2 size = Size();
    point_box = Box2(Vector2(-9999999.0f, -100000000.0f), Vector2(100000000.0f, 100000000.0f));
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
    } edges[4] = {{&top_edge, collider_top, true},
                  {&bottom_edge, collider_bottom, false},
                  {&left_edge, collider_left, false},
                  {&right_edge, collider_right, false}};
    for (const auto& e : edges) {
        if (colliders && e.on && e.edge->size() >= 2) {
            const unsigned bits = e.top && frag ? 0x10000001u : 1u;
            for (size_t i = 0; i + 1 < e.edge->size(); ++i)
                colliders->addLineStatic(Line2((*e.edge)[i], (*e.edge)[i + 1]), 10000.0f, 0.0f, 0.0f, bits, 0, bits,
                                         surface, oneWay);
        }
        e.edge->clear();
    }
}

void LoadedGameObject::BuildTrianglesListFan()
{
    for (size_t i = 0; i < quads.size(); ++i) {
        const TexturedQuad& q = quads[i];
        const int order[4] = {0, 3, 1, 2};
        for (int k = i == 0 ? 0 : 2; k < 4; ++k) {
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
