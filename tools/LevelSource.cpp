#include "LevelSource.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

#include "WorldScenes.h"

namespace {

using Object = LevelWriter::Object;

// The sky stays put behind everything, wider and taller than any view the
// camera shows (zoomed out included), in its picture's 2:1 shape, from
// kSkyCorner below and left of the view's corner.
constexpr float kSkyWidth = 512.0f, kSkyHeight = 256.0f;
constexpr float kSkyScale = 5.3f;
const Vector2 kSkyCorner(700.0f, 300.0f);
constexpr int kSkyZ = -16, kFarZ = -15, kNearZ = -14;
constexpr float kBackdropWidth = 512.0f, kBackdropHeight = 256.0f;
constexpr float kBackdropScale = 2.0f;
constexpr float kBackdropMargin = 2000.0f;
const Vector2 kFarFactor(0.85f, 0.9f), kNearFactor(0.65f, 0.8f);
constexpr float kBlockSide = 128.0f;
// Plain decoration kinds of the level file.
constexpr int kSplineKind = 1, kScaledKind = 5, kCeilingKind = 6, kRepeatKind = 8;
constexpr const char* kWaterKey = "water_surface";

// A picture repeated over the box from min to max. The level file gives the
// box as its corner and the far corner less the picture's own size.
Object Repeated(const std::string& picture, const Vector2& min, const Vector2& max, const Vector2& size, int z)
{
    return LevelWriter::Decoration(picture, kRepeatKind, {min, max - size}, z);
}

// A picture repeating sideways along the bottom of the level, one picture
// tall, moving at factor of the camera's speed.
Object Backdrop(const char* picture, float width, const Vector2& factor, int z)
{
    const Vector2 size(kBackdropWidth, kBackdropHeight);
    // A row short of the top, so the repeat does not pull in the bottom row.
    const float top = (kBackdropHeight - 1.0f) * kBackdropScale;
    Object back = Repeated(picture, Vector2(-kBackdropMargin, 0.0f), Vector2(width + kBackdropMargin, top), size, z);
    back.record.scale = kBackdropScale;
    back.record.parallax_factor = factor;
    return back;
}

// One whole sky picture moving with the camera, so it stays put on screen;
// its box starts at the level's corner so the picture is not cut, and the
// parallax origin moves it to just past the view's corner.
void AddSky(LevelWriter& writer, const WorldScene& scene)
{
    const Vector2 size(kSkyWidth, kSkyHeight);
    Object sky = Repeated(scene.sky, Vector2(0.0f, 0.0f), size * kSkyScale, size, kSkyZ);
    sky.record.scale = kSkyScale;
    sky.record.parallax_factor = Vector2(1.0f, 1.0f);
    sky.record.parallax_origin = kSkyCorner;
    writer.Add(sky);
    const float width = writer.Bounds().max.x;
    writer.Add(Backdrop(scene.far_back, width, kFarFactor, kFarZ));
    writer.Add(Backdrop(scene.near_back, width, kNearFactor, kNearZ));
}

// The ground's line, stood on from above, with the world's grass on its edge.
Object Ground(const WorldScene& scene, std::vector<Vector2> points)
{
    Object spline = LevelWriter::Decoration(scene.spline, kSplineKind, std::move(points), 0);
    spline.record.collider_top = true;
    spline.record.grass = scene.surface >= 0;
    spline.record.surface = static_cast<int8_t>(scene.surface >= 0 ? scene.surface : 0);
    return spline;
}

// The world's block repeated over a box.
Object Fill(const WorldScene& scene, const Vector2& min, const Vector2& max)
{
    return Repeated(scene.block, min, max, Vector2(kBlockSide, kBlockSide), 0);
}

// The trims that make a post whole: a rim down each side, the right one in
// shade, and a capstone over its top standing out a little on both sides,
// unless grass covers the top. They only draw; the post keeps its colliders.
constexpr float kCapOverhang = 3.0f;
constexpr float kShadeRight = 0.65f;

// The box a repeated piece covers: its points' bounds, the far corner one
// picture of the given side further.
Box2 Covered(const Object& o, float side)
{
    Box2 box;
    box.Set4(o.record.points, Vector2(0.0f, 0.0f));
    box.max += Vector2(side, side);
    return box;
}

// A trim stretched over the box from min to max, in the post's z, colour and
// blend.
Object Trim(const Object& post, const std::string& picture, const Vector2& min, const Vector2& max, const Vector2& size)
{
    Object trim = post;
    trim.key = picture;
    trim.record.picture = picture;
    trim.record.kind = kScaledKind;
    trim.record.points = {min, max - size};
    trim.record.anchor = 0;
    trim.record.collider_top = trim.record.collider_bottom = false;
    trim.record.collider_left = trim.record.collider_right = false;
    trim.record.grass = false;
    return trim;
}

void AddPostTrims(LevelWriter& writer, const WorldScene& scene, const Object& post)
{
    const Box2 box = Covered(post, WorldScene::kPostSide);
    const Vector2 min = box.min, max = box.max;
    const bool capped = !post.record.grass;
    const float rimTop = max.y - (capped ? WorldScene::kCapHeight : 0.0f);
    const Vector2 rim(WorldScene::kRimWidth, WorldScene::kTrimLength);
    const Vector2 cap(WorldScene::kTrimLength, WorldScene::kCapHeight);
    const std::vector<std::string>& pieces = scene.PostPieces();
    // A stretched box draws its picture turned half round; as each trim is
    // the same along its length, a flip across it turns it back.
    Object left = Trim(post, pieces[1], min, Vector2(min.x + rim.x, rimTop), rim);
    left.record.flip_x = !left.record.flip_x;
    writer.Add(left);
    Object right = Trim(post, pieces[1], Vector2(max.x - rim.x, min.y), Vector2(max.x, rimTop), rim);
    for (int c = 0; c < 3; ++c)
        right.record.colour[c] *= kShadeRight;
    writer.Add(right);
    if (!capped)
        return;
    Object top = Trim(post, pieces[0], Vector2(min.x - kCapOverhang, rimTop), Vector2(max.x + kCapOverhang, max.y), cap);
    top.record.flip_y = !top.record.flip_y;
    writer.Add(top);
}

bool ToFloat(const std::string& text, float& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtof(text.c_str(), &end);
    return *end == '\0' && errno == 0;
}

bool ToInt(const std::string& text, int32_t& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    value = static_cast<int32_t>(v);
    return *end == '\0' && errno == 0 && v == value;
}

std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at))
        parts.push_back(part);
    if (!text.empty() && text.back() == at)
        parts.push_back("");
    return parts;
}

