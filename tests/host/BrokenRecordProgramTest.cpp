// Levels of the sample pack with one number spoiled, a record's parameter or
// a registry attribute, entered through the program: each is one fatal line
// naming where the number stands and what it is, and a failure status.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "world/LevelFile.h"

namespace {

// Reads in binary, so that offsets into the string are offsets into the file. A file that does not
// open gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An assets folder of links to the sample pack in which the named files
// are written anew.
class SpoiledPack {
public:
    // Lists files.txt itself and every name in it, links those the test does not replace, then
    // writes the replaced ones as real files. The replaced names must get no link: opening one for
    // writing would follow it and overwrite the sample pack's own file.
    explicit SpoiledPack(const std::vector<std::pair<std::string, std::string>>& written)
    {
        std::ifstream index(std::string(TOBB_SAMPLE_ASSETS) + "/files.txt");
        std::vector<std::string> names{"files.txt"};
        // Blank lines are skipped, since an empty name joined to the folder names the folder
        // itself.
        for (std::string name; std::getline(index, name);)
            if (!name.empty())
                names.push_back(name);
        for (const std::string& name : names) {
            bool own = false;
            for (const auto& w : written)
                own = own || w.first == name;
            const std::filesystem::path link = std::filesystem::path(folder.path()) / name;
            // Made for replaced files too, because the ofstream below creates no folders.
            std::filesystem::create_directories(link.parent_path());
            if (!own)
                std::filesystem::create_symlink(std::filesystem::path(TOBB_SAMPLE_ASSETS) / name, link);
        }
        for (const auto& w : written)
            std::ofstream(folder / w.first, std::ios::binary) << w.second;
    }

