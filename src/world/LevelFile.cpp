/*
 * Decodes a level file front to back: ReadHeader once, then for each object ReadKey followed by
 * ReadRecord or SkipRecord. Each call reads a whole fixed-size block into a stack buffer and picks
 * the fields out by offset, so skipping a call or swapping two of them shifts everything read
 * afterwards. The level name and record number are shared state that error messages use, so two
 * levels cannot be read in alternation without mixing up their messages.
 */
#include "world/LevelFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/files/File.h"
#include "app/log/Globals.h"

namespace LevelFile {

namespace {

// Error messages name the level and the record being read.
std::string current_level;
int current_record = 0;

// Builds the value byte by byte, so neither the host's byte order nor the pointer's alignment
// matters: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
uint32_t U32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int32_t I32(const unsigned char* p)
{
    const uint32_t u = U32(p);
    int32_t v;
    // Copies the bits, because reading them through a cast pointer would break the aliasing rules.
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// Relies on float being 32 bits wide in the file's format. Any bit pattern gets through, NaN and
// infinity included, so callers must check the result.
float F32(const unsigned char* p)
{
    const uint32_t u = U32(p);
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

Vector2 V2(const unsigned char* p)
{
    return Vector2(F32(p), F32(p + 4));
}

// Up to the first NUL, never past the field.
std::string Text(const unsigned char* p, size_t size)
{
    const void* nul = std::memchr(p, 0, size);
    // A field with no NUL yields its full size, so 64 filled bytes give a 64-character string.
    const size_t n = nul ? static_cast<size_t>(static_cast<const unsigned char*>(nul) - p) : size;
    return std::string(reinterpret_cast<const char*>(p), n);
}

// Relies on AppError not returning: coming back from a [[noreturn]] function is undefined
// behaviour.
[[noreturn]] void RecordError(const char* what, int value)
{
    AppError("Level %s, record %d: %s (%d)", current_level.c_str(), current_record, what, value);
}

// A number the world computes with: finite and within limit either way.
void CheckNumber(const char* field, float value, float limit)
{
    if (!std::isfinite(value) || std::fabs(value) > limit)
        AppError("Level %s, record %d: %s is %g, not a finite number within -%g..%g", current_level.c_str(),
                 current_record, field, static_cast<double>(value), static_cast<double>(limit),
                 static_cast<double>(limit));
}

void CheckPoints(const std::vector<Vector2>& points)
{
    char field[32];
    for (size_t i = 0; i < points.size(); ++i) {
        std::snprintf(field, sizeof field, "point %zu x", i);
        CheckNumber(field, points[i].x, kMaxCoordinate);
        std::snprintf(field, sizeof field, "point %zu y", i);
        CheckNumber(field, points[i].y, kMaxCoordinate);
    }
}

// Needs a completely filled record. Point count, anchor and z-level are not covered here;
// ReadRecord tests those itself.
void CheckNumbers(const Record& r)
{
    CheckPoints(r.points);
    CheckNumber("parallax factor x", r.parallax_factor.x, kMaxFactor);
    CheckNumber("parallax factor y", r.parallax_factor.y, kMaxFactor);
    CheckNumber("parallax origin x", r.parallax_origin.x, kMaxCoordinate);
    CheckNumber("parallax origin y", r.parallax_origin.y, kMaxCoordinate);
    static const char* const colours[] = {"colour r", "colour g", "colour b", "colour a"};
    for (int i = 0; i < 4; ++i)
        CheckNumber(colours[i], r.colour[i], kMaxFactor);
    CheckNumber("scale", r.scale, kMaxScale);
    CheckNumber("rotation", r.rotation, kMaxAngle);
    CheckNumber("shadow distance", r.shadow_distance, kMaxCoordinate);
    CheckNumber("shadow value 1", r.shadow_value1, kMaxCoordinate);
    CheckNumber("shadow angle", r.shadow_angle, kMaxAngle);
    CheckNumber("shadow value 3", r.shadow_value3, kMaxCoordinate);
}

void CheckBound(float v, const std::string& levelName)
{
    if (!std::isfinite(v) || std::fabs(v) > kMaxBound)
        AppError("Level %s: level bounds are broken (%g)", levelName.c_str(), static_cast<double>(v));
}

}  // namespace

Header ReadHeader(File& file, const std::string& levelName)
{
    current_level = levelName;
    current_record = 0;
    unsigned char bytes[kHeaderSize];
    file.Read(bytes, kHeaderSize);
    Header header;
    header.bounds = Box2(V2(bytes), V2(bytes + 8));
    // Bytes 16 to 23 lie between the bounds and the count and are read but not used.
    header.object_count = I32(bytes + 24);
    for (int i = 0; i < 4; ++i)
        CheckBound(F32(bytes + 4 * i), levelName);
    // Comparisons with NaN are false, so this test works only because CheckBound has already
    // refused such values. Equal minimum and maximum pass.
    if (header.bounds.max.x < header.bounds.min.x || header.bounds.max.y < header.bounds.min.y)
        AppError("Level %s: level bounds are broken (maximum below minimum)", levelName.c_str());
    if (header.object_count < 0)
        AppError("Level %s: object count is %d, below zero", levelName.c_str(), header.object_count);
    // Computed in 64 bits, since a large count would overflow an int. Ten objects need 28 + 10 *
    // (64 + 924) = 9908 bytes; a longer file is accepted.
    const int64_t need = kHeaderSize + int64_t{header.object_count} * (kKeySize + kRecordSize);
    if (file.GetLength() < need)
        AppError("Level %s: file is %d bytes, %d records need %lld", levelName.c_str(), file.GetLength(),
                 header.object_count, static_cast<long long>(need));
    return header;
}

Key ReadKey(File& file)
{
    unsigned char bytes[kKeySize];
    file.Read(bytes, kKeySize);
    Key key;
    // The last of the 64 bytes is the decoration flag, so the text may use only the first 63.
    key.key = Text(bytes, kKeySize - 1);
    key.plain_decoration = bytes[kKeySize - 1] != 0;
    return key;
}

Record ReadRecord(File& file)
{
    // Counted before anything is checked, so an error names the record at fault; the first record
    // is number 1.
    ++current_record;
    unsigned char b[kRecordSize];
    file.Read(b, kRecordSize);
    using namespace Offset;
    Record r;
    r.picture = Text(b + kPicture, kTextSize);
    r.parallax_factor = V2(b + kParallaxFactor);
    r.parallax_origin = V2(b + kParallaxOrigin);
    for (int i = 0; i < 4; ++i)
        r.colour[i] = F32(b + kColour + 4 * i);
    r.scale = F32(b + kScale);
    r.rotation = F32(b + kRotation);
    r.blend = I32(b + kBlend);
    r.z_level = I32(b + kZLevel);
    r.kind = I32(b + kKind);
    r.flip_x = b[kFlipX] != 0;
    r.flip_y = b[kFlipY] != 0;
    r.anchor = I32(b + kAnchor);
    // Must be checked before the points are read. The 64th point ends at 136 + 64 * 8 = 648,
    // exactly where the tag starts, so a larger count would take tag bytes for coordinates.
    const int32_t count = I32(b + kPointCount);
    if (count < 1 || count > kMaxPoints)
        RecordError("point count outside 1..64", count);
    // The anchor indexes the points, so with 4 points only 0 to 3 pass.
    if (r.anchor < 0 || r.anchor >= count)
        RecordError("anchor index outside the points", r.anchor);
    if (r.z_level < kMinZLevel || r.z_level > kMaxZLevel)
        RecordError("z-level outside -16..16", r.z_level);
    for (int i = 0; i < count; ++i)
        r.points.push_back(V2(b + kPoints + 8 * i));
    r.tag = Text(b + kTag, kTextSize);
    r.tag2 = Text(b + kTag2, kTextSize);
    // The parameters stay raw bytes; nothing here interprets or checks them.
    std::memcpy(r.param1, b + kParam1, 8);
    std::memcpy(r.param2, b + kParam2, 8);
    r.no_shadow = b[kNoShadow] != 0;
    r.shadow_distance = F32(b + kShadowDistance);
    r.shadow_value1 = F32(b + kShadowValue1);
    r.shadow_value2 = I32(b + kShadowValue2);
    r.shadow_angle = F32(b + kShadowAngle);
    r.shadow_value3 = F32(b + kShadowValue3);
    r.collider_top = b[kColliders] != 0;
    r.collider_bottom = b[kColliders + 1] != 0;
    r.collider_left = b[kColliders + 2] != 0;
    r.collider_right = b[kColliders + 3] != 0;
    r.grass = b[kGrass] != 0;
    // The byte is taken as signed, so 0xFF becomes -1.
    r.surface = static_cast<int8_t>(b[kSurface]);
    CheckNumbers(r);
    return r;
}

void SkipRecord(File& file)
{
    // A skipped record still counts, which keeps later error messages in step with positions in
    // the file.
    ++current_record;
    unsigned char bytes[kRecordSize];
    file.Read(bytes, kRecordSize);
}

const std::string& CurrentLevel()
{
    return current_level;
}

int CurrentRecord()
{
    return current_record;
}

}  // namespace LevelFile
