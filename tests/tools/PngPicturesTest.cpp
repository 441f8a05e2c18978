#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"
#include "tools/Manifest.h"

namespace {

namespace fs = std::filesystem;

// The loader picks its decoder by the extension, so a ".png" picture of the
// pack must be a PNG of the manifest's size, with alpha when the row has it.
TEST(PngPicturesTest, PngNamesArePngFilesOfTheirRow)
{
    int checked = 0;
    for (const Manifest::PictureRow& row : Manifest::Pictures()) {
        if (fs::path(row.name).extension() != ".png")
            continue;
        std::ifstream in(fs::path(TOBB_SAMPLE_ASSETS) / row.name, std::ios::binary);
        ASSERT_TRUE(in) << row.name;
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ImageDecoder decoder;
        ASSERT_TRUE(decoder.Decode(bytes.data(), bytes.size())) << row.name << ": " << decoder.GetError();
        EXPECT_EQ(decoder.GetWidth(), static_cast<unsigned>(row.width)) << row.name;
        EXPECT_EQ(decoder.GetHeight(), static_cast<unsigned>(row.height)) << row.name;
        EXPECT_EQ(decoder.HasAlpha(), row.alpha) << row.name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(PngPicturesTest, TheIntroPicturesAreInThePack)
{
    for (const char* name : {"pallid-tundra-logo.png", "loading_btn_off.png", "loading_btn.png", "icon_coin_0.png",
                             "big_star_e.png", "angel_cloud1.tga", "angel_cloud2.tga"})
        EXPECT_NE(Manifest::FindPicture(name), nullptr) << name;
}

} // namespace
