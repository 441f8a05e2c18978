// Missing, unreadable and broken assets met by the program: a fatal kind
// ends it with one line naming the file and the reason, a replaced kind
// leaves a log line and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramFiles.h"
#include "support/AssetFolderTest.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// The signature and header chunk of a PNG that says it is width x height;
// the size is refused before anything after the header is read.
std::string PngHeader(uint32_t width, uint32_t height)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the text holds zero bytes, at which a plain literal would stop.
    // 0x0d is the 13 bytes of header data: two sides of 4 bytes each and the 5 bytes that follow
    // them.
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t side : {width, height}) {
        // PNG numbers go highest byte first: 16384, or 0x4000, is written as 00 00 40 00.
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>((side >> shift) & 0xFF);
    }
    // Bit depth 8 and colour type 6, then three zero method bytes. The last four bytes fill the
    // checksum's place without being calculated.
    return png + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// Each case builds its asset folder through a function pointer, so the makers are lambdas without
// captures. They are written in test bodies, which TEST_F puts in classes derived from this one;
// through a BrokenAssetsProgramTest& such a class reaches public members only, hence the public
// helpers and using lines.
class BrokenAssetsProgramTest : public AssetFolderTest {
protected:
    struct Case {
        const char* what;
        // Makes the case's asset folder.
        void (*make)(BrokenAssetsProgramTest&);
        // Also tells Run the kind: a status other than 0 means a fatal one.
        int status;
        // The whole of standard error for a fatal kind, a line of the log
        // for a replaced one.
        std::string says;
    };

    // Empties the folder, lets the case fill it and plays 300 frames, 5 seconds of game time. The
    // order matters: files of the previous case would otherwise stand where this one needs a gap.
    // The data folder is new each time, so no save passes from case to case.
    void Run(const Case& c)
    {
        SCOPED_TRACE(c.what);
        Empty();
        c.make(*this);
        TempDir data;
        const ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames 300 --level forest01.bin --data '" +
                                          data.path() + "' --log '" + (data / "log.txt") + "' --assets '" +
                                          assets.path() + "'");
        EXPECT_EQ(run.status, c.status);
        if (c.status != 0) {
            EXPECT_EQ(run.stderrText, c.says + "\n");
            return;
        }
        EXPECT_EQ(run.stderrText, "");
        const std::string log = ReadAll(data / "log.txt");
        EXPECT_NE(log.find(c.says), std::string::npos) << log.substr(0, 4000);
        // Shows that loading the level still reached its end.
        EXPECT_NE(log.find("End LoadLevel"), std::string::npos);
    }

public:
    // What the cases' makers use.
    using AssetFolderTest::AddAsset;
    using AssetFolderTest::LinkSamplePack;

    // Lists the name in the index while the folder holds no such file.
    void ListOnly(const std::string& name)
    {
        // WriteIndex comes after the insert, so that the new index includes the name.
        indexed.insert(name);
        WriteIndex();
    }

    // The sample pack with a folder in place of its index.
    void IndexAsFolder()
    {
        LinkSamplePack();
        // The index file has to go first, as a folder cannot be made where a file stands.
        std::filesystem::remove(std::filesystem::path(assets.path()) / "files.txt");
        std::filesystem::create_directory(std::filesystem::path(assets.path()) / "files.txt");
    }

    // A folder where the file should be, listed as the file.
    void Folder(const std::string& name)
    {
        // The maker has to leave this name out of LinkSamplePack beforehand, so that the place is
        // free.
        std::filesystem::create_directory(std::filesystem::path(assets.path()) / name);
        ListOnly(name);
    }

private:
    void Empty()
    {
        // Only the contents go: the folder itself keeps its path for the whole test, and some
        // expected texts hold that path. The set is cleared too, or names from one case would be
        // listed in the index of the next.
        for (const auto& entry : std::filesystem::directory_iterator(assets.path()))
            std::filesystem::remove_all(entry.path());
        indexed.clear();
    }
};

