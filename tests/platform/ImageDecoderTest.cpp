/*
 * Checks the PNG writer and the picture decoder against each other, and the decoder also against
 * files made directly with libpng and libjpeg. Helpers make raw pixels, encode them or patch bytes
 * of a finished file; the tests then decode from memory and compare size, alpha flag and pixels,
 * or the error text. PNG is lossless, so its pixels must match exactly, while JPEG pixels get a
 * tolerance. After a failed decode the decoder has to hold a reason and no picture, whatever it
 * held before.
 */
#include "platform/ImageDecoder.h"
#include "platform/PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "support/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A picture whose every byte differs with position and channel, so a swapped
// row or channel shows.
Bytes Pattern(int width, int height, int channels)
{
    Bytes pixels(static_cast<size_t>(width) * height * channels);
    // Steps of 37 alone would repeat after 256 bytes; the slowly growing i / 7 breaks that cycle.
    // In a picture 5 pixels wide with 4 channels, the first row starts with 0 and the second, at i
    // = 20, with (740 + 2) & 0xFF = 230.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>((i * 37 + i / 7) & 0xFF);
    return pixels;
}

Bytes FlipRows(const Bytes& pixels, int width, int height, int channels)
{
    Bytes out(pixels.size());
    const size_t stride = static_cast<size_t>(width) * channels;
    // Output row y is input row height - 1 - y: of three rows, 0 and 2 change places and 1 stays.
    // Channels keep their order within a row.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + stride * (height - 1 - y), stride, out.begin() + stride * y);
    return out;
}

Bytes ReadWhole(const std::string& path)
{
    // A file that cannot be opened gives no bytes instead of an error; the decode that follows
    // then fails the test.
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteWhole(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// PNG variants our writer does not make, through libpng's simplified writer.
Bytes SimplePng(int width, int height, png_uint_32 format, const void* pixels, const void* colormap = nullptr,
                int colormapEntries = 0)
{
    // The simplified API expects the struct zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
    png_alloc_size_t size = 0;
    // This is a macro that takes image and size by name and sets size, which is why no address is
    // passed. It runs the encoder without output to learn the length for the buffer. The 0 before
    // pixels keeps 16-bit input at 16 bits, and the 0 after it means that rows follow each other
    // without gaps.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels, 0, colormap));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap));
    out.resize(size);
    return out;
}

Bytes Jpeg(int width, int height, int components, const Bytes& pixels)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which already reports its
    // own failures through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer of size 0 makes libjpeg allocate the memory itself and enlarge it as needed.
    // It belongs to the caller afterwards, hence the free at the end.
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on the colour space and component count set above and overwrite quality
    // and sampling, so they must stand between the two groups.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // Equal sampling factors keep colour at full resolution; otherwise neighbouring pixels would
    // share colour values and the comparison would be less exact.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which moves this pointer on and ends the
        // loop. In a picture 16 pixels wide with 3 components, row 2 starts at byte 2 * 16 * 3 =
        // 96. The cast is there because the API takes non-const rows, though it only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(&pixels[static_cast<size_t>(info.next_scanline) * width * components]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // memory and size are final only after jpeg_finish_compress has flushed the last bytes, so the
    // copy cannot be made earlier.
    Bytes out(memory, memory + size);
    jpeg_destroy_compress(&info);
    std::free(memory);
    return out;
}

// Top half one colour, bottom half another, on block boundaries so the
// lossy coding keeps them close.
Bytes TwoBands(int width, int height, const unsigned char top[3], const unsigned char bottom[3])
{
    Bytes pixels;
    for (int y = 0; y < height; ++y) {
        // JPEG codes blocks of 8 x 8 pixels. With a height of 16 the colour changes at row 8, so
        // no block contains both; other callers need a multiple of 16 for the same effect.
        const unsigned char* colour = y < height / 2 ? top : bottom;
        for (int x = 0; x < width; ++x)
            pixels.insert(pixels.end(), colour, colour + 3);
    }
    return pixels;
}

void ExpectNear(const unsigned char* pixel, const unsigned char expected[3], int tolerance)
{
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pixel[c], expected[c], tolerance) << "channel " << c;
}

// The checksum that ends each PNG chunk, needed to make a patched header valid again. In the inner
// loop 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
// applied or left out without a branch.
uint32_t Crc32(const unsigned char* data, size_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores numbers with the high byte first: 20000 (0x4E20) becomes 00 00 4E 20.
void PutBig32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

} // namespace

