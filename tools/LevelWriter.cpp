/*
 * Turns the collected bounds and objects into the bytes of a level file. Encode sizes one zeroed
 * buffer for the header plus a fixed-size slot per object, then the Put helpers fill it at the
 * offsets LevelFile gives. Bytes that no helper writes stay zero, including unused point slots and
 * the tails of short texts.
 */
#include "LevelWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using namespace LevelFile::Offset;

void PutU32(unsigned char* p, uint32_t v)
{
    // Lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutI32(unsigned char* p, int32_t v)
{
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    PutU32(p, u);
}

void PutF32(unsigned char* p, float v)
{
    // Takes the bits rather than converting the value: 1.0f becomes 0x3F800000, stored as 00 00 80
    // 3F.
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    PutU32(p, u);
}

void PutV2(unsigned char* p, const Vector2& v)
{
    PutF32(p, v.x);
    PutF32(p + 4, v.y);
}

// Always leaves a terminating NUL inside the field.
void PutText(unsigned char* p, const std::string& text, size_t field)
{
    // The field's last byte is not touched, so the terminator comes from the zeroed buffer. In a
    // field of 8, a ten-letter text keeps its first seven letters.
    std::memcpy(p, text.data(), std::min(text.size(), field - 1));
}

void PutRecord(unsigned char* b, const LevelFile::Record& r)
{
    PutText(b + kPicture, r.picture, kTextSize);
    PutV2(b + kParallaxFactor, r.parallax_factor);
    PutV2(b + kParallaxOrigin, r.parallax_origin);
    for (int i = 0; i < 4; ++i)
        PutF32(b + kColour + 4 * i, r.colour[i]);
    PutF32(b + kScale, r.scale);
    PutF32(b + kRotation, r.rotation);
    PutI32(b + kBlend, r.blend);
    PutI32(b + kZLevel, r.z_level);
    PutI32(b + kKind, r.kind);
    b[kFlipX] = r.flip_x;
    b[kFlipY] = r.flip_y;
    PutI32(b + kAnchor, r.anchor);
    // The count is written as given so that broken files can be made; only
    // the points that fit are stored.
    PutI32(b + kPointCount, static_cast<int32_t>(r.points.size()));
    const size_t stored = std::min<size_t>(r.points.size(), LevelFile::kMaxPoints);
    for (size_t i = 0; i < stored; ++i)
        PutV2(b + kPoints + 8 * i, r.points[i]);
    PutText(b + kTag, r.tag, kTextSize);
    PutText(b + kTag2, r.tag2, kTextSize);
    std::memcpy(b + kParam1, r.param1, 8);
    std::memcpy(b + kParam2, r.param2, 8);
    b[kNoShadow] = r.no_shadow;
    PutF32(b + kShadowDistance, r.shadow_distance);
    PutF32(b + kShadowValue1, r.shadow_value1);
    PutI32(b + kShadowValue2, r.shadow_value2);
    PutF32(b + kShadowAngle, r.shadow_angle);
    PutF32(b + kShadowValue3, r.shadow_value3);
    b[kColliders] = r.collider_top;
    b[kColliders + 1] = r.collider_bottom;
    b[kColliders + 2] = r.collider_left;
    b[kColliders + 3] = r.collider_right;
    b[kGrass] = r.grass;
    b[kSurface] = static_cast<unsigned char>(r.surface);
}

}  // namespace

std::vector<unsigned char> LevelWriter::Encode() const
{
    constexpr size_t kObjectSize = LevelFile::kKeySize + LevelFile::kRecordSize;
    std::vector<unsigned char> bytes(LevelFile::kHeaderSize + objects_.size() * kObjectSize, 0);
    // The max corner goes before the min one; bytes 16 to 23 are skipped and stay zero.
    PutV2(bytes.data(), bounds_.max);
    PutV2(bytes.data() + 8, bounds_.min);
    PutI32(bytes.data() + 24, static_cast<int32_t>(objects_.size()));
    unsigned char* p = bytes.data() + LevelFile::kHeaderSize;
    for (const Object& object : objects_) {
        PutText(p, object.key, LevelFile::kKeySize);
        // The flag takes the last byte of the key field, which PutText leaves alone.
        p[LevelFile::kKeySize - 1] = object.plain_decoration;
        PutRecord(p + LevelFile::kKeySize, object.record);
        p += kObjectSize;
    }
    return bytes;
}

LevelWriter::Object LevelWriter::Placed(const std::string& key, const std::string& picture, std::vector<Vector2> points,
                                        int z)
{
    // Decoration fills the record, with kind 0; only the key and the flag then differ.
    Object o = Decoration(picture, 0, std::move(points), z);
    o.key = key;
    o.plain_decoration = false;
    return o;
}

LevelWriter::Object LevelWriter::Decoration(const std::string& picture, int kind, std::vector<Vector2> points, int z)
{
    Object o;
    // The picture name serves as the key too, and plain_decoration keeps its default of true.
    o.key = picture;
    o.record.picture = picture;
    o.record.kind = kind;
    o.record.points = std::move(points);
    o.record.z_level = z;
    return o;
}