TEST_F(BrokenAssetsProgramTest, AMissingOrBrokenAssetOfAFatalKindIsOneLineNamingTheFileAndTheReason)
{
    const std::string folder = assets.path();
    // The names given to LinkSamplePack are the ones left out. Status 1 goes with an asset that
    // fails to load, status 2 with an assets folder refused for its index.
    const Case cases[] = {
        {"a missing picture", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"game_logo.png"}); }, 1,
         "Error LoadJPG : game_logo.png: No such file or directory"},
        {"a picture listed but missing", [](BrokenAssetsProgramTest& t) {
             t.LinkSamplePack({"game_logo.png"});
             // Back in the index but not on the disk: the expected line is the same as for the
             // unlisted picture.
             t.ListOnly("game_logo.png");
         }, 1, "Error LoadJPG : game_logo.png: No such file or directory"},
        {"a folder for a picture", [](BrokenAssetsProgramTest& t) {
             t.LinkSamplePack({"game_logo.png"});
             t.Folder("game_logo.png");
         }, 1, "Error LoadJPG : game_logo.png: not a regular file"},
        {"a picture of noise", [](BrokenAssetsProgramTest& t) {
             t.LinkSamplePack({"game_logo.png"});
             // A PNG begins with 0x89 and a JPEG with 0xff, so a run of 0x5a matches neither.
             t.AddAsset("game_logo.png", std::string(300, '\x5a'));
         }, 1, "Error LoadJPG : game_logo.png: neither a PNG nor a JPEG file"},
        {"a 16384 x 16384 picture", [](BrokenAssetsProgramTest& t) {
             t.LinkSamplePack({"game_logo.png"});
             t.AddAsset("game_logo.png", PngHeader(16384, 16384));
         }, 1, "Error LoadJPG : game_logo.png: PNG: picture is 16384 x 16384 pixels, more than 4096 a side"},
        {"a TGA without a file or a pair", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"white.tga"}); }, 1,
         "Err Not Found FIle: white.tga: neither it nor a colour and alpha pair is in the asset index"},
        {"a missing animation", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"life.anm"}); }, 1,
         "Ani File not found: life.anm: No such file or directory"},
        {"a missing registry", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"orrin_objects.xml"}); }, 1,
         "Could not load test file1 'orrin_objects.xml'. Error='No such file or directory'. Exiting."},
        {"a missing level", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"forest01.bin"}); }, 1,
         "void Game::Load( std::string file_name ): level_ini.Open( fname ) - Error: forest01.bin: No such file or "
         "directory"},
        {"a missing outline", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"barrel.ai"}); }, 1,
         "barrel.ai not open: No such file or directory"},
        {"an empty assets folder", [](BrokenAssetsProgramTest&) {}, 2,
         "stupendous-tobb: assets folder " + folder +
             " has no readable asset index files.txt: No such file or directory"},
        {"a folder for the asset index", [](BrokenAssetsProgramTest& t) { t.IndexAsFolder(); }, 2,
         "stupendous-tobb: assets folder " + folder + " has no readable asset index files.txt: not a regular file"},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(BrokenAssetsProgramTest, AMissingAssetOfAReplacedKindIsLoggedAndTheGameGoesOn)
{
    const Case cases[] = {
        {"a TGA listed but missing", [](BrokenAssetsProgramTest& t) {
             // The listing makes the difference: in the test above the same picture, left out and
             // unlisted, is fatal.
             t.LinkSamplePack({"white.tga"});
             t.ListOnly("white.tga");
         }, 0, "Picture white.tga not read (No such file or directory): yabl.tga stands in"},
        {"a missing sound bank", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"outfile.ckb"}); }, 0,
         "No sound bank: outfile.ckb: No such file or directory: the game plays no sounds"},
        {"a missing music stream", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"Forest.ogg.mp3"}); }, 0,
         "No music stream: Forest.ogg.mp3: No such file or directory"},
        {"a missing effect", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"fire_ball.psx"}); }, 0,
         "Effect fire_ball.psx not read (No such file or directory): the effect is left out"},
        {"a missing font", [](BrokenAssetsProgramTest& t) { t.LinkSamplePack({"NotoSans-Bold.ttf"}); }, 0,
         "Font NotoSans-Bold.ttf not in the assets folder: /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf stands "
         "in"},
    };
    for (const Case& c : cases)
        Run(c);
}

}  // namespace
