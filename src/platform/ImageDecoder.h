#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;
struct jpeg_decompress_struct;

// Decodes a PNG or a JPEG held in memory into 8-bit RGB or RGBA rows from the
// top row down. The format is told by the file's signature. Broken, truncated
// or unsupported input makes Decode answer false with a one-line reason;
// nothing is printed.
class ImageDecoder {
public:
    // Pictures larger than this on either side are refused from their
    // header, before any pixel is decoded: no texture of the game needs
    // more, and a small file must not make us allocate and decode gigabytes.
    static constexpr unsigned kMaxSide = 4096;
    // The most any decoder takes, for pictures made by our own tools.
    static constexpr unsigned kLargestSide = 16384;
    // The reason given for a picture over the limit.
    static std::string TooLarge(unsigned width, unsigned height, unsigned limit = kMaxSide);

    explicit ImageDecoder(unsigned maxSide = kMaxSide) : maxSide_(maxSide < kLargestSide ? maxSide : kLargestSide) {}

    bool Decode(const unsigned char* bytes, size_t length);

    unsigned GetWidth() const { return width_; }
    unsigned GetHeight() const { return height_; }
    bool HasAlpha() const { return hasAlpha_; }
    unsigned GetBytesPerPixel() const { return hasAlpha_ ? 4 : 3; }
    const std::vector<unsigned char>& GetPixels() const { return pixels_; }
    const std::string& GetError() const { return error_; }

private:
    bool DecodePng(const unsigned char* bytes, size_t length);
    bool CheckPngSize(const unsigned char* bytes, size_t length);
    bool ReadPngImage(png_struct_def* png, png_info_def* info);
    bool DecodeJpeg(const unsigned char* bytes, size_t length);
    bool ReadJpegImage(jpeg_decompress_struct& info, const unsigned char* bytes, size_t length);
    bool Prepare(unsigned width, unsigned height, bool hasAlpha);
    bool Fail(const std::string& reason);

    unsigned maxSide_;
    unsigned width_ = 0;
    unsigned height_ = 0;
    bool hasAlpha_ = false;
    std::vector<unsigned char> pixels_;
    std::vector<unsigned char*> rows_;
    std::string error_;
};
