/*
 * Checks the sample pack that the generator painted, and runs the generator anew for its lettered
 * and contact sheet forms. The expected names come from the manifest's rows and the animation rows
 * together; the files are then read from the sample directory and compared byte for byte, decoded,
 * or, for the devil, looked at pixel by pixel through the alpha channel. The role test alone
 * touches no file: it asks the name guesser directly. Runs of the generator write into temporary
 * directories, so the sample pack stays as it was for the other tests.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"
#include "support/TempDir.h"
#include "tools/AnimationAssets.h"
#include "tools/ContactSheet.h"
#include "tools/Manifest.h"
#include "tools/paint/PaintJob.h"
#include "tools/paint/RoleGuess.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;

// A file that cannot be opened gives an empty vector, not an error, so callers check for emptiness
// or let the decoder fail.
Bytes ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the generator; answers its exit status and what it printed.
int RunGenerator(const std::string& arguments, std::string& output)
{
    // The arguments reach the shell as they stand, so callers quote their own paths. Joining
    // stderr to stdout puts the generator's complaints into the text a failed assertion prints.
    const std::string command = "'" + std::string(TOBB_ASSETGEN) + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[256];
    // A line longer than the buffer arrives in pieces of at most 255 characters, which the
    // appending joins again. Reading to the end first lets the generator finish writing before
    // pclose waits for it.
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // pclose gives a wait status, not the exit code: a generator that returns 1 must be unpacked
    // to 1. One ended by a signal has no exit code and answers -1, which fails the callers'
    // comparison with 0.
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Every picture the pack paints with its family: the manifest's rows that
// are not uniform, and every animation frame once.
std::map<std::string, Family> PaintedPictures()
{
    std::map<std::string, Family> pictures;
    for (const Manifest::PictureRow& row : Manifest::Pictures())
        if (row.look != Look::Clear && row.look != Look::Fill)
            pictures.emplace(row.name, row.family);
    // Several animations may name the same frame. emplace keeps the first entry, so a name the
    // manifest already gave keeps the manifest's family.
    for (const AnimationAssets::Row& row : AnimationAssets::Rows())
        for (const std::string& frame : AnimationAssets::FrameNames(row))
            pictures.emplace(frame, row.family);
    return pictures;
}

// Unlike PaintedPictures this counts the uniform rows too, since the sheet has a cell for them;
// the set counts a name shared by the manifest and an animation once.
size_t SheetEntries()
{
    std::set<std::string> names;
    for (const Manifest::PictureRow& row : Manifest::Pictures())
        names.insert(row.name);
    for (const AnimationAssets::Row& row : AnimationAssets::Rows())
        for (const std::string& frame : AnimationAssets::FrameNames(row))
            names.insert(frame);
    return names.size();
}

} // namespace

// A reviewer tells pictures apart by looking, so no two of one family are
// the same picture.
TEST(PaintedPackTest, NoTwoPicturesOfAFamilyAreAlike)
{
    // Keyed by the whole file's bytes within each family, so equal pictures in two different
    // families are allowed.
    std::map<Family, std::map<Bytes, std::string>> seen;
    for (const auto& [name, family] : PaintedPictures()) {
        const Bytes file = ReadWhole(fs::path(TOBB_SAMPLE_ASSETS) / name);
        ASSERT_FALSE(file.empty()) << name;
        // When the bytes are already there, emplace inserts nothing and hands back the earlier
        // entry, whose name then goes into the message.
        const auto [at, fresh] = seen[family].emplace(file, name);
        EXPECT_TRUE(fresh) << name << " is painted like " << at->second;
    }
}

// Rows that other areas add give only a name, a size, a family and a look;
// the name's words pick a painter that fits.
TEST(PaintedPackTest, ThePainterFollowsTheWordsOfTheName)
{
    struct Case {
        const char* name;
        Family family;
        Look look;
        Role role;
    };
    // The cases pin which clue wins. "spider_web" stays a prop while "spider2_move" is an enemy;
    // "snail_run" is an enemy though its family is Plain; "helowin_block_up1" is ground though its
    // family is Enemy. A name with no known word, "something_new", ends as Neutral.
    const Case cases[] = {
        {"gold_coin.png", Family::Prop, Look::Disc, Role::Pickup},
        {"monetka_big.tga", Family::Prop, Look::Disc, Role::Pickup},
        {"heart_full2.png", Family::Ui, Look::Disc, Role::Interface},
        {"box_life.tga", Family::Prop, Look::Box, Role::Prop},
        {"press1_ul.tga", Family::Prop, Look::Box, Role::Prop},
        {"spider_web.tga", Family::Prop, Look::Box, Role::Prop},
        {"spider2_move_0001.tga", Family::Enemy, Look::Disc, Role::Enemy},
        {"boss_mummy_open_0001.tga", Family::Enemy, Look::Disc, Role::Enemy},
        {"snail_run_0003.tga", Family::Plain, Look::Disc, Role::Enemy},
        {"forest_block_all_128_LU.tga", Family::Prop, Look::Box, Role::Ground},
        {"egipth_sky_day1.tga", Family::Plain, Look::Box, Role::Sky},
        {"snow_mount_back.tga", Family::Plain, Look::Box, Role::Backdrop},
        {"green_tree_1.tga", Family::Prop, Look::Disc, Role::Decoration},
        {"button_play2.png", Family::Ui, Look::Box, Role::Interface},
        {"w_ul.tga", Family::Ui, Look::Box, Role::Interface},
        {"destr_box_smoke1.tga", Family::Prop, Look::Disc, Role::Particle},
        {"dragon_fire_0002.tga", Family::Enemy, Look::Disc, Role::Enemy},
        {"forest_dragon.tga", Family::Enemy, Look::Disc, Role::Enemy},
        {"lava0_128_spline.tga", Family::Fallback, Look::Box, Role::Liquid},
        {"pako_stand_0001.tga", Family::Hero, Look::Disc, Role::Hero},
        {"pako_m_icos_0001.tga", Family::Ui, Look::Box, Role::Interface},
        {"helowin_block_up1.png", Family::Enemy, Look::Box, Role::Ground},
        {"something_new.tga", Family::Prop, Look::Box, Role::Neutral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Manifest::PictureRow row{c.name, 64, 64, c.family, true, c.look};
        EXPECT_EQ(RoleGuess::Of(row, PaintJob::For(row, 0, 1)), c.role);
    }
    // A row may name its role outright.
    const Manifest::PictureRow told{"coin.png", 64, 64, Family::Prop, true, Look::Disc, Manifest::TgaKind::TrueColour,
                                    Role::Decoration};
    // Name and look resemble gold_coin.png, which is guessed as Pickup, so Decoration here shows
    // that the row's own role overrides the words.
    EXPECT_EQ(RoleGuess::Of(told, PaintJob::For(told, 0, 1)), Role::Decoration);
}

// The debug form letters every picture with its name but writes the same
// files in the same sizes; the generator says how long it took.
TEST(PaintedPackTest, TheLetteredFormKeepsEveryFileAndSize)
{
    TempDir lettered;
    std::string output;
    ASSERT_EQ(RunGenerator("--lettered '" + lettered.path() + "'", output), 0) << output;
    EXPECT_NE(output.find(" files in "), std::string::npos) << output;
    // Comparing the index as bytes demands the same names in the same order, not just the same
    // number of files.
    EXPECT_EQ(ReadWhole(fs::path(lettered.path()) / "files.txt"), ReadWhole(fs::path(TOBB_SAMPLE_ASSETS) / "files.txt"));
    int differing = 0;
    for (const auto& [name, family] : PaintedPictures()) {
        if (fs::path(name).extension() != ".png")
            continue;
        SCOPED_TRACE(name);
        // Mind the names: "painted" decodes the sample pack's file and "plain" the lettered one.
        ImageDecoder painted, plain;
        const Bytes a = ReadWhole(fs::path(TOBB_SAMPLE_ASSETS) / name), b = ReadWhole(fs::path(lettered.path()) / name);
        ASSERT_TRUE(painted.Decode(a.data(), a.size()));
        ASSERT_TRUE(plain.Decode(b.data(), b.size()));
        EXPECT_EQ(painted.GetWidth(), plain.GetWidth());
        EXPECT_EQ(painted.GetHeight(), plain.GetHeight());
        EXPECT_EQ(painted.HasAlpha(), plain.HasAlpha());
        differing += a != b;
    }
    // One picture with other bytes is enough; with none, the option would have changed nothing and
    // the size checks would prove little.
    EXPECT_GT(differing, 0);
}

TEST(PaintedPackTest, TheContactSheetShowsEveryPicture)
{
    TempDir dir;
    std::string output;
    ASSERT_EQ(RunGenerator("--sheet '" + (dir / "sheet.png") + "' '" + (dir / "pack") + "'", output), 0) << output;
    const Bytes file = ReadWhole(dir / "sheet.png");
    ImageDecoder sheet(ImageDecoder::kLargestSide);
    ASSERT_TRUE(sheet.Decode(file.data(), file.size()));
    // Rounds up so that a part-filled last row counts: with 10 columns, 21 entries would give (21
    // + 9) / 10 = 3 rows.
    const size_t rows = (SheetEntries() + ContactSheet::kColumns - 1) / ContactSheet::kColumns;
    // Each column brings its cell and one gap, and one further gap closes the far edge. Rows add
    // up likewise, with the label's height on top.
    EXPECT_EQ(sheet.GetWidth(), ContactSheet::kColumns * (ContactSheet::kCell + ContactSheet::kGap) + ContactSheet::kGap);
    EXPECT_EQ(sheet.GetHeight(), rows * (ContactSheet::kCell + ContactSheet::kLabel + ContactSheet::kGap) +
                                     ContactSheet::kGap);
    EXPECT_FALSE(fs::exists(fs::path(TOBB_SAMPLE_ASSETS) / "sheet.png"));
}

namespace {

// The alpha of a 32-bit TGA of the pack, rows from the top.
struct Alpha {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> a;
    // There is no range check, so x and y must lie inside the picture. With a width of 4, At(1, 2)
    // reads element 9.
    unsigned char At(int x, int y) const { return a[static_cast<size_t>(y) * width + x]; }
};

// Answers a picture of width 0 when the file is missing, short or of another kind; callers must
// assert on the width before they call At.
Alpha ReadAlpha(const std::string& name)
{
    const Bytes file = ReadWhole(fs::path(TOBB_SAMPLE_ASSETS) / name);
    Alpha out;
    // The length is tested first because the later tests read inside the 18-byte header. Type 2 is
    // uncompressed true colour, and 32 bits per pixel means an alpha byte is present.
    if (file.size() < 18 || file[2] != 2 || file[16] != 32)
        return out;
    // Sizes are stored low byte first: bytes 0 and 1 make 256.
    out.width = file[12] | file[13] << 8;
    out.height = file[14] | file[15] << 8;
    // Returns a fresh value, since out already carries the width that callers take as the sign of
    // success.
    if (file.size() < 18 + static_cast<size_t>(out.width) * out.height * 4)
        return {};
    out.a.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row)
        for (int x = 0; x < out.width; ++x)
            out.a[static_cast<size_t>(out.height - 1 - row) * out.width + x] =
                file[18 + (static_cast<size_t>(row) * out.width + x) * 4 + 3];
    return out;
}

} // namespace

// The devil hangs as one whole body: every frame of its animations keeps
// clear of its picture's sides, and its record's picture, drawn under the
// animation, is the faint glow it hangs over, not a second devil.
TEST(PaintedPackTest, TheDevilIsPaintedWholeAndOnce)
{
    int frames = 0;
    for (const AnimationAssets::Row& row : AnimationAssets::Rows()) {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        if (row.anm.rfind("satana_", 0) != 0)
            continue;
        for (const std::string& frame : AnimationAssets::FrameNames(row)) {
            SCOPED_TRACE(frame);
            const Alpha picture = ReadAlpha(frame);
            ASSERT_GT(picture.width, 0);
            ++frames;
            for (int y = 0; y < picture.height; ++y) {
                // Below half opacity is accepted, which leaves room for a soft edge but not for a
                // body cut off at the side.
                EXPECT_LT(picture.At(0, y), 128) << "left side, row " << y;
                EXPECT_LT(picture.At(picture.width - 1, y), 128) << "right side, row " << y;
            }
        }
    }
    // Without a matching row the loops above would pass having looked at nothing.
    EXPECT_GT(frames, 0);
    const Alpha glow = ReadAlpha("satana.tga");
    ASSERT_GT(glow.width, 0);
    int upper = 0, solid = 0;
    for (int y = 0; y < glow.height; ++y)
        for (int x = 0; x < glow.width; ++x) {
            // The upper half must be fully transparent, while the lower may hold alpha up to 239.
            // In an odd height the middle row counts as lower.
            upper += y < glow.height / 2 && glow.At(x, y) > 0;
            solid += glow.At(x, y) >= 240;
        }
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(solid, 0);
}