bool ToFloats(const std::string& text, size_t count, float* values)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!ToFloat(parts[i], values[i]))
            return false;
    return true;
}

bool ToPoint(const std::string& text, Vector2& point)
{
    float xy[2];
    if (!ToFloats(text, 2, xy))
        return false;
    point = Vector2(xy[0], xy[1]);
    return true;
}

bool ToFlag(const std::string& text, bool& value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

// A parameter: two four-byte slots, each an integer or, written with a
// point or an exponent, a float.
bool ToParam(const std::string& text, unsigned char* param)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.empty() || parts.size() > 2)
        return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        unsigned char* slot = param + 4 * i;
        if (parts[i].find_first_of(".eE") != std::string::npos) {
            float f;
            if (!ToFloat(parts[i], f))
                return false;
            std::memcpy(slot, &f, sizeof f);
        } else {
            int32_t n;
            if (!ToInt(parts[i], n))
                return false;
            std::memcpy(slot, &n, sizeof n);
        }
    }
    return true;
}

bool ToColliders(const std::string& text, LevelFile::Record& r)
{
    for (const std::string& side : Split(text, ',')) {
        if (side == "top")
            r.collider_top = true;
        else if (side == "bottom")
            r.collider_bottom = true;
        else if (side == "left")
            r.collider_left = true;
        else if (side == "right")
            r.collider_right = true;
        else
            return false;
    }
    return true;
}

bool ToFlip(const std::string& text, LevelFile::Record& r)
{
    r.flip_x = text.find('x') != std::string::npos;
    r.flip_y = text.find('y') != std::string::npos;
    return !text.empty() && text.find_first_not_of("xy") == std::string::npos;
}

