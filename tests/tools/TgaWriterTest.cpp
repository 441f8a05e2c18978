#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tools/RgbaPicture.h"
#include "tools/TgaWriter.h"

namespace {

// A picture of width * height distinct colours.
RgbaPicture Gradient(int width, int height)
{
    RgbaPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Blend(x, y, Rgba{static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 4),
                                     static_cast<unsigned char>((x + y) * 2), 255},
                          255);
    return picture;
}

// Decodes an indexed file back to the colour of the pixel counted from the top.
Rgba IndexedAt(const std::vector<unsigned char>& file, int width, int height, int x, int y)
{
    const size_t palette = file[5] | file[6] << 8;
    const size_t index = file[18 + palette * 3 + static_cast<size_t>(height - 1 - y) * width + x];
    EXPECT_LT(index, palette);
    const unsigned char* entry = &file[18 + (index < palette ? index : 0) * 3];
    return Rgba{entry[2], entry[1], entry[0], 255};
}

} // namespace

// Few colours are kept exactly; many are coarsened into a palette the
// loader takes, staying near the painted colours.
TEST(TgaWriter, IndexedPaletteHoldsAtMost256Colours)
{
    struct PaletteCase {
        int width;
        int height;
        int tolerance;
    };
    const PaletteCase cases[] = {{16, 16, 0}, {64, 64, 64}};
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.width);
        const RgbaPicture picture = Gradient(c.width, c.height);
        const std::vector<unsigned char> file = TgaWriter::EncodeIndexed(picture);
        ASSERT_GE(file.size(), 18u);
        const size_t palette = file[5] | file[6] << 8;
        ASSERT_GE(palette, 1u);
        ASSERT_LE(palette, 256u);
        ASSERT_EQ(file.size(), 18 + palette * 3 + static_cast<size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; y += 5)
            for (int x = 0; x < c.width; x += 3) {
                const Rgba want = picture.Get(x, y);
                const Rgba got = IndexedAt(file, c.width, c.height, x, y);
                ASSERT_NEAR(got.r, want.r, c.tolerance) << x << "," << y;
                ASSERT_NEAR(got.g, want.g, c.tolerance) << x << "," << y;
                ASSERT_NEAR(got.b, want.b, c.tolerance) << x << "," << y;
            }
    }
}
