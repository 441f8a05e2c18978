/*
 * Turns one record of the level file into an object: the constructor copies the fields, picks and
 * loads the picture, then hands over to ApplyKeyRules, which sets flags from the tag and has the
 * geometry built. The picture must be loaded by then, because the builders use its size and
 * texture limits. The box methods place the object from its position, unscaled picture size, scale
 * and rotation, and add the parallax offset of the moment.
 */
#include "world/LoadedGameObject.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "world/Camera.h"
#include "world/LevelFile.h"

// The record: reading it, the rules its key and tags make, and the boxes.

namespace {

// Keys with rules of their own: the post is never alive, the ray glows.
const char* const kPostKey = "opora.tgi";
const char* const kRayKey = "Ray1.tga";
// The shadow pictures' alpha, and the ray's.
constexpr float kShadowPictureAlpha = 0.6f;
constexpr float kRayAlpha = 0.3f;
// Up to this scale an object draws the blurred picture.
constexpr float kSharpScale = 0.5f;
// A zero scale would make the geometry empty.
constexpr float kSmallestScale = 0.0001f;
// Blend modes from this one up are drawn opaque.
constexpr int kFirstUnknownBlend = 3;
constexpr int kOpaqueBlend = 0;
constexpr int kAdditiveBlend = 1;
// The hell blocks are shaded darker unless they lie in a parallax layer.
constexpr float kHell2Shade = 0.7f;
constexpr float kHell3Shade = 0.8f;
constexpr int kBoxCorners = 4;
constexpr float kNearZeroSq = 0.0001f;

}  // namespace

LoadedGameObject::LoadedGameObject(File& file, const std::string& key, bool)
{
    const LevelFile::Record r = LevelFile::ReadRecord(file);
    record_number = LevelFile::CurrentRecord();
    if (key == kPostKey)
        alive = false;
    blend = r.blend;
    parallax_factor = r.parallax_factor;
    parallax_origin = r.parallax_origin;
    std::copy(std::begin(r.colour), std::end(r.colour), colour);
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
        colour[3] = kShadowPictureAlpha;
    picture_name = r.picture;
    // The choice looks at the horizontal factor alone. Parallax and shadow pictures load by key,
    // the others by the record's picture name, where scale 0.5 still takes the blurred picture and
    // 0.6 the sharp one.
    if (parallax_factor.x != 0.0f || shadowKey)
        sprite.Load(key + ".32");
    else if (scale > kSharpScale)
        sprite.Load(picture_name);
    else
        sprite.Load(picture_name + ".hblur");
    tag = r.tag;
    tag2 = r.tag2;
    std::copy(std::begin(r.param1), std::end(r.param1), param1);
    std::copy(std::begin(r.param2), std::end(r.param2), param2);
    if (scale == 0.0f)
        scale = kSmallestScale;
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
    // One point cannot make a curve. Without this the quad would be built, but drawing would still
    // go by the record's kind.
    if (points.size() == 1)
        kind = kSimple;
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
    // Needs the edges RebuildDrawData has just made and empties them, so the order of these two
    // calls matters.
    BuildColliders();
    pinned_down = HasTag("[Down]");
    // An unknown mode loses its alpha as well: blend 5 becomes 0 with alpha 1, even for a shadow
    // picture set to 0.6 before. The ray's rule follows, so it has the last word.
    if (blend >= kFirstUnknownBlend) {
        blend = kOpaqueBlend;
        colour[3] = 1.0f;
    }
    if (key == kRayKey) {
        blend = kAdditiveBlend;
        // DrawSimple's prebuilt path does not copy blend into the sprite, so the sprite gets it
        // here too.
        sprite.blend = kAdditiveBlend;
        colour[3] = kRayAlpha;
    }
    if (!IsParallax()) {
        if (key.find("hell2_block_all") != std::string::npos)
            colour[0] = colour[1] = colour[2] = kHell2Shade;
        if (key.find("hell3_block_all") != std::string::npos)
            colour[0] = colour[1] = colour[2] = kHell3Shade;
    }
}

// No geometry is built here, so the object draws the dynamic way and draw_box stays a zero box at
// the origin until it is rebuilt.
LoadedGameObject::LoadedGameObject(const std::string& pictureName, const Vector2& position_, int zLevel)
    : points{position_}, position(position_), z_level(zLevel), draw_box(Vector2(0, 0), Vector2(0, 0)),
      point_box(Vector2(0, 0), Vector2(0, 0))
{
    sprite.Load(pictureName);
}

bool LoadedGameObject::NearZero(const Vector2& v)
{
    // Compares squared lengths, so a vector counts as zero when shorter than 0.01: a factor of
    // (0.005, 0) is no parallax, (0.02, 0) is.
    return v.LengthSq() < kNearZeroSq;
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
    // With factor 0.5, a view 100 units from the parallax origin moves the object 50 the same way.
    const Vector2 d = camera->view_origin - parallax_origin;
    return Vector2(d.x * parallax_factor.x, d.y * parallax_factor.y);
}

Vector2 LoadedGameObject::Size() const
{
    return Vector2(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize()));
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

ABox2 LoadedGameObject::GetAxisBox() const
{
    const Vector2 size = Size();
    const float r = rotation * kDegToRad;
    // Scale works about the centre of the unscaled picture, not about position: a 100 by 50
    // picture at (0, 0) with scale 2 has its centre at (50, 25) and spans -50 to 150 across.
    return ABox2(GetXOfs() + position + size * 0.5f, size * scale * 0.5f, Vector2(std::cos(r), std::sin(r)),
                 Vector2(-std::sin(r), std::cos(r)));
}

Box2 LoadedGameObject::GetSpriteBox() const
{
    const ABox2 a = GetAxisBox();
    std::vector<Vector2> corners;
    for (int i = 0; i < kBoxCorners; ++i)
        corners.push_back(a.GetPoint(i));
    Box2 box;
    box.Set4(corners, Vector2(0.0f, 0.0f));
    return box;
}

Box2 LoadedGameObject::GetCameraBox() const
{
    if (!IsParallax())
        return draw_box;
    // draw_box and point_box are kept without the parallax offset, so it is added on each call as
    // the camera moves.
    const Vector2 ofs = GetXOfs();
    Box2 box;
    if (kind == kTiledBox) {
        box.Set1(point_box.GetCentre() + ofs, point_box.GetHalfSize());
        return box;
    }
    if (kind == kSimple) {
        box.Set1(ofs + position + Size() * 0.5f, draw_box.GetHalfSize());
        return box;
    }
    const float r = rotation * kDegToRad;
    const ABox2 turned(draw_box.GetCentre() + ofs, draw_box.GetHalfSize() * scale, Vector2(std::cos(r), std::sin(r)),
                       Vector2(-std::sin(r), std::cos(r)));
    std::vector<Vector2> corners;
    for (int i = 0; i < kBoxCorners; ++i)
        corners.push_back(turned.GetPoint(i));
    box.Set4(corners, Vector2(0.0f, 0.0f));
    return box.GetExtBos(Vector2(shadow_distance, shadow_distance));
}