// A picture of the world's scene by its role: "@tree", "@hill", "@bush",
// "@band", "@post" or "@block"; any other name stands as written.
bool ScenePicture(const std::string& name, const WorldScene& scene, std::string& picture)
{
    if (name.empty() || name[0] != '@') {
        picture = name;
        return true;
    }
    const char* const roles[] = {"@tree", "@hill", "@bush"};
    for (size_t i = 0; i < scene.decorations.size() && i < 3; ++i) {
        if (name == roles[i]) {
            picture = scene.decorations[i];
            return true;
        }
    }
    const std::pair<const char*, const char*> materials[] = {
        {"@band", scene.band}, {"@post", scene.post}, {"@block", scene.block}};
    for (const auto& [role, material] : materials) {
        if (name == role) {
            picture = material;
            return true;
        }
    }
    return false;
}

struct Field {
    const char* name;
    bool (*set)(const std::string& value, Object& o);
};

// Every record field a line can set by name; the rest keep their defaults.
const Field kFields[] = {
    {"key", [](const std::string& v, Object& o) { o.key = v; return !v.empty(); }},
    {"picture", [](const std::string& v, Object& o) { o.record.picture = v; return true; }},
    {"z", [](const std::string& v, Object& o) { return ToInt(v, o.record.z_level); }},
    {"kind", [](const std::string& v, Object& o) { return ToInt(v, o.record.kind); }},
    {"tag", [](const std::string& v, Object& o) { o.record.tag = v; return true; }},
    {"tag2", [](const std::string& v, Object& o) { o.record.tag2 = v; return true; }},
    {"param1", [](const std::string& v, Object& o) { return ToParam(v, o.record.param1); }},
    {"param2", [](const std::string& v, Object& o) { return ToParam(v, o.record.param2); }},
    {"scale", [](const std::string& v, Object& o) { return ToFloat(v, o.record.scale); }},
    {"rotation", [](const std::string& v, Object& o) { return ToFloat(v, o.record.rotation); }},
    {"blend", [](const std::string& v, Object& o) { return ToInt(v, o.record.blend); }},
    {"anchor", [](const std::string& v, Object& o) { return ToInt(v, o.record.anchor); }},
    {"flip", [](const std::string& v, Object& o) { return ToFlip(v, o.record); }},
    {"colour", [](const std::string& v, Object& o) { return ToFloats(v, 4, o.record.colour); }},
    {"parallax", [](const std::string& v, Object& o) { return ToPoint(v, o.record.parallax_factor); }},
    {"origin", [](const std::string& v, Object& o) { return ToPoint(v, o.record.parallax_origin); }},
    {"colliders", [](const std::string& v, Object& o) { return ToColliders(v, o.record); }},
    {"grass", [](const std::string& v, Object& o) { return ToFlag(v, o.record.grass); }},
    {"surface",
     [](const std::string& v, Object& o) {
         int32_t n = 0;
         const bool ok = ToInt(v, n) && n >= 0 && n <= INT8_MAX;
         o.record.surface = static_cast<int8_t>(n);
         return ok;
     }},
    {"no_shadow", [](const std::string& v, Object& o) { return ToFlag(v, o.record.no_shadow); }},
    {"shadow_distance", [](const std::string& v, Object& o) { return ToFloat(v, o.record.shadow_distance); }},
    {"shadow_value1", [](const std::string& v, Object& o) { return ToFloat(v, o.record.shadow_value1); }},
    {"shadow_value2", [](const std::string& v, Object& o) { return ToInt(v, o.record.shadow_value2); }},
    {"shadow_angle", [](const std::string& v, Object& o) { return ToFloat(v, o.record.shadow_angle); }},
    {"shadow_value3", [](const std::string& v, Object& o) { return ToFloat(v, o.record.shadow_value3); }},
};

