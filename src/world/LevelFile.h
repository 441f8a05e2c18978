#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"

class File;

// A level file: a 28-byte header, then per object a 64-byte key and a
// 924-byte record. Little-endian, no magic, read strictly in sequence.
namespace LevelFile {

constexpr int kHeaderSize = 28;
constexpr int kKeySize = 64;
constexpr int kRecordSize = 924;
constexpr int kMaxPoints = 64;
constexpr int kMinZLevel = -16;
constexpr int kMaxZLevel = 16;
// Bounds beyond this are taken for a broken file.
constexpr float kMaxBound = 1.0e7f;
// The world's range for a record's numbers: coordinates well inside what
// the colliders' cell keys and single-precision physics hold, a picture
// scale that keeps a scaled picture inside that range, and turns and
// factors far beyond any level's own.
constexpr float kMaxCoordinate = 1.0e6f;
constexpr float kMaxScale = 1000.0f;
constexpr float kMaxAngle = 1.0e4f;
constexpr float kMaxFactor = 100.0f;

struct Header {
    Box2 bounds;
    int32_t object_count = 0;
};

struct Key {
    std::string key;
    bool plain_decoration = false;
};

struct Record {
    std::string picture;
    Vector2 parallax_factor;
    Vector2 parallax_origin;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    float rotation = 0.0f;
    int32_t blend = 0;
    int32_t z_level = 0;
    int32_t kind = 0;
    bool flip_x = false;
    bool flip_y = false;
    int32_t anchor = 0;
    std::vector<Vector2> points;
    std::string tag;
    std::string tag2;
    unsigned char param1[8] = {};
    unsigned char param2[8] = {};
    bool no_shadow = false;
    float shadow_distance = 10.0f;
    float shadow_value1 = 0.5f;
    int32_t shadow_value2 = 0;
    float shadow_angle = 0.0f;
    float shadow_value3 = 1.0f;
    bool collider_top = false;
    bool collider_bottom = false;
    bool collider_left = false;
    bool collider_right = false;
    bool grass = false;
    int8_t surface = 0;
};

// Reads the header of the named level and checks the file holds all its
// records and sane bounds; a broken file is fatal. Restarts the record count
// that error messages name.
Header ReadHeader(File& file, const std::string& levelName);
Key ReadKey(File& file);
// Reads and checks the next record: its counts and indices, and every
// number the world computes with as finite and inside the world's range; a
// broken one is fatal, naming the level, the record and the field.
Record ReadRecord(File& file);
// Moves past one record unread.
void SkipRecord(File& file);
// The level being read and the number of the record read last, which the
// errors of the records' parameters name.
const std::string& CurrentLevel();
int CurrentRecord();

// Field offsets inside a record, shared with the level writer.
namespace Offset {
constexpr int kPicture = 0, kParallaxFactor = 72, kParallaxOrigin = 80, kColour = 88, kScale = 104,
              kRotation = 108, kBlend = 112, kZLevel = 116, kKind = 120, kFlipX = 124, kFlipY = 125,
              kAnchor = 128, kPointCount = 132, kPoints = 136, kTag = 648, kTag2 = 712, kParam1 = 776,
              kParam2 = 784, kNoShadow = 857, kShadowDistance = 860, kShadowValue1 = 864,
              kShadowValue2 = 868, kShadowAngle = 872, kShadowValue3 = 876, kColliders = 880, kGrass = 884,
              kSurface = 885;
constexpr int kTextSize = 64;
}  // namespace Offset

}  // namespace LevelFile