TEST(PngWriter, RoundTripsThroughTheDecoder)
{
    struct Case {
        int width;
        int height;
        int channels;
        bool flip;
    };
    // Seven pixels of 3 channels make rows of 21 bytes, not a multiple of 4, so any padding of
    // rows on either side would shift the pixels.
    const Case cases[] = {
        {1, 1, 4, false}, {5, 3, 4, false}, {5, 3, 4, true}, {7, 4, 3, false}, {7, 4, 3, true}, {64, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.channels) +
                     (c.flip ? " flipped" : ""));
        const Bytes pixels = Pattern(c.width, c.height, c.channels);
        Bytes png;
        ASSERT_TRUE(PngWriter::Encode(c.width, c.height, c.channels, pixels.data(), c.flip, png));
        ImageDecoder decoder;
        ASSERT_TRUE(decoder.Decode(png.data(), png.size())) << decoder.GetError();
        EXPECT_EQ(decoder.GetWidth(), static_cast<unsigned>(c.width));
        EXPECT_EQ(decoder.GetHeight(), static_cast<unsigned>(c.height));
        EXPECT_EQ(decoder.HasAlpha(), c.channels == 4);
        EXPECT_EQ(decoder.GetBytesPerPixel(), static_cast<unsigned>(c.channels));
        // Only the writer turns the rows over; the decoder returns them as stored, so a flipped
        // picture comes back upside down.
        EXPECT_EQ(decoder.GetPixels(), c.flip ? FlipRows(pixels, c.width, c.height, c.channels) : pixels);
    }
}

TEST(PngWriter, WritesTheSameFileForTheSamePixels)
{
    TempDir dir;
    const Bytes pixels = Pattern(9, 6, 4);
    ASSERT_TRUE(PngWriter::Write(dir / "a.png", 9, 6, pixels.data(), true));
    ASSERT_TRUE(PngWriter::Write(dir / "b.png", 9, 6, pixels.data(), true));
    const Bytes file = ReadWhole(dir / "a.png");
    EXPECT_EQ(file, ReadWhole(dir / "b.png"));

    ImageDecoder decoder;
    ASSERT_TRUE(decoder.Decode(file.data(), file.size())) << decoder.GetError();
    EXPECT_TRUE(decoder.HasAlpha());
    EXPECT_EQ(decoder.GetPixels(), FlipRows(pixels, 9, 6, 4));
}

