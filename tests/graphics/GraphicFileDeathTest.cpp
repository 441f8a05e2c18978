/*
 * Feeds damaged, unsupported and absent pictures to the loaders and expects the process to exit
 * with a failure status and a message naming the file. Small builders make TGA headers whose
 * claims need not match the bytes that follow. The loaders end the whole program, so each load
 * runs in a child process through EXPECT_EXIT.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "PictureBytes.h"
#include "PictureFolder.h"
#include "graphics/GraphicFile.h"
#include "support/ExitStatus.h"

namespace {


// If the loader returns, the picture is freed and the statement ends without an exit, which
// EXPECT_EXIT counts as a failure.
void LoadOrDie(const std::string& name)
{
    unsigned bpp = 0, width = 0, height = 0;
    delete[] LoadGraphicFile(name, &bpp, &width, &height);
}

// Filler for file bodies; in these cases its length matters, not its value.
std::vector<unsigned char> Bytes(size_t count)
{
    return std::vector<unsigned char>(count, 7);
}

TgaFields Fields(uint16_t width, uint16_t height, uint8_t depth, uint8_t type = 2)
{
    TgaFields fields;
    fields.width = width;
    fields.height = height;
    fields.depth = depth;
    fields.type = type;
    return fields;
}

TgaFields Mapped(uint16_t width, uint16_t height, uint16_t entries, uint8_t entryBits = 24)
{
    TgaFields fields = Fields(width, height, 8, 1);
    fields.paletteLength = entries;
    fields.paletteEntryBits = entryBits;
    return fields;
}

class GraphicFileDeathTest : public ::testing::Test {
protected:
    // The threadsafe style starts the test binary again for each expected exit, so the child runs
    // the test body from the top and builds its picture folder anew.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GraphicFileDeathTest, BrokenTgaFilesEndTheProgramNamingTheFile)
{
    TgaFields withId = Fields(2, 2, 24);
    withId.idLength = 4;
    const std::vector<unsigned char> header = TgaFile(Fields(2, 2, 24), {});
    struct BrokenCase {
        const char* name;
        std::vector<unsigned char> file;
        const char* message;
    };
    // Most bodies are complete, so that one fault alone can be met: 300 palette entries of 3 bytes
    // and one index make 901. Others miss by one: 2 x 2 pixels of 4 bytes need 16 and get 15.
    // huge.tga is also too short, so its message shows that the side limit is checked before the
    // length. Likewise shortindices.tga holds the index 7 in a palette of two, yet must be
    // reported as short.
    const BrokenCase cases[] = {
        {"empty.tga", {}, "Bad tga file = empty.tga: the file is shorter"},
        {"short.tga", std::vector<unsigned char>(header.begin(), header.begin() + 10),
         "Bad tga file = short.tga: the file is shorter"},
        {"oversized.tga", TgaFile(Fields(1000, 1000, 24), Bytes(30)),
         "Bad tga file = oversized.tga: the file is shorter"},
        {"huge.tga", TgaFile(Fields(65535, 65535, 32), Bytes(64)),
         "Bad tga file = huge.tga: picture is 65535 x 65535 pixels, more than 4096 a side"},
        {"wide.tga", TgaFile(Fields(4097, 1, 24), Bytes(3 * 4097)),
         "Bad tga file = wide.tga: picture is 4097 x 1 pixels, more than 4096 a side"},
        {"onebyteshort.tga", TgaFile(Fields(2, 2, 32), Bytes(15)),
         "Bad tga file = onebyteshort.tga: the file is shorter"},
        {"nowidth.tga", TgaFile(Fields(0, 4, 24), Bytes(12)), "Bad tga file = nowidth.tga: the picture has no pixels"},
        {"noheight.tga", TgaFile(Fields(4, 0, 24), Bytes(12)), "Bad tga file = noheight.tga: the picture has no pixels"},
        {"id.tga", TgaFile(withId, Bytes(16)), "Bad tga file = id.tga: image ID"},
        {"rle.tga", TgaFile(Fields(2, 2, 24, 10), Bytes(12)), "Bad tga file = rle.tga: run-length"},
        {"bigpalette.tga", TgaFile(Mapped(1, 1, 300), Bytes(901)), "Bad tga file = bigpalette.tga: the palette"},
        {"nopalette.tga", TgaFile(Mapped(1, 1, 0), Bytes(1)), "Bad tga file = nopalette.tga: the palette"},
        {"palette16.tga", TgaFile(Mapped(1, 1, 2, 16), Bytes(5)), "Bad tga file = palette16.tga: palette entries"},
        {"index.tga", ColourMappedTga(2, 1, {1, 2, 3, 4, 5, 6}, {1, 2}),
         "Bad tga file = index.tga: a colour index lies past the palette"},
        {"shortindices.tga", TgaFile(Mapped(4, 4, 2), Bytes(6 + 15)),
         "Bad tga file = shortindices.tga: the file is shorter"},
        {"shortgrey.tga", TgaFile(Fields(4, 4, 8, 3), Bytes(15)),
         "Bad tga file = shortgrey.tga: the file is shorter"},
        {"depth16.tga", TgaFile(Fields(2, 2, 16), Bytes(8)), "Bat tga bpp=16 in file = depth16.tga"},
        {"depth8.tga", TgaFile(Fields(2, 2, 8, 2), Bytes(4)), "Bat tga bpp=8 in file = depth8.tga"},
    };
    PictureFolder folder;
    for (const BrokenCase& c : cases)
        folder.Add(c.name, c.file);
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The message is a regular expression searched for in the child's error output, so the
        // start of the text is enough.
        EXPECT_EXIT(LoadOrDie(c.name), ExitedNonZero, c.message);
    }
}

TEST_F(GraphicFileDeathTest, MissingAndUnreadablePicturesEndTheProgram)
{
    PictureFolder folder;
    folder.Add("broken.png", Bytes(40));
    // Both halves of the pair can be read, but the alpha picture has one pixel for the four of the
    // colour picture.
    folder.Add("colour.jpg.tga", TrueColourTga(2, 2, 24, Bytes(12)));
    folder.Add("colour.gif.tga", TrueColourTga(1, 1, 24, Bytes(3)));
    EXPECT_EXIT(LoadOrDie("picture.bmp"), ExitedNonZero,
                "Bad graphic file ext = .bmp in file = picture.bmp");
    // With no dot in the name the extension is empty, which leaves two spaces in the message.
    EXPECT_EXIT(LoadOrDie("picture"), ExitedNonZero, "Bad graphic file ext =  in file = picture");
    EXPECT_EXIT(LoadOrDie("gone.tga"), ExitedNonZero,
                "Err Not Found FIle: gone.tga: neither it nor a colour and alpha pair is in the asset index");
    EXPECT_EXIT(LoadOrDie("broken.png"), ExitedNonZero, "Error LoadJPG : broken.png: neither a PNG nor a JPEG file");
    EXPECT_EXIT(LoadOrDie("gone.png"), ExitedNonZero, "Error LoadJPG : gone.png: No such file or directory");
    EXPECT_EXIT(LoadOrDie("colour.tga"), ExitedNonZero,
                "Alpha picture colour.gif.tga is smaller than colour.jpg.tga");
    // Without the fallback picture a file that cannot be opened is the end.
    unsigned bpp = 0, width = 0, height = 0;
    // LoadTGA2 is called directly because LoadGraphicFile stops at the asset index for this name,
    // as checked above. The message must give the reason for both files.
    EXPECT_EXIT(LoadTGA2("gone.tga", &bpp, &width, &height), ExitedNonZero,
                "gone.tga not open: No such file or directory; nor is the stand-in yabl.tga: No such file or directory");
}

} // namespace
