/*
 * Encodes levels in memory with LevelWriter and reads them back through LevelFile, to check that
 * both agree on the fields, their offsets and the limits of a valid level. Sample supplies valid
 * records that differ by index, and the fixture's Open stores the bytes as forest01.bin and reads
 * the header. After that a test has to take a key and then a record for each object, in file
 * order, because each read moves the file on. The death tests spoil one value at a time and match
 * the message the reader exits with.
 */
#include "tools/LevelWriter.h"
#include "tools/LevelAssets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <set>

#include <tinyxml.h>

#include "app/files/File.h"
#include "support/AssetFolderTest.h"
#include "game/GameFactory.h"
#include "world/LevelFile.h"

namespace {

// Makes a valid record whose values depend on i, so that neighbouring records differ and a mix-up
// between them shows. The tests call it with 0 to 3.
LevelFile::Record Sample(int i)
{
    LevelFile::Record r;
    r.picture = "ground" + std::to_string(i) + ".tga";
    r.parallax_factor = Vector2(0.25f * i, 0.5f);
    r.parallax_origin = Vector2(10.0f, -20.0f * i);
    r.colour[0] = 0.1f * i;
    r.scale = 1.5f;
    r.rotation = 30.0f * i;
    r.blend = i % 3;
    // Starts at -16, the lowest z-level used here that is read without an error; the death test
    // below has -17 refused.
    r.z_level = -16 + i;
    r.kind = i % 9;
    r.flip_x = i % 2 == 1;
    r.flip_y = true;
    // Gives i + 1 points, so there is at least one: i = 2 makes (0, -2), (100, 5) and (200, 12).
    for (int k = 0; k <= i; ++k)
        r.points.push_back(Vector2(100.0f * k, 7.0f * k - i));
    // The index of the last point, the highest anchor that is still valid.
    r.anchor = i;
    r.tag = "[Inv][Down]";
    r.tag2 = "[Camera]";
    r.param1[0] = static_cast<unsigned char>(i + 1);
    // Sets the last of the eight bytes, to a value above 127, so a copy that is cut short or
    // changes high bytes is noticed.
    r.param2[7] = 0xfe;
    r.no_shadow = i == 2;
    r.shadow_distance = 12.5f;
    r.shadow_value2 = -i;
    r.collider_top = true;
    // True in record 1 only, while collider_top is true in all of them: reading one flag from the
    // other's byte would fail in the other records.
    r.collider_right = i == 1;
    r.grass = true;
    // Negative from i = 1 on, so the single byte has to be read back as signed.
    r.surface = static_cast<int8_t>(-i);
    return r;
}

class LevelWriterTest : public AssetFolderTest {
protected:
    // Writes the level and reads its header back.
    LevelFile::Header Open(const std::vector<unsigned char>& bytes, File& file)
    {
        Write("forest01.bin", std::string(bytes.begin(), bytes.end()));
        // The file belongs to the caller and stays open behind the header, ready for the first
        // ReadKey.
        file.Open("forest01.bin");
        return LevelFile::ReadHeader(file, "forest01.bin");
    }

