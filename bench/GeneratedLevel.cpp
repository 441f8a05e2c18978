/*
 * Writes a temporary asset folder in which one level is enlarged to a wanted number of objects.
 * The constructor reads the level, links the rest of the pack into the folder and stores what
 * Generate returns. Generate splits the fixed-size object entries into those kept once and those
 * repeated, then shifts copies of the latter along x and updates the header's count and right
 * bound. The destructor removes the folder.
 */
#include "GeneratedLevel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "world/LevelFile.h"

namespace {

constexpr size_t kObjectSize = LevelFile::kKeySize + LevelFile::kRecordSize;
constexpr int kBoundsMaxX = 0;
constexpr int kBoundsMinX = 8;
constexpr int kObjectCount = 24;
// Copies stay this far inside the coordinates a level file may hold.
constexpr float kFarthestX = 9.0e5f;

// Copies the bytes because a field may sit at any address in the buffer, where reading through a
// float pointer would be undefined. The value is taken in the machine's byte order.
float F32(const unsigned char* at)
{
    float value = 0.0f;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void PutF32(unsigned char* at, float value)
{
    std::memcpy(at, &value, sizeof value);
}

int32_t I32(const unsigned char* at)
{
    int32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

using Object = std::vector<unsigned char>;

// The length is capped one short of the key field, so a key with no terminator cannot run on into
// the record.
std::string KeyOf(const Object& object)
{
    return std::string(reinterpret_cast<const char*>(object.data()),
                       strnlen(reinterpret_cast<const char*>(object.data()), LevelFile::kKeySize - 1));
}

// The hero and the family member come once, and so do the backdrops that
// follow the camera; copies of anything else make sense side by side.
bool KeptOnce(const Object& object)
{
    static const char* const kOnce[] = {"hero.tga", "pako_soon.tga"};
    const std::string key = KeyOf(object);
    for (const char* once : kOnce)
        if (key == once)
            return true;
    const unsigned char* record = object.data() + LevelFile::kKeySize;
    // A non-zero factor on either axis is enough to mark a backdrop.
    return F32(record + LevelFile::Offset::kParallaxFactor) != 0.0f ||
           F32(record + LevelFile::Offset::kParallaxFactor + 4) != 0.0f;
}

// The object moved along x.
Object Shifted(Object object, float dx)
{
    unsigned char* record = object.data() + LevelFile::kKeySize;
    const int32_t points = I32(record + LevelFile::Offset::kPointCount);
    // The count comes from the file, so it is capped at the points a record can hold; a negative
    // one moves nothing.
    for (int32_t p = 0; p < points && p < LevelFile::kMaxPoints; ++p) {
        // A point takes 8 bytes, x first; y is left alone.
        unsigned char* x = record + LevelFile::Offset::kPoints + 8 * p;
        PutF32(x, F32(x) + dx);
    }
    return object;
}

std::vector<unsigned char> Generate(const std::vector<unsigned char>& level, size_t wanted, size_t& written)
{
    std::vector<unsigned char> header(level.begin(), level.begin() + LevelFile::kHeaderSize);
    const size_t count = size_t(I32(header.data() + kObjectCount));
    std::vector<Object> once;
    std::vector<Object> repeated;
    for (size_t i = 0; i < count; ++i) {
        const auto at = level.begin() + std::ptrdiff_t(LevelFile::kHeaderSize + i * kObjectSize);
        Object object(at, at + std::ptrdiff_t(kObjectSize));
        (KeptOnce(object) ? once : repeated).push_back(object);
    }
    // Half the width apart, each overlapping the next, closer still when
    // the copies would reach beyond the coordinates a level may hold: the
    // largest levels then stay inside the collision grid's cell limit.
    const float maxX = F32(header.data() + kBoundsMaxX);
    // The min stops the unsigned subtraction from wrapping: with 3 wanted and 5 kept once, nothing
    // is left to fill.
    const size_t left = wanted - std::min(wanted, once.size());
    // Rounded up, as the last copy may be partial: 995 objects left and 100 repeated make 1094 /
    // 100 = 10 copies.
    const size_t copiesWanted = repeated.empty() ? 1 : (left + repeated.size() - 1) / repeated.size();
    // Ten copies have nine gaps between them, hence the division by one less than the copies.
    const float room = copiesWanted > 1 ? (kFarthestX - maxX) / float(copiesWanted - 1) : kFarthestX;
    const float width = std::min((maxX - F32(header.data() + kBoundsMinX)) * 0.5f, room);
    std::vector<Object> out = once;
    // Copy 0 is shifted by nothing, so the level's own objects keep their places.
    for (size_t copy = 0; out.size() < wanted && !repeated.empty(); ++copy)
        for (size_t i = 0; i < repeated.size() && out.size() < wanted; ++i)
            out.push_back(Shifted(repeated[i], float(copy) * width));
    // With 10 copies the right bound moves by 9 widths; with none or one it stays.
    const size_t copies = repeated.empty() ? 1 : (out.size() - once.size() + repeated.size() - 1) / repeated.size();
    PutF32(header.data() + kBoundsMaxX, F32(header.data() + kBoundsMaxX) + float(copies > 1 ? copies - 1 : 0) * width);
    const int32_t total = int32_t(out.size());
    std::memcpy(header.data() + kObjectCount, &total, sizeof total);
    std::vector<unsigned char> bytes = header;
    for (const Object& object : out)
        bytes.insert(bytes.end(), object.begin(), object.end());
    written = out.size();
    return bytes;
}

} // namespace

GeneratedLevel::GeneratedLevel(const std::string& pack, const std::string& level, size_t objects)
{
    namespace fs = std::filesystem;
    // Must be a writable array: mkdtemp replaces the X's in place.
    char folder[] = "/tmp/tobb-level-XXXXXX";
    if (!mkdtemp(folder))
        return;
    std::ifstream in(fs::path(pack) / level, std::ios::binary);
    const std::vector<unsigned char> source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (source.size() < size_t(LevelFile::kHeaderSize)) {
        fs::remove_all(folder);
        return;
    }
    std::error_code error;
    // The enlarged level's own entry is skipped, since writing through a link to it would
    // overwrite the pack's file. Targets are made absolute because a relative one would be
    // resolved from the temporary folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(pack, error))
        if (entry.path().filename() != level)
            fs::create_symlink(fs::absolute(entry.path()), fs::path(folder) / entry.path().filename(), error);
    const std::vector<unsigned char> bytes = Generate(source, objects, objects_);
    std::ofstream(fs::path(folder) / level, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Set last, so that after the early returns above Root stays empty and the destructor has
    // nothing to remove.
    root_ = folder;
}

// Removing the folder deletes the links themselves, not the pack's files they point to.
GeneratedLevel::~GeneratedLevel()
{
    if (!root_.empty())
        std::filesystem::remove_all(root_);
}