    // The reference reaches into the member folder, so it lasts only as long as the pack.
    const std::string& path() const { return folder.path(); }

private:
    TempDir folder;
};

// Enters the level from the spoiled pack; a broken one ends the run.
ProgramRun Play(const SpoiledPack& pack, const std::string& level)
{
    // Each run gets its own data folder, so runs going on at once share no saves. The 200 frames
    // at 1/60 second come to about 3.3 seconds of game time.
    TempDir data;
    return RunProgram("--headless --dt 0.016666667 --frames 200 --level " + level + " --data '" + data.path() +
                      "' --assets '" + pack.path() + "'");
}

// The number (from 1) of the level's first record with the key; 0 when none.
int FindRecord(const std::string& level, const std::string& key)
{
    using namespace LevelFile;
    int32_t count = 0;
    // The object count is the header's last four bytes, and memcpy reads it whatever its
    // alignment. The level must hold at least kHeaderSize bytes.
    std::memcpy(&count, level.data() + kHeaderSize - 4, sizeof count);
    for (int i = 0; i < count; ++i) {
        // Records have one fixed stride, key first, so the third (i = 2) starts two strides after
        // the header.
        const size_t at = kHeaderSize + static_cast<size_t>(i) * (kKeySize + kRecordSize);
        // One byte more than the key is compared, its closing zero, so a longer key that merely
        // begins with this one does not match. For "script_enabler_0" that is 17 bytes. A start
        // beyond the string's end makes compare throw, which stops a count larger than the file.
        if (level.compare(at, key.size() + 1, key.c_str(), key.size() + 1) == 0)
            return i + 1;
    }
    return 0;
}

// Byte offset of a four-byte parameter in the level file; record counts from 1 as FindRecord
// returns it, so its 0 must be ruled out first. Record 3, integer slot 1 lies two strides past the
// header, then kKeySize + Offset::kParam1 + 4 further on, as the field offsets count from the end
// of the key.
size_t ParamOffset(int record, bool integer, int slot)
{
    using namespace LevelFile;
    return kHeaderSize + static_cast<size_t>(record - 1) * (kKeySize + kRecordSize) + kKeySize +
           (integer ? Offset::kParam1 : Offset::kParam2) + 4 * static_cast<size_t>(slot);
}

// Several runs at once: each program mostly waits for its start-up.
template <typename Case>
void RunAll(const std::vector<Case>& cases, const std::function<void(const Case&)>& run)
{
    constexpr size_t kAtOnce = 6;
    // Works in batches: the next six start only when the whole batch before has ended. With 8
    // cases, 0 to 5 run together, then 6 and 7.
    for (size_t from = 0; from < cases.size(); from += kAtOnce) {
        std::vector<std::future<void>> runs;
        // The index is captured by value because the loop changes it while the threads run. The
        // references stay good since no thread outlives this call.
        for (size_t i = from; i < std::min(cases.size(), from + kAtOnce); ++i)
            runs.push_back(std::async(std::launch::async, [&run, &cases, i] { run(cases[i]); }));
        // get() passes on an exception thrown in a case. Futures from std::async wait in their
        // destructors, so even then the other threads end before cases and run go away.
        for (auto& r : runs)
            r.get();
    }
}

// A parameter to spoil: integer picks the int32 values of param1, otherwise the floats of param2,
// and slot counts from 0 within them. The range is the very text expected in the program's
// message, so it must match in form as well as in value.
struct ParamCase {
    const char* className;
    const char* key;
    const char* level;
    bool integer;
    int slot;
    const char* range;
};

// Each class that reads a record parameter, each parameter it reads, in a
// level of the pack that places it.
const ParamCase kParams[] = {
    {"Press", "press1.tga", "egipth02.bin", false, 0, "-10000..10000"},
    {"Press", "press1.tga", "egipth02.bin", false, 1, "0..10000"},
    {"DropBlock", "drop_block1.tga", "egipth07.bin", true, 1, "0..1000000"},
    {"UDBlock", "moving_block_ud.tga", "egipth07.bin", true, 0, "0..10000"},
    {"UDBlock", "moving_block_ud.tga", "egipth07.bin", true, 1, "-3600..3600"},
    {"Kirpich", "kirpich.tga", "egipth07.bin", false, 0, "0..600"},
    {"Kirpich", "kirpich.tga", "egipth07.bin", false, 1, "0..600"},
    {"LavaStone", "lava_stone.tga", "hell01.bin", false, 0, "-10000..10000"},
    {"LavaStone", "lava_stone.tga", "hell01.bin", false, 1, "0..600"},
    {"BendGrass", "bend_grass.tga", "forest02.bin", true, 0, "0..1000"},
    {"BendGrass", "bend_grass.tga", "forest02.bin", false, 0, "-180..180"},
    {"BendGrass2", "bend_grass2.tga", "helowin02.bin", true, 0, "0..1000"},
    {"BendGrass2", "bend_grass2.tga", "helowin02.bin", false, 0, "-180..180"},
    {"DynamicDecorObject", "sway_bush.tga", "forest02.bin", true, 0, "0..1"},
    {"DynamicDecorObject", "sway_bush.tga", "forest02.bin", false, 0, "-1000..1000"},
    {"FontanBox", "box_fontan.tga", "pesch03.bin", true, 0, "0..3"},
    {"Barrel", "barrel.tga", "egipth05.bin", false, 0, "0..600"},
    {"AngularJumper", "angular_jumper.tga", "egipth02.bin", false, 1, "0..20000"},
    {"BokJumper", "bok_jumper.tga", "helowin07.bin", false, 0, "0..600"},
    {"BokJumper", "bok_jumper.tga", "helowin07.bin", false, 1, "0..20000"},
    {"BokJumper2", "bok_jumper2.tga", "helowin07.bin", false, 0, "0..600"},
    {"BokJumper2", "bok_jumper2.tga", "helowin07.bin", false, 1, "0..20000"},
    {"BigElevatorV", "big_elevator.tga", "helowin07.bin", false, 0, "0..10000"},
    {"PathElevator", "path_elevator.tga", "helowin07.bin", false, 0, "0..10000"},
    {"PathElevator", "path_elevator.tga", "helowin07.bin", false, 1, "0..600"},
    {"DirJumper", "dir_jumper.tga", "egipth05.bin", false, 0, "0..20000"},
    {"Matras", "matras.tga", "forest07.bin", false, 0, "0..20000"},
    {"Cep", "cep.tga", "pesch04.bin", true, 0, "0..1000"},
    {"Cep", "cep.tga", "pesch04.bin", false, 0, "-10000..10000"},
    {"BigKamen", "kamen_big.tga", "egipth05.bin", false, 0, "0..600"},
    {"SplineWater", "water_surface", "egipth02.bin", false, 0, "0..100000"},
    {"SplineWater", "water_surface", "egipth02.bin", false, 1, "-10000..10000"},
    {"WaterUDScript", "water_ud_script", "hell06.bin", true, 0, "-1000000..1000000"},
    {"WaterUDScript", "water_ud_script", "hell06.bin", true, 1, "-1000000..1000000"},
    {"WaterUDScript", "water_ud_script", "hell06.bin", false, 0, "0..600"},
    {"WaterUDScript", "water_ud_script", "hell06.bin", false, 1, "0..600"},
    {"ScriptEnabler", "script_enabler_0", "egipth03.bin", true, 0, "0..1"},
    {"ScriptEnabler", "script_enabler_0", "egipth03.bin", false, 0, "0..100"},
    {"Batman", "batman.tga", "helowin01.bin", false, 0, "-10000..10000"},
    {"Batman", "batman.tga", "helowin01.bin", false, 1, "-10000..10000"},
    {"Spider", "spider.tga", "pesch04.bin", false, 0, "0..10000"},
};

// One value for one parameter. Only whole or real is written to the level, as param->integer says;
// shown is how the program is expected to print it.
struct SpoiledParam {
    const ParamCase* param;
    float real;
    int32_t whole;
    const char* shown;
};

// One test a parameter, so that the runs spread over the test runner's jobs.
class BrokenParamProgramTest : public ::testing::TestWithParam<ParamCase> {};

// Writes each bad value over the parameter in a fresh copy of the level, runs the program on a
// pack holding that copy, and compares its status and whole error output.
TEST_P(BrokenParamProgramTest, OutsideItsClasssRangeIsOneLineNamingLevelRecordAndValue)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The first two are not finite; the other two are finite but lie outside each float range in
    // kParams, whose widest reach from -10000 up to 100000. 3.4e38 is just under the largest
    // float, so it stays finite.
    const struct {
        float value;
        const char* shown;
    } reals[] = {{nan, "nan"}, {inf, "inf"}, {3.4e38f, "3.4e+38"}, {-1e9f, "-1e+09"}};
    // Both lie outside even the widest integer range in kParams, -1000000..1000000.
    const struct {
        int32_t value;
        const char* shown;
    } wholes[] = {{-1000000000, "-1000000000"}, {std::numeric_limits<int32_t>::max(), "2147483647"}};
    std::vector<SpoiledParam> cases;
    const ParamCase& p = GetParam();
    if (p.integer)
        for (const auto& w : wholes)
            cases.push_back({&p, 0.0f, w.value, w.shown});
    else
        for (const auto& r : reals)
            cases.push_back({&p, r.value, 0, r.shown});
    // The body runs on a thread of its own. The trace is set inside it because gtest keeps traces
    // per thread, and a failed ASSERT leaves only this case while the others go on.
    RunAll<SpoiledParam>(cases, [](const SpoiledParam& c) {
        const ParamCase& p = *c.param;
        const std::string what = std::string(p.className) + (p.integer ? " param1 slot " : " param2 slot ") +
                                 std::to_string(p.slot) + " at " + c.shown;
        SCOPED_TRACE(what);
        std::string level = ReadFile(std::string(TOBB_SAMPLE_ASSETS) + "/" + p.level);
        const int record = FindRecord(level, p.key);
        ASSERT_GT(record, 0) << p.level << " places no " << p.key;
        // The assertion above guarantees a record of at least 1, without which the offset would
        // wrap below zero.
        const size_t at = ParamOffset(record, p.integer, p.slot);
        if (p.integer)
            std::memcpy(&level[at], &c.whole, 4);
        else
            std::memcpy(&level[at], &c.real, 4);
        const SpoiledPack pack({{p.level, level}});
        const ProgramRun run = Play(pack, p.level);
        EXPECT_EQ(run.status, 1);
        // For Press slot 0 at nan this ends "Press param2 slot 0 is nan, not a finite number
        // within -10000..10000". The record number is FindRecord's, counted from 1. Comparing the
        // whole of standard error means that one extra line fails the test.
        const std::string says = std::string("Level ") + p.level + ", record " + std::to_string(record) + ": " +
                                 p.className + (p.integer ? " param1 slot " : " param2 slot ") +
                                 std::to_string(p.slot) + " is " + c.shown +
                                 (p.integer ? ", not within " : ", not a finite number within ") + p.range + "\n";
        EXPECT_EQ(run.stderrText, says);
    });
}

