/*
 * Checks how an effect record is read from its file, written back, and refused when it is broken.
 * The tests build the bytes by hand with PutWord and PutFloat, or through ToBytes, store them as
 * an asset and call Read. Read has three outcomes: true with the record filled in, false for a
 * missing file, and an exit of the whole program with a message for a damaged one.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "effects/EffectsFixture.h"

namespace {

using ParticleSystemInfoTest = EffectsTest;
using ParticleSystemInfoDeathTest = EffectsTest;

// Shifting the word keeps the byte order the same on any host: 0x00000102 is stored as 02 01 00
// 00. The caller must leave four bytes from offset on, as the index is not checked.
void PutWord(std::vector<unsigned char>& bytes, size_t offset, uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(word >> (8 * i));
}

void PutFloat(std::vector<unsigned char>& bytes, size_t offset, float value)
{
    uint32_t word = 0;
    // Copying the bits keeps NaN and infinity intact, which the broken-record cases rely on; a
    // numeric conversion would not.
    std::memcpy(&word, &value, 4);
    PutWord(bytes, offset, word);
}

TEST_F(ParticleSystemInfoTest, EachFieldIsReadLittleEndianAtItsOffset)
{
    // A distinct value at every offset of the record, then a tail that is ignored.
    std::vector<unsigned char> bytes(ParticleSystemInfo::kRecordSize + 7, 0xEE);
    PutWord(bytes, 0, 4);
    // 0x102 is 258, and its two low bytes differ, so reading them in the wrong order would give
    // another number.
    PutWord(bytes, 4, 0x00000102);
    // Each float is a quarter of its offset, from 2 at byte 8 to 31 at byte 124. These are exact
    // in a float, so the checks below can compare for equality.
    for (size_t offset = 8; offset < 128; offset += 4)
        PutFloat(bytes, offset, static_cast<float>(offset) / 4.0f);
    AddAsset("fontan.psx", bytes);

    ParticleSystemInfo info;
    ASSERT_TRUE(ParticleSystemInfo::Read("fontan.psx", info));
    struct Field {
        const char* name;
        float value;
        size_t offset;
    };
    const Field fields[] = {
        {"duration", info.duration, 8},       {"life min", info.life_min, 12},
        {"life max", info.life_max, 16},      {"direction", info.direction, 20},
        {"spread", info.spread, 24},          {"speed min", info.speed_min, 32},
        {"speed max", info.speed_max, 36},    {"gravity min", info.gravity_min, 40},
        {"gravity max", info.gravity_max, 44}, {"radial min", info.radial_min, 48},
        {"radial max", info.radial_max, 52},  {"size start", info.size_start, 64},
        {"size end", info.size_end, 68},      {"size random", info.size_random, 72},
        {"spin start", info.spin_start, 76},  {"spin end", info.spin_end, 80},
        {"spin random", info.spin_random, 84}, {"red A", info.color_a[0], 88},
        {"alpha A", info.color_a[3], 100},    {"red B", info.color_b[0], 104},
        {"alpha B", info.color_b[3], 116},    {"colour random", info.color_random, 120},
        {"alpha random", info.alpha_random, 124},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.value, static_cast<float>(f.offset) / 4.0f) << f.name;
    EXPECT_EQ(info.kind, 4);
    EXPECT_EQ(info.rate, 258);

    // The writer gives back the record's bytes.
    std::vector<unsigned char> again(ParticleSystemInfo::kRecordSize);
    info.ToBytes(again.data());
    // This also covers words the table above does not name, such as those at 28, 56 and 60: they
    // must survive reading and writing unchanged. The seven tail bytes are left out of the
    // comparison.
    EXPECT_EQ(again, std::vector<unsigned char>(bytes.begin(), bytes.begin() + ParticleSystemInfo::kRecordSize));
}

TEST_F(ParticleSystemInfoTest, AMissingFileIsNoEffect)
{
    ParticleSystemInfo info;
    // A marker value: a failed read must leave the caller's record as it was, not cleared.
    info.rate = 5;
    EXPECT_FALSE(ParticleSystemInfo::Read("fontan.psx", info));
    EXPECT_EQ(info.rate, 5);
}

TEST_F(ParticleSystemInfoTest, TheRateMayRunFromZeroToItsLimit)
{
    // Both ends belong to the range: an effect with rate 0 is valid and simply spawns nothing.
    for (int32_t rate : {0, 1, ParticleSystemInfo::kMaxRate}) {
        WriteEffect("fontan.psx", Steady(rate, 1.0f));
        ParticleSystemInfo info;
        ASSERT_TRUE(ParticleSystemInfo::Read("fontan.psx", info));
        EXPECT_EQ(info.rate, rate);
    }
}

// EXPECT_EXIT runs the read in a child process, so the exit does not end the test run, and matches
// the message against what the child wrote to stderr.
TEST_F(ParticleSystemInfoDeathTest, ABrokenRecordIsFatalAndNamesTheFile)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* message;
    };
    std::vector<unsigned char> record(ParticleSystemInfo::kRecordSize);
    Steady(10, 1.0f).ToBytes(record.data());
    // Each call changes a fresh copy of the valid record, so a case holds exactly one fault and
    // its message can only come from that.
    auto with = [&record](size_t offset, uint32_t word) {
        std::vector<unsigned char> b = record;
        PutWord(b, offset, word);
        return b;
    };
    auto withFloat = [&record](size_t offset, float value) {
        std::vector<unsigned char> b = record;
        PutFloat(b, offset, value);
        return b;
    };
    // The cases sit on the edges: 127 bytes is one short of a record, 0xFFFFFFFF reads as -1
    // because the rate is signed, and byte 124 is the last word, so the check for finite numbers
    // must run to the end.
    const Case cases[] = {
        {"empty", {}, "fontan.psx is 0 bytes, shorter than its 128-byte record"},
        {"short", std::vector<unsigned char>(record.begin(), record.begin() + 127),
         "fontan.psx is 127 bytes, shorter than its 128-byte record"},
        {"huge rate", with(4, 0x7FFFFFFF), "fontan.psx: rate 2147483647 is outside 0..20000"},
        {"negative rate", with(4, 0xFFFFFFFF), "fontan.psx: rate -1 is outside 0..20000"},
        {"NaN life", withFloat(16, std::nanf("")), "fontan.psx: the value at byte 16 is not a finite number"},
        {"infinite size", withFloat(64, std::numeric_limits<float>::infinity()),
         "fontan.psx: the value at byte 64 is not a finite number"},
        {"NaN alpha random", withFloat(124, std::nanf("")),
         "fontan.psx: the value at byte 124 is not a finite number"},
    };
    for (const Case& c : cases) {
        AddAsset("fontan.psx", c.bytes);
        ParticleSystemInfo info;
        EXPECT_EXIT(ParticleSystemInfo::Read("fontan.psx", info), ::testing::ExitedWithCode(1), c.message)
            << c.what;
    }
}

TEST_F(ParticleSystemInfoDeathTest, ThePlayerStopsOnABrokenBuiltInEffect)
{
    AddAsset("heart.psx", std::vector<unsigned char>(100));
    // The exit comes while the level starts, before anything plays the effect, because the player
    // reads its built-in effects there.
    EXPECT_EXIT(StartLevel(), ::testing::ExitedWithCode(1), "heart.psx is 100 bytes");
}

} // namespace