    // Puts the given record second, behind a valid one, so the error has to say "record 2": the
    // reader counts records from 1 and must get through the first without exiting.
    void ReadOne(const LevelFile::Record& record)
    {
        LevelWriter writer(Box2(Vector2(1000, 1000), Vector2(0, 0)));
        writer.Add({"a.tga", true, Sample(0)});
        writer.Add({"b.tga", true, record});
        File file;
        Open(writer.Encode(), file);
        for (int i = 0; i < 2; ++i) {
            LevelFile::ReadKey(file);
            LevelFile::ReadRecord(file);
        }
    }
};

TEST_F(LevelWriterTest, EveryFieldRoundTripsThroughTheReader)
{
    // The first corner is the maximum and the second the minimum, the order in which the header
    // stores them too.
    const Box2 bounds(Vector2(4000, 1200), Vector2(-50, -300));
    LevelWriter writer(bounds);
    const int n = 4;
    for (int i = 0; i < n; ++i)
        writer.Add({"key" + std::to_string(i) + ".tga", i % 2 == 0, Sample(i)});
    const std::vector<unsigned char> bytes = writer.Encode();
    // 28 bytes of header, then 988 for each object: a key of 64 and a record of 924. Four objects
    // make 3980 bytes.
    ASSERT_EQ(bytes.size(), 28u + n * 988u);

    File file;
    const LevelFile::Header header = Open(bytes, file);
    EXPECT_EQ(header.bounds.max, bounds.max);
    EXPECT_EQ(header.bounds.min, bounds.min);
    // Ends the test on a wrong count, since the loop below relies on n objects being there to
    // read.
    ASSERT_EQ(header.object_count, n);
    for (int i = 0; i < n; ++i) {
        const LevelFile::Key key = LevelFile::ReadKey(file);
        EXPECT_EQ(key.key, "key" + std::to_string(i) + ".tga");
        EXPECT_EQ(key.plain_decoration, i % 2 == 0);
        const LevelFile::Record got = LevelFile::ReadRecord(file);
        const LevelFile::Record want = Sample(i);
        EXPECT_EQ(got.picture, want.picture);
        EXPECT_EQ(got.parallax_factor, want.parallax_factor);
        EXPECT_EQ(got.parallax_origin, want.parallax_origin);
        // Compares the bits of all the channels, without a tolerance: the floats must pass through
        // the file unchanged.
        EXPECT_EQ(std::memcmp(got.colour, want.colour, sizeof got.colour), 0);
        EXPECT_EQ(got.scale, want.scale);
        EXPECT_EQ(got.rotation, want.rotation);
        EXPECT_EQ(got.blend, want.blend);
        EXPECT_EQ(got.z_level, want.z_level);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.flip_x, want.flip_x);
        EXPECT_EQ(got.flip_y, want.flip_y);
        EXPECT_EQ(got.anchor, want.anchor);
        EXPECT_EQ(got.points, want.points);
        EXPECT_EQ(got.tag, want.tag);
        EXPECT_EQ(got.tag2, want.tag2);
        EXPECT_EQ(std::memcmp(got.param1, want.param1, 8), 0);
        EXPECT_EQ(std::memcmp(got.param2, want.param2, 8), 0);
        EXPECT_EQ(got.no_shadow, want.no_shadow);
        EXPECT_EQ(got.shadow_distance, want.shadow_distance);
        EXPECT_EQ(got.shadow_value2, want.shadow_value2);
        EXPECT_EQ(got.collider_top, want.collider_top);
        EXPECT_EQ(got.collider_right, want.collider_right);
        EXPECT_EQ(got.collider_bottom, want.collider_bottom);
        EXPECT_EQ(got.grass, want.grass);
        EXPECT_EQ(got.surface, want.surface);
    }
}