// gtest wants names that are unique in the suite and made of letters, digits and underscores.
// Class, kind and slot together give that: Press with float slot 1 becomes PressFloat1.
std::string ParamName(const ::testing::TestParamInfo<ParamCase>& info)
{
    return std::string(info.param.className) + (info.param.integer ? "Int" : "Float") +
           std::to_string(info.param.slot);
}

INSTANTIATE_TEST_SUITE_P(EachClass, BrokenParamProgramTest, ::testing::ValuesIn(kParams), ParamName);

TEST(BrokenRecordProgramTest, ANegativeObjectCountIsOneLineNamingTheLevel)
{
    std::string level = ReadFile(std::string(TOBB_SAMPLE_ASSETS) + "/forest01.bin");
    const int32_t count = -5;
    // Overwrites the same four bytes that FindRecord reads the count from; the records behind them
    // stay as they were.
    std::memcpy(&level[LevelFile::kHeaderSize - 4], &count, sizeof count);
    const SpoiledPack pack({{"forest01.bin", level}});
    const ProgramRun run = Play(pack, "forest01.bin");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.stderrText, "Level forest01.bin: object count is -5, below zero\n");
}

// A numeric attribute of the registry entry whose File is the key, with a level that places the
// object. The range is again the message's exact text, here with a million written as 1e+06.
struct RegistryCase {
    const char* className;
    const char* key;
    const char* attribute;
    const char* level;
    const char* range;
};

