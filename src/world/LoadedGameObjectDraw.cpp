/*
 * Draws an object by its geometry kind. Simple pictures and curves use vertices prebuilt in level
 * coordinates while no offset is needed, and are otherwise drawn with the parallax offset added;
 * boxes are one quad made on each call. Draw checks visibility and DrawByKind chooses the method,
 * and DrawShadow2 goes through the same choice with the colour swapped for black. The methods read
 * the colour at draw time, so changing it needs no rebuild.
 */
#include "world/LoadedGameObject.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "world/Camera.h"

// Drawing by geometry kind: the prebuilt batches when the object stands
// still, picture by picture when it moves with a parallax layer.

namespace {

// The stencil modes: none, an object that casts a shadow, one that does not.
constexpr int kNoStencil = 0;
constexpr int kStencilShadowed = 1;
constexpr int kStencilUnshadowed = 2;
// The second shadow: the object again, black at this alpha, moved down right.
constexpr float kShadowAlpha = 0.3f;
const Vector2 kShadowOffset(15.0f, -15.0f);
constexpr int kQuadCorners = 4;
constexpr int kRgba = 4;
// Texture coordinates a vertex.
constexpr size_t kUvFloats = 2;

DXRenderSystem* Render()
{
    return GameEngine::GetRender();
}

}  // namespace

void LoadedGameObject::EnableStencil()
{
    // no_stencil is tested first, so it wins over no_shadow.
    if (DXRenderSystem* render = Render())
        render->BeginStencil(no_stencil ? kNoStencil : (no_shadow ? kStencilUnshadowed : kStencilShadowed));
}

void LoadedGameObject::Draw()
{
    if (visible)
        DrawByKind();
}

void LoadedGameObject::DrawByKind()
{
    switch (kind) {
    case kSimple: case kPlain: DrawSimple(); break;
    case kGroundSpline: case kCeilingSpline: DrawSpline(); break;
    case kBandPath: case kCentredBandPath: case kVerticalBandPath: DrawPath(); break;
    case kStretchedBox: DrawScaled(); break;
    case kTiledBox: DrawScaledCycled(); break;
    default: break;
    }
}

void LoadedGameObject::DrawSimple()
{
    DXRenderSystem* render = Render();
    // An object whose quad was never built draws the dynamic way.
    if (static_ready && !IsParallax() && quad_built && render) {
        // Scale, rotation and flips are already in the quad's vertices, so only the colour is set
        // here; a change to the placement shows after BuildSimple has run again.
        sprite.ApplyParams();
        render->Color4f(colour[0], colour[1], colour[2], colour[3]);
        render->DrawTrianglesFan2Fats2NC(quad_xyz, quad_uv, kQuadCorners);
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
    // The test is on the offset, not the factor, so a parallax object uses the batch too while the
    // view is at its origin.
    if (NearZero(ofs)) {
        if (!render || spline_uv.empty())
            return;
        sprite.ApplyParams();
        render->Color4f(colour[0], colour[1], colour[2], colour[3]);
        render->DrawTrianglesListFats2NC(spline_xyz.data(), spline_uv.data(),
                                         static_cast<int>(spline_uv.size() / kUvFloats));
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
    // The picture repeats along the band only, in x for a horizontal one and in y for a vertical
    // one, whatever the tags asked for.
    sprite.SetRepeat(kind != kVerticalBandPath, kind == kVerticalBandPath);
    const Vector2 ofs = GetXOfs();
    DXRenderSystem* render = Render();
    if (NearZero(ofs)) {
        if (!render || path_uv.empty())
            return;
        sprite.ApplyParams();
        // This call takes alpha before the colours, unlike Color4f.
        render->DrawTrianglesFanFats2(path_xyz.data(), path_uv.data(), static_cast<int>(path_uv.size() / kUvFloats),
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
    // The coordinates span 0 to 1 once, so a single picture is stretched over the whole box.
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
    for (int i = 0; i < kQuadCorners; ++i) {
        c[i] = q[i] + ofs;
        // Taken from the corner without the offset, so the tiles travel with their layer. With a
        // 64-wide picture at scale 0.5 a tile is 32 wide, and x = 320 gives 10.
        uv[i] = Vector2(q[i].x / size.x, q[i].y / size.y);
    }
    sprite.DrawQuad(c, uv, colour[0], colour[1], colour[2], colour[3]);
}

void LoadedGameObject::DrawShadow2()
{
    if (no_shadow || IsParallax())
        return;
    // The drawing methods read colour from the object, so it is replaced for this pass and has to
    // be put back afterwards, or the object itself would be drawn black and faint.
    float saved[kRgba];
    std::copy(colour, colour + kRgba, saved);
    colour[0] = colour[1] = colour[2] = 0.0f;
    colour[3] = kShadowAlpha;
    GameEngine::PushMatrix();
    GameEngine::Translate(kShadowOffset.x, kShadowOffset.y);
    DrawByKind();
    GameEngine::PopMatrix();
    std::copy(saved, saved + kRgba, colour);
}