// The layout as the level files have it, in literal offsets: the header at
// 0, the key at 28, the record at 92.
TEST_F(LevelWriterTest, EveryFieldSitsAtItsOffsetInTheFile)
{
    // The round trip would still pass if writer and reader shared the same wrong layout; comparing
    // raw bytes with fixed offsets catches that. Values are mostly distinct, so that two swapped
    // fields show.
    LevelFile::Record r;
    r.picture = "rock.tga";
    r.parallax_factor = Vector2(0.25f, 0.5f);
    r.parallax_origin = Vector2(10.0f, -20.0f);
    r.colour[0] = 0.1f;
    r.colour[1] = 0.2f;
    r.colour[2] = 0.3f;
    r.colour[3] = 0.4f;
    r.scale = 1.5f;
    r.rotation = 30.0f;
    r.blend = 2;
    r.z_level = -7;
    r.kind = 5;
    r.flip_x = true;
    r.flip_y = true;
    r.points = {Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)};
    r.anchor = 1;
    r.tag = "[Inv]";
    r.tag2 = "[Camera]";
    // Each byte has its own value, so a shift by even one place shows: param2[3] is 0x23 and
    // belongs at byte 787 of the record.
    for (int i = 0; i < 8; ++i) {
        r.param1[i] = static_cast<unsigned char>(0x10 + i);
        r.param2[i] = static_cast<unsigned char>(0x20 + i);
    }
    r.no_shadow = true;
    r.shadow_distance = 12.5f;
    r.shadow_value1 = 0.75f;
    r.shadow_value2 = -3;
    r.shadow_angle = 45.0f;
    r.shadow_value3 = 2.0f;
    r.collider_top = r.collider_bottom = r.collider_left = r.collider_right = true;
    r.grass = true;
    r.surface = -2;
    LevelWriter writer(Box2(Vector2(4000, 1200), Vector2(-50, -300)));
    writer.Add({"rock_key.tga", true, r});
    const std::vector<unsigned char> bytes = writer.Encode();
    ASSERT_EQ(bytes.size(), 28u + 64u + 924u);

    using Bytes = std::vector<unsigned char>;
    const auto f32 = [](float v) {
        Bytes b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    // Spells out the lowest byte first, whatever the machine's own order: -7 becomes f9 ff ff ff.
    // The cast to unsigned keeps the shifts free of the sign.
    const auto i32 = [](int32_t v) {
        Bytes b(4);
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
        return b;
    };
    // Includes the closing NUL, so a case checks that the text ends where it should: "rock.tga"
    // compares 9 bytes. What follows in the field is not compared.
    const auto text = [](const std::string& s) {
        Bytes b(s.begin(), s.end());
        b.push_back(0);
        return b;
    };
    // Offsets count from the start of the file, not of the record; field is only the name shown on
    // a failure.
    struct Case {
        const char* field;
        size_t offset;
        Bytes bytes;
    };
    const size_t rec = 92;
    // The offsets follow from the field sizes. The key's 64 bytes end in the flag, at 28 + 63.
    // Points take 8 bytes each from 136 on, and room for 64 of them ends at 136 + 512 = 648, where
    // the tag begins. Both tags have 64 bytes, which leads to 712 and 776.
    const Case cases[] = {
        {"bounds max x", 0, f32(4000)},
        {"bounds max y", 4, f32(1200)},
        {"bounds min x", 8, f32(-50)},
        {"bounds min y", 12, f32(-300)},
        {"object count", 24, i32(1)},
        {"key", 28, text("rock_key.tga")},
        {"plain-decoration flag", 28 + 63, {1}},
        {"picture", rec + 0, text("rock.tga")},
        {"parallax factor", rec + 72, f32(0.25f)},
        {"parallax factor y", rec + 76, f32(0.5f)},
        {"parallax origin", rec + 80, f32(10.0f)},
        {"parallax origin y", rec + 84, f32(-20.0f)},
        {"red", rec + 88, f32(0.1f)},
        {"green", rec + 92, f32(0.2f)},
        {"blue", rec + 96, f32(0.3f)},
        {"alpha", rec + 100, f32(0.4f)},
        {"scale", rec + 104, f32(1.5f)},
        {"rotation", rec + 108, f32(30.0f)},
        {"blend", rec + 112, i32(2)},
        {"z-level", rec + 116, i32(-7)},
        {"kind", rec + 120, i32(5)},
        {"flip x", rec + 124, {1}},
        {"flip y", rec + 125, {1}},
        {"anchor", rec + 128, i32(1)},
        {"point count", rec + 132, i32(2)},
        {"first point", rec + 136, f32(1.0f)},
        {"first point y", rec + 140, f32(2.0f)},
        {"second point", rec + 144, f32(3.0f)},
        {"second point y", rec + 148, f32(4.0f)},
        {"tag", rec + 648, text("[Inv]")},
        {"second tag", rec + 712, text("[Camera]")},
        {"parameter 1", rec + 776, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}},
        {"parameter 2", rec + 784, {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27}},
        {"no-shadow flag", rec + 857, {1}},
        {"shadow distance", rec + 860, f32(12.5f)},
        {"shadow value 1", rec + 864, f32(0.75f)},
        {"shadow value 2", rec + 868, i32(-3)},
        {"shadow angle", rec + 872, f32(45.0f)},
        {"shadow value 3", rec + 876, f32(2.0f)},
        {"colliders top, bottom, left, right", rec + 880, {1, 1, 1, 1}},
        {"grass flag", rec + 884, {1}},
        {"surface", rec + 885, {0xfe}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Has to come before the comparison, whose iterators would otherwise run past the end of
        // the vector.
        ASSERT_LE(c.offset + c.bytes.size(), bytes.size());
        EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(c.offset),
                        bytes.begin() + static_cast<std::ptrdiff_t>(c.offset + c.bytes.size())),
                  c.bytes);
    }
}

// The smallest valid level: the reader accepts an object count of zero and a file that ends right
// after its 28 header bytes.
TEST_F(LevelWriterTest, AHeaderAloneIsALevelWithoutObjects)
{
    File file;
    const LevelFile::Header header = Open(LevelWriter(Box2(Vector2(10, 10), Vector2(0, 0))).Encode(), file);
    EXPECT_EQ(header.object_count, 0);
    EXPECT_EQ(file.GetLength(), 28);
}