// Each class that reads a registry number, in a level that places it.
const RegistryCase kRegistry[] = {
    {"Spider", "spider.tga", "XMin", "pesch04.bin", "-10000..10000"},
    {"Spider", "spider.tga", "GeomType", "pesch04.bin", "-1e+06..1e+06"},
    {"ScriptEnabler", "script_enabler_0", "Type", "egipth03.bin", "0..100"},
    {"AngularCollider", "angle_collider.tga", "ColliderType", "forest01.bin", "-1e+06..1e+06"},
    {"DestructObject", "stone_block_all_128.tga", "XDiv", "helowin02.bin", "0..64"},
    {"BendGrass", "bend_grass.tga", "Down", "forest02.bin", "0..1"},
    {"BidirElevator", "elevator_shuttle.tga", "Velocity", "helowin07.bin", "-10000..10000"},
    {"BidirElevator", "elevator_shuttle.tga", "RetCount", "helowin07.bin", "-1..1e+06"},
    {"Karusel", "karusel.tga", "IterCount", "forest03.bin", "0..360"},
    {"MovingBox", "moving_box.tga", "Mass", "pesch05.bin", "0..1e+06"},
    {"BigKamen", "kamen_big.tga", "Ofs", "egipth05.bin", "-1000..1000"},
    {"Monetka", "monetka2.tga", "Type", "egipth02.bin", "0..3"},
    {"RoomSprite", "room_marker1.tga", "Type", "egipth02.bin", "-1e+06..1e+06"},
    {"Gnom", "gnom.tga", "Push", "pesch01.bin", "0..1"},
    {"TreeFace", "treeface_tree.tga", "YOfs", "forest03.bin", "-10000..10000"},
    {"PatchedBlock", "ground_strip.tga", "Shadow", "forest02.bin", "0..1"},
};