// Water takes its world's tint unless its line gives a colour.
void TintWater(const std::vector<std::string>& words, const WorldScene& scene, Object& o)
{
    if (words[1] != kWaterKey)
        return;
    for (const std::string& word : words)
        if (word.rfind("colour=", 0) == 0)
            return;
    o.record.colour[0] = scene.water.r;
    o.record.colour[1] = scene.water.g;
    o.record.colour[2] = scene.water.b;
}

bool SetField(const std::string& word, Object& o, std::string& error)
{
    const size_t equals = word.find('=');
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    for (const Field& field : kFields) {
        if (name == field.name) {
            if (field.set(value, o))
                return true;
            error = "bad " + name + " '" + value + "'";
            return false;
        }
    }
    error = "unknown field '" + name + "'";
    return false;
}

// A picture drawn over a box, or a trigger filling one: both corners given,
// the far one less the picture's own size. Corners that coincide draw a lone
// stamp where a box was meant, so a source may not write one.
bool IsBox(const Object& o)
{
    const std::string& key = o.key;
    return o.record.kind == kScaledKind || o.record.kind == kRepeatKind || key.rfind("script_enabler_", 0) == 0 ||
           key == "water_ud_script";
}

// A repeated box tiles its picture from the level's origin, so an edge
// piece ("..._block_all_128_LU.tga") draws its rims where the grid puts
// them: each side it has a rim on must lie on the grid.
bool OnPieceGrid(const Object& o)
{
    const std::string& picture = o.record.picture;
    const size_t at = picture.find("_block_all_128_");
    if (o.record.kind != kRepeatKind || at == std::string::npos)
        return true;
    const Box2 box = Covered(o, kBlockSide);
    const Vector2 min = box.min, max = box.max;
    const auto onGrid = [](float v) { return std::fmod(v, kBlockSide) == 0.0f; };
    for (size_t i = at + std::strlen("_block_all_128_"); i < picture.size() && picture[i] != '.'; ++i) {
        const char side = picture[i];
        if ((side == 'U' && !onGrid(max.y)) || (side == 'D' && !onGrid(min.y)) || (side == 'L' && !onGrid(min.x)) ||
            (side == 'R' && !onGrid(max.x)))
            return false;
    }
    return true;
}

// The points and fields after an object's name, then the checks the
// level reader makes, so that a source never yields a broken file.
bool ReadObject(const std::vector<std::string>& words, Object& o, std::string& error)
{
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i].find('=') != std::string::npos) {
            if (!SetField(words[i], o, error))
                return false;
            continue;
        }
        Vector2 point;
        if (!ToPoint(words[i], point)) {
            error = "bad point '" + words[i] + "'";
            return false;
        }
        o.record.points.push_back(point);
    }
    const size_t points = o.record.points.size();
    if (points == 0 || points > static_cast<size_t>(LevelFile::kMaxPoints)) {
        error = "an object needs 1 to " + std::to_string(LevelFile::kMaxPoints) + " points";
        return false;
    }
    if (o.record.anchor < 0 || static_cast<size_t>(o.record.anchor) >= points) {
        error = "anchor past the points";
        return false;
    }
    if (o.record.z_level < LevelFile::kMinZLevel || o.record.z_level > LevelFile::kMaxZLevel) {
        error = "z out of " + std::to_string(LevelFile::kMinZLevel) + ".." + std::to_string(LevelFile::kMaxZLevel);
        return false;
    }
    if (IsBox(o) && points > 1 && o.record.points[0] == o.record.points[1]) {
        error = "a box of no size";
        return false;
    }
    if (o.record.kind == kRepeatKind && (o.record.flip_x || o.record.flip_y)) {
        error = "a repeated box is drawn unflipped: flip has no effect";
        return false;
    }
    // A spline's one edge is its curve: the ground's top, the ceiling's
    // underside. The level file names it the top edge.
    if ((o.record.kind == kSplineKind || o.record.kind == kCeilingKind) &&
        (o.record.collider_bottom || o.record.collider_left || o.record.collider_right)) {
        error = "a spline is solid only along its curve: colliders=top";
        return false;
    }
    if (!OnPieceGrid(o)) {
        error = "a repeated edge piece draws its rim on the 128 grid: its rimmed sides must lie on it";
        return false;
    }
    // A far corner before the corner is a box smaller than its picture; the
    // picture would still be drawn whole, past the box.
    if (IsBox(o) && points == 2 &&
        (o.record.points[1].x < o.record.points[0].x || o.record.points[1].y < o.record.points[0].y)) {
        error = "a box smaller than its picture (the far corner less the picture lies before the corner)";
        return false;
    }
    return true;
}