TEST(PngWriter, RefusesBadArgumentsAndUnwritablePaths)
{
    TempDir dir;
    const Bytes pixels = Pattern(4, 4, 4);
    // Starts with content, so the check below shows that a refused Encode empties its output
    // instead of leaving old bytes.
    Bytes out{1, 2, 3};
    EXPECT_FALSE(PngWriter::Encode(0, 4, 4, pixels.data(), false, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(PngWriter::Encode(4, -1, 4, pixels.data(), false, out));
    EXPECT_FALSE(PngWriter::Encode(4, 4, 2, pixels.data(), false, out));
    EXPECT_FALSE(PngWriter::Encode(4, 4, 4, nullptr, false, out));
    // Write does not create missing parent folders, and in the next line a folder as the target is
    // refused as well.
    EXPECT_FALSE(PngWriter::Write(dir / "missing/folder/x.png", 4, 4, pixels.data(), false));
    EXPECT_FALSE(PngWriter::Write(dir.path(), 4, 4, pixels.data(), false));
}

TEST(ImageDecoder, ExpandsPngLayoutsToRgbOrRgba)
{
    const unsigned char grey[] = {0, 128, 255, 7};
    const unsigned char greyAlpha[] = {10, 0, 200, 255};
    // Indices into the palette below: 1, 0, 2, 1 give half-transparent green, opaque red, fully
    // transparent blue and green again. The blue must survive even though its alpha is 0.
    const unsigned char indices[] = {1, 0, 2, 1};
    const unsigned char palette[] = {255, 0, 0, 255, /**/ 0, 255, 0, 128, /**/ 0, 0, 255, 0};
    // Each value is reduced to its high byte and not rounded: 0xABCD gives 0xAB, and 0x00FF gives
    // 0x00 where rounding would give 0x01. libpng marks such pictures as linear light, so a
    // decoder that corrected for gamma would also miss the expected bytes.
    const png_uint_16 wide[] = {0x1234, 0xFFFF, 0x0000, 0xABCD, 0x8000, 0x00FF};
    struct Case {
        const char* what;
        Bytes file;
        bool alpha;
        Bytes pixels;
    };
    const Case cases[] = {
        {"grey", SimplePng(2, 2, PNG_FORMAT_GRAY, grey), false,
         {0, 0, 0, 128, 128, 128, 255, 255, 255, 7, 7, 7}},
        {"grey with alpha", SimplePng(2, 1, PNG_FORMAT_GA, greyAlpha), true, {10, 10, 10, 0, 200, 200, 200, 255}},
        {"palette with transparency", SimplePng(2, 2, PNG_FORMAT_RGBA_COLORMAP, indices, palette, 3), true,
         {0, 255, 0, 128, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 128}},
        {"16 bits a channel", SimplePng(2, 1, PNG_FORMAT_LINEAR_RGB, wide), false, {0x12, 0xFF, 0x00, 0xAB, 0x80, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageDecoder decoder;
        ASSERT_TRUE(decoder.Decode(c.file.data(), c.file.size())) << decoder.GetError();
        EXPECT_EQ(decoder.HasAlpha(), c.alpha);
        EXPECT_EQ(decoder.GetPixels(), c.pixels);
    }
}

TEST(ImageDecoder, DecodesJpegRowsFromTheTop)
{
    const unsigned char red[3] = {220, 20, 30};
    const unsigned char blue[3] = {20, 40, 230};
    const Bytes pixels = TwoBands(16, 16, red, blue);
    TempDir dir;
    WriteWhole(dir / "bands.jpg", Jpeg(16, 16, 3, pixels));
    const Bytes file = ReadWhole(dir / "bands.jpg");

    ImageDecoder decoder;
    ASSERT_TRUE(decoder.Decode(file.data(), file.size())) << decoder.GetError();
    EXPECT_EQ(decoder.GetWidth(), 16u);
    EXPECT_EQ(decoder.GetHeight(), 16u);
    EXPECT_FALSE(decoder.HasAlpha());
    ASSERT_EQ(decoder.GetPixels().size(), 16u * 16u * 3u);
    // The rows lie on both sides of the change at row 8, so a picture delivered bottom row first
    // would show blue where red is expected. For y = 9 and x = 8 the pixel starts at byte (9 * 16
    // + 8) * 3 = 456.
    for (int y : {1, 6, 9, 14})
        for (int x : {0, 8, 15})
            ExpectNear(&decoder.GetPixels()[(static_cast<size_t>(y) * 16 + x) * 3], y < 8 ? red : blue, 8);
}

TEST(ImageDecoder, TurnsGreyJpegIntoRgb)
{
    const Bytes grey(8 * 8, 90);
    const Bytes file = Jpeg(8, 8, 1, grey);
    ImageDecoder decoder;
    ASSERT_TRUE(decoder.Decode(file.data(), file.size())) << decoder.GetError();
    EXPECT_FALSE(decoder.HasAlpha());
    ASSERT_EQ(decoder.GetPixels().size(), 8u * 8u * 3u);
    const unsigned char expected[3] = {90, 90, 90};
    // Pixel 27 is column 3 of row 3. All three channels must carry the one grey value.
    ExpectNear(&decoder.GetPixels()[27 * 3], expected, 2);
}

TEST(ImageDecoder, FailsCleanlyOnEveryCutOfAValidFile)
{
    Bytes png;
    const Bytes pixels = Pattern(6, 5, 4);
    ASSERT_TRUE(PngWriter::Encode(6, 5, 4, pixels.data(), false, png));
    const unsigned char red[3] = {220, 20, 30};
    const Bytes jpeg = Jpeg(16, 16, 3, TwoBands(16, 16, red, red));
    for (const Bytes* file : {static_cast<const Bytes*>(&png), &jpeg}) {
        // Lengths run from 0 to one byte short of the whole, so even a missing final byte must be
        // refused. That asks more than libjpeg does by default: it only warns when data ends early
        // and fills in the rest of the picture.
        for (size_t length = 0; length < file->size(); ++length) {
            // A copy of exactly that length, so reading past it is caught.
            const Bytes cut(file->begin(), file->begin() + length);
            ImageDecoder decoder;
            EXPECT_FALSE(decoder.Decode(cut.data(), cut.size())) << "length " << length;
            EXPECT_FALSE(decoder.GetError().empty());
            EXPECT_EQ(decoder.GetWidth(), 0u);
            EXPECT_TRUE(decoder.GetPixels().empty());
        }
    }
}

TEST(ImageDecoder, RejectsGarbageAndForgedFiles)
{
    Bytes png;
    const Bytes pixels = Pattern(4, 4, 3);
    ASSERT_TRUE(PngWriter::Encode(4, 4, 3, pixels.data(), false, png));

    Bytes badCrc = png;
    // The closing IEND chunk takes the last 12 bytes and the checksum of the image data the 4
    // before it, so the byte 20 from the end is still covered by that checksum.
    badCrc[png.size() - 20] ^= 0x5A; // inside the image data

    // Sizes both libraries accept, with a correct checksum.
    Bytes hugePng = png;
    // After the 8-byte signature come the header chunk's length at 8, its type at 12, width at 16,
    // height at 20 and checksum at 29. The checksum covers type and content, 4 + 13 = 17 bytes
    // from 12, so it has to be computed after the width is changed.
    PutBig32(&hugePng[16], 20000);
    PutBig32(&hugePng[29], Crc32(&hugePng[12], 17));

    const unsigned char red[3] = {220, 20, 30};
    Bytes hugeJpeg = Jpeg(16, 16, 3, TwoBands(16, 16, red, red));
    for (size_t i = 2; i + 9 < hugeJpeg.size(); ++i) {
        // Marker, length and precision take 2 + 2 + 1 bytes, which puts the height at i + 5. It is
        // stored high byte first: 20000 is 78 * 256 + 32.
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) { // frame header: height, width
            hugeJpeg[i + 5] = 20000 >> 8;
            hugeJpeg[i + 6] = 20000 & 0xFF;
            break;
        }
    }

    Bytes noise(300);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<unsigned char>(i * 131 + 7);
    // The first 8 bytes are the PNG signature, enough for the data to be treated as PNG; the error
    // must then come from there and not say "neither".
    Bytes pngNoise(png.begin(), png.begin() + 8);
    pngNoise.insert(pngNoise.end(), noise.begin(), noise.end());
    Bytes jpegNoise = {0xFF, 0xD8, 0xFF};
    jpegNoise.insert(jpegNoise.end(), noise.begin(), noise.end());

    // The forged sizes would fail later for want of data too; the reason
    // tells that the size check stopped them before any allocation.
    struct Case {
        const char* what;
        Bytes file;
        const char* reason;
    };
    const Case cases[] = {
        {"noise", noise, "neither"},
        {"PNG signature then noise", pngNoise, "PNG"},
        {"JPEG start then noise", jpegNoise, "JPEG"},
        {"PNG with a damaged checksum", badCrc, "PNG"},
        {"PNG far too wide", hugePng, "PNG: picture is 20000 x 4 pixels, more than 4096 a side"},
        {"JPEG far too tall", hugeJpeg, "JPEG: picture is 16 x 20000 pixels, more than 4096 a side"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageDecoder decoder;
        EXPECT_FALSE(decoder.Decode(c.file.data(), c.file.size()));
        EXPECT_NE(decoder.GetError().find(c.reason), std::string::npos) << decoder.GetError();
        EXPECT_TRUE(decoder.GetPixels().empty());
    }
    ImageDecoder decoder;
    // A null pointer is refused even when the length claims that there is data.
    EXPECT_FALSE(decoder.Decode(nullptr, 10));
}

TEST(ImageDecoder, TheSideLimitIsTheGamesUnlessTheCallerAsksForMore)
{
    Bytes png;
    const Bytes pixels = Pattern(5000, 1, 3);
    ASSERT_TRUE(PngWriter::Encode(5000, 1, 3, pixels.data(), false, png));
    ImageDecoder game;
    EXPECT_FALSE(game.Decode(png.data(), png.size()));
    EXPECT_EQ(game.GetError(), "PNG: picture is 5000 x 1 pixels, more than 4096 a side");
    // 5000 lies between the default limit of 4096 and the larger one a caller may ask for, so the
    // same file fails above and decodes here.
    ImageDecoder tools(ImageDecoder::kLargestSide);
    ASSERT_TRUE(tools.Decode(png.data(), png.size())) << tools.GetError();
    EXPECT_EQ(tools.GetPixels(), pixels);
    // A request beyond the largest side is cut down to it: the message below names 16384, not
    // 100000. The width is patched in the header only, since the size check comes before any pixel
    // is needed.
    ImageDecoder beyond(100000);
    PutBig32(&png[16], 20000);
    PutBig32(&png[29], Crc32(&png[12], 17));
    EXPECT_FALSE(beyond.Decode(png.data(), png.size()));
    EXPECT_EQ(beyond.GetError(), "PNG: picture is 20000 x 1 pixels, more than 16384 a side");
}

TEST(ImageDecoder, ForgetsThePreviousPictureAndError)
{
    Bytes png;
    const Bytes pixels = Pattern(3, 2, 4);
    ASSERT_TRUE(PngWriter::Encode(3, 2, 4, pixels.data(), false, png));
    const Bytes cut(png.begin(), png.begin() + png.size() / 2);

    ImageDecoder decoder;
    ASSERT_TRUE(decoder.Decode(png.data(), png.size()));
    // The same decoder has just held a good picture; none of its size, alpha flag or pixels may
    // remain after this failure.
    EXPECT_FALSE(decoder.Decode(cut.data(), cut.size()));
    EXPECT_EQ(decoder.GetWidth(), 0u);
    EXPECT_FALSE(decoder.HasAlpha());
    EXPECT_TRUE(decoder.GetPixels().empty());
    ASSERT_TRUE(decoder.Decode(png.data(), png.size()));
    // In the other direction, a success must clear the error that the cut file left behind.
    EXPECT_TRUE(decoder.GetError().empty());
    EXPECT_EQ(decoder.GetPixels(), pixels);
}