TEST_F(LevelWriterTest, TextsFillingTheirFieldStopAtTheFieldEnd)
{
    LevelFile::Record r = Sample(0);
    r.tag = std::string(80, 't');
    LevelWriter writer(Box2(Vector2(10, 10), Vector2(0, 0)));
    // The key is longer than its field on purpose. Only 63 letters survive, because the 64th byte
    // holds the plain-decoration flag.
    writer.Add({std::string(70, 'k'), false, r});
    std::vector<unsigned char> bytes = writer.Encode();
    // Fill the tag field to its last byte, leaving no NUL inside it.
    bytes[28 + 64 + 648 + 63] = 't';
    File file;
    Open(bytes, file);
    EXPECT_EQ(LevelFile::ReadKey(file).key, std::string(63, 'k'));
    // The second tag follows directly, so a reader that looked for a NUL beyond the field would
    // return the letters with "[Camera]" attached.
    EXPECT_EQ(LevelFile::ReadRecord(file).tag, std::string(64, 't'));
}

TEST_F(LevelWriterTest, TheSampleLevelsPassTheReader)
{
    const std::string registry = LevelAssets::Registry();
    // The pack's splines of more than two points and its tagged records go
    // through the reader too; an arena may have neither, as every line drawn
    // as ground there is ground.
    bool spline = false, tagged = false;
    for (const std::string& name : LevelAssets::LevelNames()) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> bytes;
        std::string error;
        ASSERT_TRUE(LevelAssets::Level(name, bytes, error)) << error;
        File file;
        // Each level goes through the same file name, so an error from the reader says
        // forest01.bin; the trace above tells which level it was.
        const LevelFile::Header header = Open(bytes, file);
        ASSERT_GT(header.object_count, 0);
        for (int k = 0; k < header.object_count; ++k) {
            const LevelFile::Key key = LevelFile::ReadKey(file);
            // Objects the factory builds name a key of the pack's registry.
            if (!key.plain_decoration) {
                // The quotes around the key make it match a whole attribute: "rock.tga" is not
                // found inside File="bigrock.tga".
                EXPECT_NE(registry.find("File=\"" + key.key + "\""), std::string::npos) << key.key;
            }
            // Read for plain decorations as well, since the next key starts only behind this
            // record.
            const LevelFile::Record r = LevelFile::ReadRecord(file);
            spline |= r.kind == 1 && r.points.size() > 2;
            tagged |= !r.tag.empty();
        }
        EXPECT_FALSE(file.Eof());
    }
    // Checked after the loop, because one level with a spline and one with a tag are enough for
    // the whole pack.
    EXPECT_TRUE(spline);
    EXPECT_TRUE(tagged);
}

// Each class the factory builds stands in at least one sample level, so the
// pack shows every object at work somewhere.
TEST_F(LevelWriterTest, EveryClassOfTheFactoryIsPlacedInASampleLevel)
{
    TiXmlDocument registry;
    registry.Parse(LevelAssets::Registry().c_str());
    // Several keys may lead to the same class, so the classes found are gathered in a set and one
    // placed key is enough for each.
    std::map<std::string, std::string> classOfKey;
    // Every Object element needs both attributes: TinyXML answers null for a missing one, and a
    // std::string cannot be made from null.
    for (const TiXmlElement* e = registry.RootElement()->FirstChildElement("Object"); e;
         e = e->NextSiblingElement("Object"))
        classOfKey[e->Attribute("File")] = e->Attribute("ClassName");
    std::set<std::string> placed;
    for (const std::string& name : LevelAssets::LevelNames()) {
        std::vector<unsigned char> bytes;
        std::string error;
        ASSERT_TRUE(LevelAssets::Level(name, bytes, error)) << error;
        File file;
        const LevelFile::Header header = Open(bytes, file);
        for (int k = 0; k < header.object_count; ++k) {
            const LevelFile::Key key = LevelFile::ReadKey(file);
            // Nothing in the record matters here, but the file has to move past it to reach the
            // next key.
            LevelFile::SkipRecord(file);
            // A plain decoration does not count, even if its key is registered. Asking count first
            // keeps the lookup from adding an empty class for an unknown key.
            if (!key.plain_decoration && classOfKey.count(key.key))
                placed.insert(classOfKey[key.key]);
        }
    }
    for (const std::string& name : GameFactory::ClassNames())
        EXPECT_EQ(placed.count(name), 1u) << name << " is placed in no sample level";
}

using LevelWriterDeathTest = LevelWriterTest;