bool ReadPoints(const std::vector<std::string>& words, size_t first, std::vector<Vector2>& points, std::string& error)
{
    for (size_t i = first; i < words.size(); ++i) {
        Vector2 point;
        if (!ToPoint(words[i], point)) {
            error = "bad point '" + words[i] + "'";
            return false;
        }
        points.push_back(point);
    }
    return true;
}

// One line of the source; boxed tells whether the box came before it.
bool ReadLine(const std::vector<std::string>& words, const WorldScene& scene, bool& boxed, LevelWriter& writer,
              std::string& error)
{
    const std::string& what = words[0];
    std::vector<Vector2> points;
    if (what == "box") {
        if (boxed || words.size() != 3 || !ReadPoints(words, 1, points, error)) {
            error = boxed ? "a second box" : "box needs its two corners";
            return false;
        }
        if (!(points[0].x < points[1].x && points[0].y < points[1].y)) {
            error = "box corners out of order";
            return false;
        }
        writer.SetBounds(Box2(points[1], points[0]));
        boxed = true;
        return true;
    }
    if (!boxed) {
        error = "the box comes first";
        return false;
    }
    if (what == "sky" && words.size() == 1) {
        AddSky(writer, scene);
        return true;
    }
    if (what == "ground") {
        if (!ReadPoints(words, 1, points, error))
            return false;
        if (points.size() < 2 || points.size() > static_cast<size_t>(LevelFile::kMaxPoints)) {
            error = "ground needs 2 to " + std::to_string(LevelFile::kMaxPoints) + " points";
            return false;
        }
        writer.Add(Ground(scene, points));
        return true;
    }
    if (what == "fill") {
        if (words.size() != 3 || !ReadPoints(words, 1, points, error)) {
            error = "fill needs its two corners";
            return false;
        }
        if (points[1].x - points[0].x < kBlockSide || points[1].y - points[0].y < kBlockSide) {
            error = "a fill smaller than the world's block (" + std::to_string(static_cast<int>(kBlockSide)) + ")";
            return false;
        }
        writer.Add(Fill(scene, points[0], points[1]));
        return true;
    }
    if ((what == "deco" || what == "place") && words.size() >= 2) {
        std::string name;
        if (!ScenePicture(words[1], scene, name)) {
            error = "unknown scene picture '" + words[1] + "'";
            return false;
        }
        Object o = what == "deco" ? LevelWriter::Decoration(name, 0, {}) : LevelWriter::Placed(name, name, {});
        if (!ReadObject(words, o, error))
            return false;
        if (!ScenePicture(o.record.picture, scene, o.record.picture)) {
            error = "unknown scene picture '" + o.record.picture + "'";
            return false;
        }
        TintWater(words, scene, o);
        writer.Add(o);
        if (what == "deco" && words[1] == "@post" && o.record.kind == kRepeatKind)
            AddPostTrims(writer, scene, o);
        return true;
    }
    error = "unknown line '" + what + "'";
    return false;
}

} // namespace

bool LevelSource::Words(const std::string& line, std::vector<std::string>& words, std::string& error)
{
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && c == '#') {
            break;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        error = "unclosed quote";
        return false;
    }
    if (inWord)
        words.push_back(word);
    return true;
}

bool LevelSource::Read(const std::string& levelName, const std::string& text, LevelWriter& writer, std::string& error)
{
    const WorldScene& scene = WorldScene::Of(levelName);
    std::istringstream in(text);
    std::string line;
    bool boxed = false;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> words;
        std::string why;
        if (!Words(line, words, why) || (!words.empty() && !ReadLine(words, scene, boxed, writer, why))) {
            error = levelName + " line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    if (!boxed) {
        error = levelName + " has no box";
        return false;
    }
    return true;
}
