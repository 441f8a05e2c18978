/*
 * Encodes 8-bit RGB or RGBA pixels as a PNG in memory, and can store that in a file. Encode checks
 * its input, lists the row pointers and lets WriteImage drive libpng, whose output Append collects
 * in the caller's vector. Write encodes first and opens the file afterwards, so a failed encoding
 * leaves an existing file as it was.
 */
#include "platform/PngWriter.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

namespace {

void Append(png_structp png, png_bytep data, size_t count)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// Given no flush function, libpng would use its own, which takes the io pointer for a FILE.
void Flush(png_structp) {}

// Drops the message; callers learn of the failure from the false that WriteImage returns.
void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Holds the setjmp point; keeps no C++ object of its own across libpng calls.
bool WriteImage(png_structp png, png_infop info, int width, int height, int channels,
                png_bytep* rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool PngWriter::Encode(int width, int height, int channels, const unsigned char* pixels,
                       bool flipRows, std::vector<unsigned char>& out)
{
    out.clear();
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4))
        return false;
    const size_t stride = static_cast<size_t>(width) * channels;
    // libpng copies each row before it filters it, so the input stays untouched.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        // With three rows and flipRows set, output rows 0, 1, 2 come from input rows 2, 1, 0.
        const int source = flipRows ? height - 1 - y : y;
        rows[y] = const_cast<png_bytep>(pixels + stride * source);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info) {
        png_set_write_fn(png, &out, Append, Flush);
        ok = WriteImage(png, info, width, height, channels, rows.data());
    }
    // Also copes with png or info being null after a failed creation.
    png_destroy_write_struct(&png, &info);
    // An error midway leaves part of a PNG in out.
    if (!ok)
        out.clear();
    return ok;
}

bool PngWriter::Write(const std::string& path, int width, int height, const unsigned char* rgba,
                      bool flipRows)
{
    std::vector<unsigned char> bytes;
    if (!Encode(width, height, 4, rgba, flipRows, bytes))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that it runs even after a short write; it also writes out buffered
    // data, so its result counts.
    return (std::fclose(file) == 0) && written;
}
