// Level records with their numbers changed, loaded into a world over the
// sample pack: one record of every registry class the pack's levels place,
// read once, then per input a list of changes to the records' numbers (the
// class parameters, the points and their counts, the picture's fields); the
// hero and the records changed make a small world, built by its classes, run
// and drawn for a frame.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "world/LevelFile.h"

namespace {

// The four-byte fields of a record an input may change.
std::vector<int> NumberFields()
{
    using namespace LevelFile::Offset;
    std::vector<int> fields = {kParam1,   kParam1 + 4, kParam2, kParam2 + 4,     kScale,          kRotation,
                               kZLevel,   kKind,       kAnchor, kPointCount,     kParallaxFactor, kParallaxOrigin,
                               kColour,   kBlend,      kShadowDistance, kShadowAngle};
    for (int i = 0; i < 16; ++i)
        fields.push_back(kPoints + 4 * i);
    return fields;
}

// The pack's records, read once, and the hero's among them.
struct Base {
    std::vector<FuzzWorld::Record> records;
    size_t hero = 0;
};

Base& TheBase()
{
    static Base base;
    return base;
}

// At most this many records besides the hero in one world: a small world
// loads in a few milliseconds, and a fault of one class shows in it alone.
constexpr size_t kMaxRecords = 6;

// Room around the records' points for the hero's first steps; a level
// smaller than the view is shown from its top corner.
constexpr float kMargin = 512.0f;

// The bytes of a record's point i: its x, then its y.
char* PointAt(std::string& entry, int32_t i)
{
    return &entry[LevelFile::kKeySize + LevelFile::Offset::kPoints + 8 * size_t(i)];
}

int32_t PointCount(const std::string& entry)
{
    int32_t count = 0;
    std::memcpy(&count, &entry[LevelFile::kKeySize + LevelFile::Offset::kPointCount], sizeof count);
    return std::clamp(count, 0, LevelFile::kMaxPoints);
}

// Every record moved whole so that its first point stands a step right of
// the hero's: records from every level meet in one small place, in the
// hero's view, under bounds a few cells wide.
void GatherByTheHero(std::vector<FuzzWorld::Record>& records, size_t hero)
{
    float at[2];
    std::memcpy(at, PointAt(records[hero].entry, 0), sizeof at);
    for (size_t r = 0; r < records.size(); ++r) {
        std::string& entry = records[r].entry;
        const int32_t count = PointCount(entry);
        if (r == hero || count == 0)
            continue;
        float first[2];
        std::memcpy(first, PointAt(entry, 0), sizeof first);
        for (int32_t i = 0; i < count; ++i) {
            float p[2];
            std::memcpy(p, PointAt(entry, i), sizeof p);
            p[0] += at[0] + 300.0f - first[0];
            p[1] += at[1] - first[1];
            std::memcpy(PointAt(entry, i), p, sizeof p);
        }
    }
}

// The level's bounds drawn round its records' points: the grids a world
// lays over its bounds then hold a few cells, not those of the whole level
// the header came from. A point the reader will refuse keeps the header's
// bounds, so the record's error is met as it would be.
void FitBounds(std::string& level, std::vector<std::string>& entries)
{
    float low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    for (std::string& entry : entries) {
        for (int32_t i = 0; i < PointCount(entry); ++i) {
            float v[2];
            std::memcpy(v, PointAt(entry, i), sizeof v);
            for (int k = 0; k < 2; ++k) {
                if (!(std::fabs(v[k]) <= LevelFile::kMaxCoordinate))
                    return;
                low[k] = std::min(low[k], v[k]);
                high[k] = std::max(high[k], v[k]);
            }
        }
    }
    if (!(low[0] <= high[0] && low[1] <= high[1]))
        return;
    const float bounds[4] = {high[0] + kMargin, high[1] + kMargin, low[0] - kMargin, low[1] - kMargin};
    std::memcpy(&level[0], bounds, sizeof bounds);
}

// The level of an input: the hero and the records its changes touch, each
// six bytes naming a record (modulo their count), a field (modulo the
// fields) and four bytes to flip in it (zeros keep the record as the pack
// has it); under the header of the level the first touched record comes
// from, its bounds fitted to the records.
std::string LevelOf(const uint8_t* data, size_t size)
{
    static const std::vector<int> fields = NumberFields();
    const std::vector<FuzzWorld::Record>& records = TheBase().records;
    std::vector<size_t> chosen = {TheBase().hero};
    std::vector<std::string> entries = {records[chosen[0]].entry};
    for (size_t i = 0; i + 6 <= size; i += 6) {
        const size_t record = data[i] % records.size();
        const size_t slot = static_cast<size_t>(std::find(chosen.begin(), chosen.end(), record) - chosen.begin());
        if (slot == chosen.size()) {
            if (chosen.size() > kMaxRecords)
                continue;
            chosen.push_back(record);
            entries.push_back(records[record].entry);
        }
        const int field = fields[data[i + 1] % fields.size()];
        char* bytes = &entries[slot][LevelFile::kKeySize + size_t(field)];
        for (size_t b = 0; b < 4; ++b)
            bytes[b] = static_cast<char>(bytes[b] ^ data[i + 2 + b]);
    }
    std::string level = records[chosen.size() > 1 ? chosen[1] : chosen[0]].header;
    const int32_t count = static_cast<int32_t>(entries.size());
    std::memcpy(&level[LevelFile::kHeaderSize - 4], &count, sizeof count);
    for (const std::string& entry : entries)
        level += entry;
    FitBounds(level, entries);
    return level;
}

void Play(const std::string& level)
{
    FuzzInput::PutAsset("level.bin", reinterpret_cast<const uint8_t*>(level.data()), level.size());
    FuzzWorld::RunOneFrame();
}

}  // namespace

// One world of every record makes the pack's pictures resident first, so
// that an input's world allocates no lasting picture and the leak check
// need not scan after it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzWorld::PreferThePlainSchedule(argc, argv);
    FuzzWorld::Start();
    Base& base = TheBase();
    base.records = FuzzWorld::EveryKeyRecords();
    const auto hero = std::find_if(base.records.begin(), base.records.end(),
                                   [](const FuzzWorld::Record& r) { return r.hero; });
    base.hero = hero == base.records.end() ? 0 : static_cast<size_t>(hero - base.records.begin());
    GatherByTheHero(base.records, base.hero);
    Play(FuzzWorld::EveryKeyLevel(base.records));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Play(LevelOf(data, size));
    return 0;
}