// Each case breaks one rule of an otherwise valid record. GoogleTest runs suites whose names end
// in DeathTest before the others.
TEST_F(LevelWriterDeathTest, ABrokenRecordIsFatalAndNamed)
{
    // The message is a regular expression that need only match part of the output, so it may stop
    // early, and the plus in 1e+06 has to be escaped. Points are numbered from 0 but records from
    // 1: the last of the two points is "point 1" of "record 2".
    const struct {
        const char* what;
        void (*spoil)(LevelFile::Record&);
        const char* message;
    } cases[] = {
        {"no points", [](LevelFile::Record& r) { r.points.clear(); r.anchor = 0; }, "record 2: point count"},
        {"65 points", [](LevelFile::Record& r) { r.points.resize(65); }, "record 2: point count"},
        {"anchor past the points", [](LevelFile::Record& r) { r.anchor = static_cast<int>(r.points.size()); },
         "record 2: anchor index"},
        {"negative anchor", [](LevelFile::Record& r) { r.anchor = -1; }, "record 2: anchor index"},
        {"z-level 17", [](LevelFile::Record& r) { r.z_level = 17; }, "record 2: z-level"},
        {"z-level -17", [](LevelFile::Record& r) { r.z_level = -17; }, "record 2: z-level"},
        {"a point not a number",
         [](LevelFile::Record& r) { r.points.back().y = std::numeric_limits<float>::quiet_NaN(); },
         "record 2: point 1 y is nan, not a finite number within -1e\\+06..1e\\+06"},
        {"an infinite point", [](LevelFile::Record& r) { r.points[0].x = -std::numeric_limits<float>::infinity(); },
         "record 2: point 0 x is -inf"},
        {"a point 3e9 away", [](LevelFile::Record& r) { r.points[0].x += 3e9f; }, "record 2: point 0 x is 3e\\+09"},
        {"a huge scale", [](LevelFile::Record& r) { r.scale = 1e30f; },
         "record 2: scale is 1e\\+30, not a finite number within -1000..1000"},
        {"a rotation not a number", [](LevelFile::Record& r) { r.rotation = std::numeric_limits<float>::quiet_NaN(); },
         "record 2: rotation is nan"},
        {"a far parallax origin", [](LevelFile::Record& r) { r.parallax_origin.y = -2e6f; },
         "record 2: parallax origin y is -2e\\+06"},
        {"a huge parallax factor", [](LevelFile::Record& r) { r.parallax_factor.x = 1e9f; },
         "record 2: parallax factor x"},
        {"a colour not a number", [](LevelFile::Record& r) { r.colour[3] = std::numeric_limits<float>::quiet_NaN(); },
         "record 2: colour a is nan"},
        {"a huge shadow distance", [](LevelFile::Record& r) { r.shadow_distance = 1e20f; },
         "record 2: shadow distance"},
        {"an infinite shadow angle",
         [](LevelFile::Record& r) { r.shadow_angle = std::numeric_limits<float>::infinity(); },
         "record 2: shadow angle is inf"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so that one case's damage does not reach the next.
        // Sample(1) has two points and anchor 1, which makes an anchor of 2 the first one out of
        // range.
        LevelFile::Record r = Sample(1);
        c.spoil(r);
        // The reader ends the process with code 1, so the statement runs in a child process and
        // the loop goes on.
        EXPECT_EXIT(ReadOne(r), ::testing::ExitedWithCode(1),
                    std::string("forest01.bin, ") + c.message)
            << c.what;
    }
}

TEST_F(LevelWriterDeathTest, AShortFileOrBrokenBoundsAreFatal)
{
    LevelWriter writer(Box2(Vector2(1000, 1000), Vector2(0, 0)));
    writer.Add({"a.tga", true, Sample(0)});
    writer.Add({"b.tga", true, Sample(1)});
    std::vector<unsigned char> shortFile = writer.Encode();
    shortFile.pop_back();
    // Two objects make 28 + 2 * 988 = 2004 bytes, and one is taken off. Open reads no more than
    // the header, so the length is checked before any object is read.
    EXPECT_EXIT({ File f; Open(shortFile, f); }, ::testing::ExitedWithCode(1), "forest01.bin: file is 2003 bytes");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In turn: not a number, infinite, finite but far too large, and a maximum below its minimum.
    // No objects are added, so the bounds are all the reader can object to.
    const Box2 bad[] = {
        Box2(Vector2(nan, 1000), Vector2(0, 0)),
        Box2(Vector2(std::numeric_limits<float>::infinity(), 1000), Vector2(0, 0)),
        Box2(Vector2(1e30f, 1000), Vector2(0, 0)),
        Box2(Vector2(0, 0), Vector2(1000, 1000)),
    };
    for (const Box2& bounds : bad)
        EXPECT_EXIT({ File f; Open(LevelWriter(bounds).Encode(), f); }, ::testing::ExitedWithCode(1),
                    "forest01.bin: level bounds are broken");
}

}  // namespace