// The value serves twice, as the text put into the registry and as the text expected back, so 1e30
// must be reported as 1e30 and not in another form.
struct SpoiledAttribute {
    const RegistryCase* entry;
    const char* value;
};

// The registry with the attribute of the key's entry set to the value,
// added when the entry lacks it.
std::string SetAttribute(const std::string& registry, const RegistryCase& c, const std::string& value)
{
    // Excluding ">" keeps the match inside one element, wherever File stands among its attributes.
    // The first matching entry is taken.
    const std::regex entry(std::string("<[^>]*File=\"") + c.key + "\"[^>]*>");
    std::smatch found;
    // Without an entry the registry comes back unchanged, which the test's ASSERT_NE then reports.
    if (!std::regex_search(registry, found, entry))
        return registry;
    std::string element = found.str();
    // The word boundary keeps a short name from matching the tail of a longer one: Type is not
    // found in ColliderType="1", as no boundary lies between r and T.
    const std::regex attribute(std::string("\\b") + c.attribute + "=\"[^\"]*\"");
    const std::string set = std::string(c.attribute) + "=\"" + value + "\"";
    // A missing attribute goes in before the first space, right after the tag's name: <a File="b">
    // with XMin at nan becomes <a XMin="nan" File="b">.
    if (std::regex_search(element, attribute))
        element = std::regex_replace(element, attribute, set);
    else
        element.insert(element.find(' '), " " + set);
    return registry.substr(0, static_cast<size_t>(found.position())) + element +
           registry.substr(static_cast<size_t>(found.position() + found.length()));
}

class BrokenRegistryProgramTest : public ::testing::TestWithParam<RegistryCase> {};

// Runs the level once for each of three values: nan and abc are not usable numbers, and 1e30 is a
// number above every range in kRegistry.
TEST_P(BrokenRegistryProgramTest, ANumberNotANumberOrOutsideItsRangeIsOneLineNamingClassKeyAndValue)
{
    const std::string registry = ReadFile(std::string(TOBB_SAMPLE_ASSETS) + "/orrin_objects.xml");
    std::vector<SpoiledAttribute> cases;
    for (const char* value : {"nan", "1e30", "abc"})
        cases.push_back({&GetParam(), value});
    // The threads share the one registry text, which they only read; SetAttribute returns a
    // changed copy to each.
    RunAll<SpoiledAttribute>(cases, [&registry](const SpoiledAttribute& s) {
        const RegistryCase& c = *s.entry;
        SCOPED_TRACE(std::string(c.className) + " " + c.attribute + " at " + s.value);
        const std::string spoiled = SetAttribute(registry, c, s.value);
        // Stops the case when nothing was spoiled, since the run would then test the sample pack
        // as it is.
        ASSERT_NE(spoiled, registry);
        const SpoiledPack pack({{"orrin_objects.xml", spoiled}});
        const ProgramRun run = Play(pack, c.level);
        EXPECT_EQ(run.status, 1);
        // For Spider's XMin at abc: Spider: the registry entry "spider.tga" has XMin "abc", not a
        // number within -10000..10000.
        EXPECT_EQ(run.stderrText, std::string(c.className) + ": the registry entry \"" + c.key + "\" has " +
                                      c.attribute + " \"" + s.value + "\", not a number within " + c.range + "\n");
    });
}

// The attribute keeps classes with two rows apart, as in SpiderXMin and SpiderGeomType.
std::string RegistryName(const ::testing::TestParamInfo<RegistryCase>& info)
{
    return std::string(info.param.className) + info.param.attribute;
}

INSTANTIATE_TEST_SUITE_P(EachClass, BrokenRegistryProgramTest, ::testing::ValuesIn(kRegistry), RegistryName);

}  // namespace
