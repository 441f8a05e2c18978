/*
 * Checks the pictures, font and index that the asset generator writes. Most tests read the pack
 * the build made, parse its TGA files by hand through ReadTga and look at single pixels with
 * Tga::At. The others run the generator as a child process on a temporary folder and judge its
 * exit status and what it leaves behind. The index, files.txt, ties them together: tests walk it
 * to reach the files and compare it with what lies on the disc.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/TextRasterizer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

std::string Generator()
{
    return TOBB_ASSETGEN;
}

int RunGenerator(const std::string& arguments)
{
    // The command goes through a shell, so the single quotes keep a path with spaces in one piece.
    // Callers quote the folders they pass in the same way.
    const std::string command = "'" + Generator() + "' " + arguments + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    // std::system gives a wait status and not the exit code itself, so it has to be unpacked. A
    // run that did not exit by itself gives -1, which cannot be taken for the 0 of success.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

Bytes ReadWhole(const fs::path& path)
{
    // A file that cannot be opened gives empty Bytes and no error, so a caller has to notice the
    // missing length itself, as ReadTga does.
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> IndexNames(const fs::path& folder)
{
    std::ifstream in(folder / "files.txt");
    std::vector<std::string> names;
    // getline takes off the newline but would leave a carriage return on the name, which is why
    // the index test looks for "\r" as well.
    for (std::string line; std::getline(in, line);)
        names.push_back(line);
    return names;
}

// Every regular file under the folder but the index, as relative names.
std::set<std::string> FilesIn(const fs::path& folder)
{
    // A set, because a directory walk has no fixed order and the caller only compares which names
    // are there.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(fs::relative(entry.path(), folder).generic_string());
    names.erase("files.txt");
    return names;
}

// Keeps the whole file and the few header values needed to find a pixel in it: 18 header bytes,
// then three bytes for each palette entry, then the rows.
struct Tga {
    int type = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    size_t paletteLength = 0;
    Bytes file;

    // The pixel's bytes (B, G, R, A; grey; or a palette index) counted from
    // the top row.
    const unsigned char* At(int x, int y) const
    {
        // Rows are stored from the bottom up, so y is turned round. In a 32-bit picture 8 wide and
        // 4 high, At(2, 0) reads stored row 3, at byte 18 + (3 * 8 + 2) * 4 = 122. Nothing is
        // checked here: x and y must lie inside the picture.
        return &file[18 + paletteLength * 3 + (static_cast<size_t>(height - 1 - y) * width + x) * bytesPerPixel];
    }
};

// Checks the header against what the game's reader takes and the length:
// true colour (type 2), colour-mapped with a 24-bit palette (1) or grey (3).
Tga ReadTga(const fs::path& path)
{
    Tga tga;
    tga.file = ReadWhole(path);
    const Bytes& f = tga.file;
    EXPECT_GE(f.size(), 18u);
    // The EXPECT above only records the failure and goes on; this return is what keeps the header
    // reads below inside the file.
    if (f.size() < 18)
        return tga;
    EXPECT_EQ(f[0], 0) << "no image ID";
    tga.type = f[2];
    EXPECT_EQ(f[1], tga.type == 1 ? 1 : 0) << "a colour map only when colour-mapped";
    if (tga.type == 1) {
        // Two bytes with the low one first: 0 and 1 make 256, the largest palette allowed here.
        // Width and height below are put together in the same way.
        tga.paletteLength = f[5] | f[6] << 8;
        EXPECT_GE(tga.paletteLength, 1u);
        EXPECT_LE(tga.paletteLength, 256u);
        EXPECT_EQ(f[7], 24) << "24-bit palette entries";
    }
    tga.width = f[12] | f[13] << 8;
    tga.height = f[14] | f[15] << 8;
    if (tga.type == 2)
        EXPECT_TRUE(f[16] == 24 || f[16] == 32) << int(f[16]);
    else
        EXPECT_TRUE((tga.type == 1 || tga.type == 3) && f[16] == 8) << "type " << tga.type << ", " << int(f[16]);
    tga.bytesPerPixel = f[16] / 8;
    EXPECT_EQ(f[17], f[16] == 32 ? 8 : 0) << "alpha bits, bottom-left origin";
    EXPECT_GT(tga.width, 0);
    EXPECT_GT(tga.height, 0);
    const size_t pixels = static_cast<size_t>(tga.width) * tga.height * tga.bytesPerPixel;
    // A 2 by 2 indexed picture with three palette entries must be 18 + 9 + 4 = 31 bytes long, with
    // nothing after the pixels.
    const size_t expected = 18u + tga.paletteLength * 3 + pixels;
    EXPECT_EQ(f.size(), expected);
    // With no size, the callers' pixel loops run no rounds and cannot read past a short file. This
    // is why tests that need pixels assert a width above zero first.
    if (f.size() != expected)
        tga.width = tga.height = 0;
    return tga;
}

// The pack the build made; the generator is run again only where a test
// needs a fresh or a second run, as one run takes seconds.
fs::path Pack()
{
    return TOBB_SAMPLE_ASSETS;
}

} // namespace

TEST(AssetGenerator, IndexNamesEveryFileOnce)
{
    const std::vector<std::string> names = IndexNames(Pack());
    const std::set<std::string> unique(names.begin(), names.end());
    // The set drops repeated names, so a shorter set means the index lists some name twice.
    EXPECT_EQ(unique.size(), names.size()) << "no name twice";
    for (const char* required : {"yabl.tga", "empty.tga", "white.tga", "NotoSans-Bold.ttf"})
        EXPECT_EQ(unique.count(required), 1u) << required;
    for (const std::string& name : names) {
        EXPECT_EQ(name.find_first_of(" \t\r"), std::string::npos) << name;
        EXPECT_TRUE(fs::is_regular_file(Pack() / name)) << name;
    }
    const Bytes index = ReadWhole(Pack() / "files.txt");
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(index.back(), '\n');
}

TEST(AssetGenerator, WritesReadableTgaPictures)
{
    for (const std::string& name : IndexNames(Pack())) {
        if (fs::path(name).extension() != ".tga")
            continue;
        SCOPED_TRACE(name);
        // The returned picture is not needed, as the checks inside ReadTga are the test.
        ReadTga(Pack() / name);
    }
}

TEST(AssetGenerator, WritesEachKindOfTgaTheLoaderReads)
{
    const std::pair<const char*, int> kinds[] = {
        {"sample_rgb.tga", 2}, {"sample_rgba.tga", 2}, {"sample_grey.tga", 3}, {"sample_indexed.tga", 1}};
    for (const auto& [name, type] : kinds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadTga(Pack() / name).type, type);
    }
}

TEST(AssetGenerator, IndexedPictureUsesEveryPaletteEntry)
{
    const Tga indexed = ReadTga(Pack() / "sample_indexed.tga");
    ASSERT_GT(indexed.width, 0);
    std::set<int> used;
    for (int y = 0; y < indexed.height; ++y)
        for (int x = 0; x < indexed.width; ++x)
            used.insert(*indexed.At(x, y));
    EXPECT_EQ(used.size(), indexed.paletteLength) << "no unused or missing entries";
    // As many different indices as entries, with the largest below the palette's length, can only
    // be 0 up to length - 1. Either check alone would let a gap or a stray index through.
    EXPECT_LT(*used.rbegin(), static_cast<int>(indexed.paletteLength));
}

TEST(AssetGenerator, PlainPicturesAreUniform)
{
    const Tga white = ReadTga(Pack() / "white.tga");
    ASSERT_GT(white.width, 0);
    // Starts right after the header, so the colour bytes and any alpha bytes must all be 0xFF.
    for (size_t i = 18; i < white.file.size(); ++i)
        ASSERT_EQ(white.file[i], 0xFF) << "byte " << i;

    const Tga empty = ReadTga(Pack() / "empty.tga");
    ASSERT_EQ(empty.bytesPerPixel, 4);
    // Only the alpha is looked at; the colour stored under a clear pixel may be anything.
    for (int y = 0; y < empty.height; ++y)
        for (int x = 0; x < empty.width; ++x)
            ASSERT_EQ(empty.At(x, y)[3], 0) << x << "," << y;
}

// The stand-in for a missing picture is a red apple: clear round it, red
// over most of it, and no name on it.
TEST(AssetGenerator, FallbackPictureIsARedApple)
{
    const Tga yabl = ReadTga(Pack() / "yabl.tga");
    ASSERT_EQ(yabl.bytesPerPixel, 4);
    const int w = yabl.width;
    const int h = yabl.height;
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_EQ(yabl.At(x, y)[3], 0) << "corner " << x << "," << y;

    // Halfway across and four fifths of the way down, counted from the top: row 102 of a picture
    // 128 high. The bytes run blue, green, red, alpha, so body[2] is the red one.
    const unsigned char* body = yabl.At(w / 2, h * 4 / 5);
    EXPECT_EQ(body[3], 255);
    EXPECT_GT(body[2], 150);
    EXPECT_LT(body[1], 80);
    EXPECT_LT(body[0], 80);

    int red = 0, white = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = yabl.At(x, y);
            // Each condition adds 0 or 1. The limits for red are looser than at the body point
            // above, so that lighter and darker parts of the apple count too.
            red += p[3] == 255 && p[2] > 120 && p[1] < 90 && p[0] < 90;
            white += p[3] == 255 && p[0] > 220 && p[1] > 220 && p[2] > 220;
        }
    // A third of the whole rectangle, clear corners included: more than 5461 pixels at 128 by 128.
    EXPECT_GT(red, w * h / 3);
    // Some white is allowed, but less than would fill one row of the picture.
    EXPECT_LT(white, w) << "no lettering";
}

TEST(AssetGenerator, ShipsTheSystemFontUnchanged)
{
    EXPECT_EQ(ReadWhole(Pack() / TextRasterizer::kFontName), ReadWhole(TextRasterizer::kSystemFontPath));
}

// A fresh run over a stale index lists exactly what it wrote and matches the
// build's pack byte for byte.
TEST(AssetGenerator, GivesTheSameBytesOnEveryRun)
{
    TempDir fresh;
    // The temporary stream closes at the end of this statement, so the stale index is complete on
    // the disc before the generator starts.
    std::ofstream(fresh / "files.txt") << "stale.tga\n";
    ASSERT_EQ(RunGenerator("'" + fresh.path() + "'"), 0) << Generator();
    const std::vector<std::string> names = IndexNames(fresh.path());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), FilesIn(fresh.path()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "stale.tga"), 0);
    // The comparison with the folder above used sets; this one compares the lists, so order and
    // repeats count as well.
    EXPECT_EQ(names, IndexNames(Pack()));
    for (const std::string& name : names)
        EXPECT_EQ(ReadWhole(fs::path(fresh.path()) / name), ReadWhole(Pack() / name)) << name;
}

TEST(AssetGenerator, FailsWithoutWritingAnIndex)
{
    TempDir dir;
    EXPECT_NE(RunGenerator(""), 0) << "no folder given";
    EXPECT_NE(RunGenerator("'" + dir.path() + "' extra"), 0) << "two folders given";

    std::ofstream(dir / "plain-file") << "x";
    EXPECT_NE(RunGenerator("'" + (dir / "plain-file") + "'"), 0) << "a file where the folder should be";
    EXPECT_NE(RunGenerator("'" + (dir / "plain-file/sub") + "'"), 0) << "a folder under a file";
    // The run with two folders named this one first, and even so it must not leave an index here.
    EXPECT_FALSE(fs::exists(dir / "files.txt"));
}
