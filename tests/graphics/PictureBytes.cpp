/*
 * Builds picture files and raw pixel blocks in memory for the graphics tests. The TGA builders
 * turn RGB input into the file's blue-first order, fill in a TgaFields and leave the layout to
 * TgaFile. PNG and JPEG data come from PngWriter and libjpeg, with rows in the order given.
 */
#include "PictureBytes.h"

#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

#include "platform/PngWriter.h"

namespace {

// Stores the low byte first: 300 becomes 0x2C, 0x01. Both positions must already exist in the
// vector.
void PutLe16(std::vector<unsigned char>& out, size_t at, uint16_t value)
{
    out[at] = static_cast<unsigned char>(value & 0xFF);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

} // namespace

// Writes the 18-byte TGA header, then the body unchanged. Nothing compares the two, which lets
// tests make files that are too short. Bytes not set stay zero, including the descriptor in byte
// 17, which puts the first row at the bottom.
std::vector<unsigned char> TgaFile(const TgaFields& header, const std::vector<unsigned char>& body)
{
    std::vector<unsigned char> out(18, 0);
    out[0] = header.idLength;
    out[1] = header.paletteLength ? 1 : 0;
    out[2] = header.type;
    PutLe16(out, 5, header.paletteLength);
    out[7] = header.paletteEntryBits;
    PutLe16(out, 12, header.width);
    PutLe16(out, 14, header.height);
    out[16] = header.depth;
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<unsigned char> TrueColourTga(int width, int height, int bpp,
                                         const std::vector<unsigned char>& pixels)
{
    std::vector<unsigned char> body = pixels;
    const size_t n = static_cast<size_t>(bpp / 8);
    // Swaps red and blue, so 10, 20, 30 is stored as 30, 20, 10; with 32 bits the alpha byte stays
    // in place. Callers pass 24 or 32 bits, which keeps i + 2 inside the pixel.
    for (size_t i = 0; i + n <= body.size(); i += n)
        std::swap(body[i], body[i + 2]);
    TgaFields header;
    header.width = static_cast<uint16_t>(width);
    header.height = static_cast<uint16_t>(height);
    header.depth = static_cast<uint8_t>(bpp);
    return TgaFile(header, body);
}

std::vector<unsigned char> ColourMappedTga(int width, int height,
                                           const std::vector<unsigned char>& paletteRgb,
                                           const std::vector<unsigned char>& indices)
{
    std::vector<unsigned char> body;
    for (size_t i = 0; i + 3 <= paletteRgb.size(); i += 3)
        body.insert(body.end(), {paletteRgb[i + 2], paletteRgb[i + 1], paletteRgb[i]});
    body.insert(body.end(), indices.begin(), indices.end());
    TgaFields header;
    header.type = 1;
    // Three bytes make one entry, so a palette of 9 bytes counts 3.
    header.paletteLength = static_cast<uint16_t>(paletteRgb.size() / 3);
    header.paletteEntryBits = 24;
    header.width = static_cast<uint16_t>(width);
    header.height = static_cast<uint16_t>(height);
    header.depth = 8;
    return TgaFile(header, body);
}

std::vector<unsigned char> GreyTga(int width, int height, const std::vector<unsigned char>& grey)
{
    TgaFields header;
    header.type = 3;
    header.width = static_cast<uint16_t>(width);
    header.height = static_cast<uint16_t>(height);
    header.depth = 8;
    return TgaFile(header, grey);
}

std::vector<unsigned char> PngFile(int width, int height, int channels,
                                   const std::vector<unsigned char>& pixels)
{
    std::vector<unsigned char> out;
    // A failed encoding throws, so a test cannot go on with an empty file.
    if (!PngWriter::Encode(width, height, channels, pixels.data(), false, out))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

std::vector<unsigned char> JpegFile(int width, int height, const std::vector<unsigned char>& rgb)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before the compressor is created, because creation can
    // already report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and may replace it as the
    // output grows.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and has to precede the quality and sampling
    // settings, which it would otherwise reset.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // Full-resolution colour, so that flat areas keep their colours.
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Each write advances next_scanline, which ends the loop. The cast is needed because
        // JSAMPROW is not const; the row is only read.
        JSAMPROW row = const_cast<unsigned char*>(rgb.data()) + info.next_scanline * width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer pointer and size are final only after jpeg_finish_compress. Destroying the
    // compressor does not release this buffer, so it is freed separately.
    std::vector<unsigned char> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// The length of the colour sets the bytes per pixel, so the same code serves RGB and RGBA.
std::vector<unsigned char> Uniform(int width, int height, std::vector<unsigned char> colour)
{
    std::vector<unsigned char> out;
    out.reserve(static_cast<size_t>(width) * height * colour.size());
    for (int i = 0; i < width * height; ++i)
        out.insert(out.end(), colour.begin(), colour.end());
    return out;
}

std::vector<unsigned char> Quadrants(int side, const std::vector<std::vector<unsigned char>>& colours)
{
    std::vector<unsigned char> out;
    const int half = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Needs four colours, in the order low rows left, low rows right, high rows left, high
            // rows right. With side 4, x = 3 and y = 1 give index 1.
            const std::vector<unsigned char>& c = colours[(y >= half ? 2 : 0) + (x >= half ? 1 : 0)];
            out.insert(out.end(), c.begin(), c.end());
        }
    return out;
}
