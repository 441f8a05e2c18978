/*
 * Turns a picture name or a text into a shared registry texture plus ready corner sets, then draws
 * it. Load settles the name, BindAlias or BindTexture fetches the texture, and BuildGeometry
 * derives sizes, corners and texture coordinates from it, so it must follow each binding. Draws
 * first call Prepare, which gives up without a texture, and then take one of two routes. DrawC and
 * DrawCR send the centred corners to the renderer with coordinates that SetFlip has already
 * mirrored; the others hand quads or triangles to the texture, most of them mirroring at draw time
 * through Mirror or Map.
 */
#include "graphics/Sprite.h"

#include <cmath>

#include "app/core/ABox2.h"
#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "app/core/StringUtils.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/DrawLog.h"
#include "graphics/PictureAliases.h"
#include "graphics/PictureNames.h"
#include "graphics/SimpleSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "graphics/SpritePaths.h"

std::map<std::string, std::string> Sprite::tgis;

namespace {

// The longer ".blur2" and ".hblur2" must come before ".blur" and ".hblur": stripping ".blur" first
// would turn "a.blur2" into "a2".
const char* const kSuffixes[] = {".border", ".32", ".blur2", ".blur", ".hblur2", ".hblur"};
// Where a ".tgi" picture may lie under its own name.
const char* const kOwnFiles[] = {".tga", ".jpg.tga", ".jpg", ".png.tga"};
const char* const kEmptyPicture = "empty.tga";
constexpr unsigned kAliasBlend = 2;

DXRenderSystem& Render()
{
    return *GameEngine::GetRender();
}

// Takes the cosine and sine ready-made, so one pair serves all corners of a picture; (1, 0) turns
// into (c, s).
Vector2 Rotate(const Vector2& v, float c, float s)
{
    return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// For "hero.tgi" this tries hero.tga, hero.jpg.tga, hero.jpg and hero.png.tga. BindAlias learns
// only that one exists, not which.
bool HasOwnFile(const std::string& alias)
{
    for (const char* ext : kOwnFiles)
        if (IsExistFile(str_replace(".tgi", ext, alias)))
            return true;
    return false;
}

} // namespace

void Sprite::LoadTgiFils()
{
    AddPictureAliases(tgis);
}

// An empty name leaves the sprite without a texture, and its draws then do nothing.
Sprite::Sprite(const std::string& picture)
{
    Load(picture);
}

Sprite::Sprite(std::string text, int size, int wrap)
{
    if (text.empty())
        text = "?";
    name = text;
    source_name = text;
    texture = SimpleSpriteManager::Instance()->getFromText(text, size, wrap);
    // Must come before SetFlip, which mirrors the coordinates filled in here. A later SetFlip on a
    // text sprite has to pass true for fy again, or the text loses this mirroring.
    BuildGeometry();
    // Rasterised rows come from the top, so the picture stands upside down.
    SetFlip(false, true);
}

void Sprite::Load(const std::string& picture, int)
{
    if (picture.empty())
        return;
    name = picture;
    std::string suffix = GetFileExt(name);
    // base becomes the key for the alias table: "hero.tgi.blur" is looked up as "hero.tgi", while
    // name keeps the suffix.
    std::string base = name;
    // Most names hold no suffix; a world loads thousands of pictures.
    for (const char* s : kSuffixes)
        if (base.find(s) != std::string::npos)
            base = str_replace(s, "", base);
    // Nothing was stripped, so the extension is the file's own and not a variant; left in place,
    // it would be appended to the alias target.
    if (base == name)
        suffix.clear();
    // BindAlias may have rewritten name before returning false, so BindTexture has to read it
    // afterwards.
    if (GetFileExt(base) != ".tgi" || !BindAlias(base, suffix))
        BindTexture(name);
    BuildGeometry();
}

// False when the picture is to be bound by its (rewritten) name instead.
bool Sprite::BindAlias(const std::string& alias, const std::string& suffix)
{
    if (HasOwnFile(alias)) {
        // The replacement works on name, not on alias, so variant suffixes survive:
        // "hero.tgi.blur" becomes "hero.tga.blur".
        name = str_replace(".tgi", ".tga", name);
        return false;
    }
    const auto found = tgis.find(alias);
    if (found == tgis.end() || found->second.empty()) {
        AddToLog("Not Found TGI: %s", name.c_str());
        name = kEmptyPicture;
        return false;
    }
    // The variant key is the same as in BindTexture, so an alias and its target asked for by name
    // share one texture.
    texture = SimpleSpriteManager::Instance()->Load(found->second + suffix, -1, 0, 0, 0, 0);
    source_name = found->second;
    blend = texture->bpp == 32 ? kAliasBlend : 0;
    return true;
}

void Sprite::BindTexture(const std::string& picture)
{
    texture = SimpleSpriteManager::Instance()->Load(picture, -1, 0, 0, 0, 0);
    // Only a 32-bit texture resets the blend code; with other depths, a code set earlier on this
    // sprite stays. BindAlias instead sets it in both cases.
    if (texture->bpp == 32)
        blend = 0;
    filter = 0;
}

// Index i means the same corner in every array, in the order (0, 0), (0, H), (W, H), (W, 0). A 100
// by 50 picture with u_scale 0.75 gets centred corners from (-50, -25) to (50, 25) and u from 0 to
// 0.75.
void Sprite::BuildGeometry()
{
    width = static_cast<float>(texture->width);
    height = static_cast<float>(texture->height);
    const float U = texture->u_scale;
    const float V = texture->v_scale;
    const float W = width, H = height;
    const Vector2 anchoredSet[4] = {{0, 0}, {0, H}, {W, H}, {W, 0}};
    const Vector2 centredSet[4] = {{-W / 2, -H / 2},
                                   {-W / 2, H / 2},
                                   {W / 2, H / 2},
                                   {W / 2, -H / 2}};
    const Vector2 uvSet[4] = {{0, 0}, {0, V}, {U, V}, {U, 0}};
    for (int i = 0; i < 4; ++i) {
        anchored[i] = anchoredSet[i];
        centred[i] = centredSet[i];
        centred_xyz[i][0] = centredSet[i].x;
        centred_xyz[i][1] = centredSet[i].y;
        centred_xyz[i][2] = 0.0f;
        anchored_uv[i] = uvSet[i];
        centred_uv[i] = uvSet[i];
    }
    // Starting again from the full rectangle drops any border that BuildCountur cut from the
    // previous picture.
    uMin = 0.0f;
    vMin = 0.0f;
    uMax = U;
    vMax = V;
    // The flags outlive a new picture; the centred corners must show them
    // as the anchored draws do.
    const bool fx = flipX, fy = flipY;
    // SetFlip mirrors only where a flag changes. With the old flags left in place it would do
    // nothing, and the fresh coordinates would stay unmirrored.
    flipX = flipY = false;
    SetFlip(fx, fy);
}

// Compares with the current flags, so repeating a call does not mirror back. Mirroring runs within
// the covered part: with U 0.75, u 0 becomes 0.75 and 0.75 becomes 0. Without a texture only the
// flags are stored, and BuildGeometry applies them once a picture is bound.
void Sprite::SetFlip(bool fx, bool fy)
{
    if (texture) {
        const float U = texture->u_scale;
        const float V = texture->v_scale;
        for (Vector2& uv : centred_uv) {
            if (fx != flipX)
                uv.x = U - uv.x;
            if (fy != flipY)
                uv.y = V - uv.y;
        }
    }
    flipX = fx;
    flipY = fy;
}

void Sprite::SetRepeat(bool s, bool t)
{
    repeatS = s;
    repeatT = t;
}

void Sprite::ApplyParams()
{
    Prepare();
}

unsigned Sprite::GetXSize() const
{
    // Adding a half before the cast rounds to the nearest whole number: 99.6 gives 100.
    return static_cast<unsigned>(width + 0.5f);
}

unsigned Sprite::GetYSize() const
{
    return static_cast<unsigned>(height + 0.5f);
}

Vector2 Sprite::GetRealSize() const
{
    if (!texture)
        return Vector2();
    return Vector2(static_cast<float>(texture->real_width),
                   static_cast<float>(texture->real_height));
}

void Sprite::Reload()
{
    if (texture)
        texture->Reload();
}

// The texture is shared, so it goes for every sprite that shows it; the next draw through any of
// them makes it resident again.
void Sprite::DeleteFromVideoMemory()
{
    if (texture)
        texture->Delete(false);
}

// Half of border comes off each side: 2 on a texture 128 texels wide moves each edge by 1/128, one
// texel. Repeated calls add up until a new picture is bound. The corners keep their size, so the
// remaining part is stretched over them. centred_uv is not touched, so DrawC and DrawCR still show
// the whole picture.
void Sprite::BuildCountur(float border)
{
    if (!texture || texture->tex_width == 0 || texture->tex_height == 0)
        return;
    const float du = border / 2 / static_cast<float>(texture->tex_width);
    const float dv = border / 2 / static_cast<float>(texture->tex_height);
    uMin += du;
    vMin += dv;
    uMax -= du;
    vMax -= dv;
    // The signs follow the corner order of BuildGeometry and keep anchored_uv on the edges of the
    // reduced rectangle, which Mirror relies on.
    const Vector2 inwards[4] = {{du, dv}, {du, -dv}, {-du, -dv}, {-du, dv}};
    for (int i = 0; i < 4; ++i)
        anchored_uv[i] += inwards[i];
}

// Blend code and repeat flags go out with each draw because they belong to the sprite: two sprites
// may share a texture and differ in both.
bool Sprite::Prepare()
{
    if (!texture)
        return false;
    texture->BindTexture();
    Render().SetBlendFunc(blend);
    Render().SetRepeat(repeatS, repeatT);
    return true;
}

Vector2 Sprite::Mirror(const Vector2& uv) const
{
    return Vector2(flipX ? uMin + uMax - uv.x : uv.x, flipY ? vMin + vMax - uv.y : uv.y);
}

// With uMin 0 and uMax 0.75, a relative 0.2 gives 0.15, or 0.6 when flipX is set.
Vector2 Sprite::Map(const Vector2& rel) const
{
    return Mirror(Vector2(uMin + (uMax - uMin) * rel.x, vMin + (vMax - vMin) * rel.y));
}

void Sprite::Draw(const Vector2& pos, float r, float g, float b, float a)
{
    DrawS(pos, 1.0f, r, g, b, a);
}

void Sprite::DrawS(const Vector2& pos, float scale, float r, float g, float b, float a)
{
    if (!Prepare())
        return;
    Vector2 points[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        // The first anchored corner is (0, 0), so pos stays fixed while the picture grows away
        // from it.
        points[i] = pos + anchored[i] * scale;
        // The offset is added after mirroring, so flipping does not reverse its direction.
        uvs[i] = Mirror(anchored_uv[i]) + tex_offset;
    }
    texture->DrawQuad(points, uvs, r, g, b, a);
}

// Expects Prepare to have succeeded. The stored coordinates are already mirrored, so passing them
// through Mirror would undo the flip; tex_offset has no part here.
void Sprite::FanAt(const Vector2& pos, const Vector2* corners, float r, float g, float b, float a)
{
    float xyz[4][3];
    float uv[4][2];
    for (int i = 0; i < 4; ++i) {
        xyz[i][0] = pos.x + corners[i].x;
        xyz[i][1] = pos.y + corners[i].y;
        xyz[i][2] = centred_xyz[i][2];
        uv[i][0] = centred_uv[i].x;
        uv[i][1] = centred_uv[i].y;
    }
    Render().Color4f(r, g, b, a);
    Render().DrawTrianglesFanFats3(&xyz[0][0], &uv[0][0], 4);
}

void Sprite::DrawC(const Vector2& pos, float r, float g, float b, float a)
{
    if (!Prepare())
        return;
    if (DrawLog::IsOpen())
        DrawLog::NotePicture(*this, pos, 1.0f, 1.0f, r, g, b, a);
    FanAt(pos, centred, r, g, b, a);
}

void Sprite::DrawCR(const Vector2& pos, float scale, float angle, float r, float g, float b,
                    float a)
{
    // Skips the sine and cosine when they would change nothing. Returning here also keeps the
    // picture from being noted twice, since DrawC notes it itself.
    if (scale == 1.0f && angle == 0.0f) {
        DrawC(pos, r, g, b, a);
        return;
    }
    if (!Prepare())
        return;
    if (DrawLog::IsOpen())
        DrawLog::NotePicture(*this, pos, scale, scale, r, g, b, a);
    const float c = std::cos(angle * kDegToRad);
    const float s = std::sin(angle * kDegToRad);
    Vector2 corners[4];
    // Scaling comes before turning, and both act about the centre, so pos remains the middle of
    // the picture.
    for (int i = 0; i < 4; ++i)
        corners[i] = Rotate(centred[i] * scale, c, s);
    FanAt(pos, corners, r, g, b, a);
}

void Sprite::DrawCRS(const Vector2& pos, float scaleX, float scaleY, float angle, float r, float g,
                     float b, float a)
{
    if (!texture)
        return;
    if (DrawLog::IsOpen())
        DrawLog::NotePicture(*this, pos, scaleX, scaleY, r, g, b, a);
    const float c = std::cos(angle * kDegToRad);
    const float s = std::sin(angle * kDegToRad);
    // The box takes half sizes along two turned axes, so the scales act along the picture's own
    // sides, not the screen's.
    const ABox2 box(pos, Vector2(width / 2 * scaleX, height / 2 * scaleY), Rotate({1, 0}, c, s),
                    Rotate({0, 1}, c, s));
    const Vector2 points[4] = {box.GetPoint(0), box.GetPoint(1), box.GetPoint(2), box.GetPoint(3)};
    // Pairs with the box points by index, so this order must change together with that of
    // GetPoint.
    const Vector2 rel[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    // Noted above as a picture, not again as a quad.
    if (!Prepare())
        return;
    Vector2 uvs[4];
    for (int i = 0; i < 4; ++i)
        uvs[i] = Map(rel[i]) + tex_offset;
    texture->DrawQuad(points, uvs, r, g, b, a);
}

// Reads four points and four relative coordinates in matching order. Lines, paths and separated
// boxes come through here too, so each of their quads is prepared and noted separately.
void Sprite::DrawQuad(const Vector2* points, const Vector2* rel, float r, float g, float b, float a)
{
    if (!Prepare())
        return;
    if (DrawLog::IsOpen())
        DrawLog::NoteQuad(*this, points, r, g, b, a);
    Vector2 uvs[4];
    for (int i = 0; i < 4; ++i)
        uvs[i] = Map(rel[i]) + tex_offset;
    texture->DrawQuad(points, uvs, r, g, b, a);
}

void Sprite::DrawQuad(const Vector2* points, const Vector2* rel)
{
    DrawQuad(points, rel, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Sprite::DrawQuad(const Vector2& p0, const Vector2& t0, const Vector2& p1, const Vector2& t1,
                      const Vector2& p2, const Vector2& t2, const Vector2& p3, const Vector2& t3,
                      float r, float g, float b, float a)
{
    const Vector2 points[4] = {p0, p1, p2, p3};
    const Vector2 rel[4] = {t0, t1, t2, t3};
    DrawQuad(points, rel, r, g, b, a);
}

// The coordinates skip Map, so flips and a cut border have no effect, unlike in the overload with
// a colour.
void Sprite::DrawTriangle(const Vector2* points, const Vector2* uvs)
{
    if (!Prepare())
        return;
    texture->DrawTriangle(points, uvs, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Sprite::DrawTriangle(const Vector2* points, const Vector2* rel, float r, float g, float b,
                          float a)
{
    if (!Prepare())
        return;
    // Map applies flips and the cut border, but tex_offset is not added as it is for quads.
    const Vector2 uvs[3] = {Map(rel[0]), Map(rel[1]), Map(rel[2])};
    texture->DrawTriangle(points, uvs, r, g, b, a);
}

void Sprite::DrawTriangle(const Vector2& p0, const Vector2& t0, const Vector2& p1,
                          const Vector2& t1, const Vector2& p2, const Vector2& t2, float r, float g,
                          float b, float a)
{
    const Vector2 points[3] = {p0, p1, p2};
    const Vector2 rel[3] = {t0, t1, t2};
    DrawTriangle(points, rel, r, g, b, a);
}

// Coordinates are in texture units, where the picture ends at uMax and vMax and not at 1; neither
// flips nor tex_offset are applied.
void Sprite::DrawQuadAdv(const Vector2& p0, const Vector2& t0, float r0, float g0, float b0,
                         float a0, const Vector2& p1, const Vector2& t1, float r1, float g1,
                         float b1, float a1, const Vector2& p2, const Vector2& t2, float r2,
                         float g2, float b2, float a2, const Vector2& p3, const Vector2& t3,
                         float r3, float g3, float b3, float a3)
{
    if (!Prepare())
        return;
    texture->DrawQuadAdv(p0.x, p0.y, t0.x, t0.y, r0, g0, b0, a0, p1.x, p1.y, t1.x, t1.y, r1, g1, b1,
                         a1, p2.x, p2.y, t2.x, t2.y, r2, g2, b2, a2, p3.x, p3.y, t3.x, t3.y, r3, g3,
                         b3, a3);
}

void Sprite::DrawLine(const Vector2& from, const Vector2& to, float r, float g, float b, float a)
{
    const Vector2 d = from - to;
    // The small term avoids a division by zero when both ends coincide; n is then zero and the
    // band shrinks to a point.
    const Vector2 n = d / (d.Length() + 1e-7f);
    // From (0, 0) to (10, 0), n is (-1, 0) and p is (0, -1.5), so the band reaches 1.5 to each
    // side. The picture's v runs along the line and its u across it.
    const Vector2 p = Vector2(-n.y, n.x) * 1.5f;
    const Vector2 points[4] = {from + p, to + p, to - p, from - p};
    const Vector2 rel[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    DrawQuad(points, rel, r, g, b, a);
}

void Sprite::DrawPathed(const std::vector<Vector2>& path, float widthScale, int smoothPasses,
                        float r, float g, float b, float a, float shift, bool upright, bool tile,
                        float thickness)
{
    if (!texture)
        return;
    // The values are matched to fields by position; swapping the two neighbouring flags would
    // still compile.
    const PathBand band{widthScale, smoothPasses, shift, upright, tile, thickness};
    for (const TexturedQuad& q : PathedQuads(path, width, height, band))
        DrawQuad(q.points, q.rel, r, g, b, a);
}

void Sprite::DrawPathedY(const std::vector<Vector2>& path, int smoothPasses, float textureLength,
                         bool joined, float r, float g, float b, float a)
{
    if (!texture)
        return;
    for (const TexturedQuad& q :
         PathedYQuads(path, width, height, smoothPasses, textureLength, joined))
        DrawQuad(q.points, q.rel, r, g, b, a);
}

void Sprite::DrawQuadSeparated(const Box2& box, float r, float g, float b, float a,
                               const std::deque<Line2>& lines)
{
    if (!texture)
        return;
    for (const TexturedQuad& q : SeparatedQuads(box, lines))
        DrawQuad(q.points, q.rel, r, g, b, a);
}

void Sprite::DrawQuadSeparatedSlow(const Box2& box, float r, float g, float b, float a,
                                   const std::deque<Line2>& lines)
{
    if (!texture)
        return;
    for (const TexturedQuad& q : SeparatedSlowQuads(box, lines))
        DrawQuad(q.points, q.rel, r, g, b, a);
}

void Sprite::DrawClipped(const Vector2& pos, const Box2& clip, float r, float g, float b, float a)
{
    // The box is given its far corner first, then pos.
    DrawClipped(Box2(pos + Vector2(width, height), pos), clip, r, g, b, a);
}

void Sprite::DrawClipped(const Box2& area, const Box2& clip, float r, float g, float b, float a)
{
    TexturedQuad q;
    // A part of a picture, not a band of its own: it goes unnoted.
    if (!texture || !ClippedQuad(area, clip, q) || !Prepare())
        return;
    Vector2 uvs[4];
    for (int i = 0; i < 4; ++i)
        uvs[i] = Map(q.rel[i]) + tex_offset;
    texture->DrawQuad(q.points, uvs, r, g, b, a);
}
