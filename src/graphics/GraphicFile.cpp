/*
 * Turns picture files into arrays of 24- or 32-bit pixels made with new[], choosing the decoder by
 * file extension. LoadGraphicFile strips the effect suffixes from a name and hands it to LoadTGA
 * or LoadJPG; LoadTGA looks for sibling files when the name itself does not exist, and may merge a
 * colour and an alpha picture into one. LoadTGA2 and LoadJPG ask threadCache first and open a file
 * only when it has nothing. Bad input ends in AppError, so the code after a check relies on that
 * check having passed.
 */
#include "graphics/GraphicFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/files/File.h"
#include "app/log/Globals.h"
#include "app/core/StringUtils.h"
#include "graphics/PictureNames.h"
#include "graphics/PicturePreload.h"
#include "platform/ImageDecoder.h"

namespace {

const char* const kFallbackPicture = "yabl.tga";
// The fallback picture's own name in the code page the game was made in,
// written as hexadecimal.
const char* const kFallbackAliasHex = "FFE1EBEEF7EAEE2E746761";
const int64_t kTgaHeaderSize = 18;
// Indices are single bytes, so 256 entries are the most they can reach.
const unsigned kMaxPalette = 256;

// The low byte comes first: bytes 0x40 0x01 give 0x140, which is 320.
unsigned ReadLe16(const unsigned char* p)
{
    return static_cast<unsigned>(p[0] | p[1] << 8);
}

// A picture file is outside input: it ends the program when it does not
// hold what its header promises.
[[noreturn]] void BadTga(const std::string& name, const char* reason)
{
    AppError("Bad tga file = %s: %s", name.c_str(), reason);
}

// Each reader calls this before it allocates or copies, with sizes counted in 64 bits so that
// width times height times pixel size cannot wrap.
void RequireBytes(int64_t needed, int64_t length, const std::string& name)
{
    if (needed > length)
        BadTga(name, "the file is shorter than its header says");
}

struct TgaHeader {
    unsigned type;
    unsigned paletteLength;
    unsigned paletteEntryBits;
    unsigned width;
    unsigned height;
    unsigned depth;
};

TgaHeader ReadTgaHeader(const unsigned char* bytes, int64_t length, const std::string& name)
{
    RequireBytes(kTgaHeaderSize, length, name);
    // The readers take the data to start right after the 18 header bytes; an ID field would sit in
    // between and shift everything.
    if (bytes[0] != 0)
        BadTga(name, "image ID fields are not supported");
    TgaHeader header{bytes[2], ReadLe16(bytes + 5), bytes[7], ReadLe16(bytes + 12),
                     ReadLe16(bytes + 14), bytes[16]};
    if (header.width == 0 || header.height == 0)
        BadTga(name, "the picture has no pixels");
    // Bounds both sides before any pixel buffer is sized from them.
    if (header.width > ImageDecoder::kMaxSide || header.height > ImageDecoder::kMaxSide)
        BadTga(name, ImageDecoder::TooLarge(header.width, header.height).c_str());
    // Bit 8 marks the run-length variants, such as type 10 for type 2; the readers copy raw pixels
    // and would take run counts for colours.
    if (header.type & 8)
        BadTga(name, "run-length encoding is not supported");
    return header;
}

unsigned char* ReadTrueColour(const unsigned char* data, const TgaHeader& header, int64_t length,
                              const std::string& name)
{
    const int64_t n = header.depth / 8;
    const int64_t count = int64_t{header.width} * header.height;
    // A 2 by 2 picture of 24 bits needs 18 + 4 * 3 = 30 bytes; extra bytes at the end are ignored.
    RequireBytes(kTgaHeaderSize + count * n, length, name);
    auto* pixels = new unsigned char[static_cast<size_t>(count * n)];
    std::memcpy(pixels, data, static_cast<size_t>(count * n));
    // TGA stores blue first, so the first and third bytes change places to give red, green, blue.
    // With four bytes a pixel the alpha stays where it is.
    for (int64_t i = 0; i < count; ++i)
        std::swap(pixels[i * n], pixels[i * n + 2]);
    return pixels;
}

// Expands each one-byte index to three bytes, so callers never see a palette.
unsigned char* ReadColourMapped(const unsigned char* data, const TgaHeader& header, int64_t length,
                                const std::string& name)
{
    if (header.paletteLength == 0 || header.paletteLength > kMaxPalette)
        BadTga(name, "the palette must hold 1 to 256 entries");
    if (header.paletteEntryBits != 24)
        BadTga(name, "palette entries must be 24-bit");
    const int64_t count = int64_t{header.width} * header.height;
    const int64_t paletteBytes = int64_t{header.paletteLength} * 3;
    // Covers the palette and the indices at once: 256 entries and 64 by 64 pixels need 18 + 768 +
    // 4096 = 4882 bytes.
    RequireBytes(kTgaHeaderSize + paletteBytes + count, length, name);
    const unsigned char* palette = data;
    const unsigned char* indices = data + paletteBytes;
    auto* pixels = new unsigned char[static_cast<size_t>(count * 3)];
    for (int64_t i = 0; i < count; ++i) {
        // The palette may hold fewer than 256 entries, so a byte can point past it. The buffer is
        // freed first because BadTga does not return.
        if (indices[i] >= header.paletteLength) {
            delete[] pixels;
            BadTga(name, "a colour index lies past the palette");
        }
        const unsigned char* entry = palette + indices[i] * 3;
        pixels[i * 3] = entry[2];
        pixels[i * 3 + 1] = entry[1];
        pixels[i * 3 + 2] = entry[0];
    }
    return pixels;
}

// Repeats each grey byte three times, so the result has the same 24-bit layout as a colour
// picture.
unsigned char* ReadGrey(const unsigned char* data, const TgaHeader& header, int64_t length,
                        const std::string& name)
{
    const int64_t count = int64_t{header.width} * header.height;
    RequireBytes(kTgaHeaderSize + count, length, name);
    auto* pixels = new unsigned char[static_cast<size_t>(count * 3)];
    for (int64_t i = 0; i < count; ++i)
        std::memset(pixels + i * 3, data[i], 3);
    return pixels;
}

unsigned char* DecodeTga(const unsigned char* bytes, int64_t length, const std::string& name,
                         unsigned* bpp, unsigned* width, unsigned* height)
{
    const TgaHeader header = ReadTgaHeader(bytes, length, name);
    const unsigned char* data = bytes + kTgaHeaderSize;
    unsigned char* pixels = nullptr;
    // Depth alone selects true colour; at 8 bits the type decides between palette indices (1) and
    // grey levels (3). The bpp reported is that of the returned pixels, not of the file: both
    // 8-bit kinds come out as 24.
    if (header.depth == 24 || header.depth == 32) {
        pixels = ReadTrueColour(data, header, length, name);
        *bpp = header.depth;
    } else if (header.depth == 8 && header.type == 1) {
        pixels = ReadColourMapped(data, header, length, name);
        *bpp = 24;
    } else if (header.depth == 8 && header.type == 3) {
        pixels = ReadGrey(data, header, length, name);
        *bpp = 24;
    } else {
        AppError("Bat tga bpp=%d in file = %s", static_cast<int>(header.depth), name.c_str());
    }
    *width = header.width;
    *height = header.height;
    return pixels;
}

std::string ToHex(const std::string& text)
{
    std::string hex;
    char digits[3];
    // The unsigned type matters: a negative char such as 0x80 would widen to FFFFFF80 and be cut
    // to FF by the three-byte buffer.
    for (unsigned char c : text) {
        std::snprintf(digits, sizeof(digits), "%02X", c);
        hex += digits;
    }
    return hex;
}

std::string ToLower(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A part of a colour and alpha pair: a TGA or a JPEG/PNG file.
unsigned char* LoadPart(const std::string& name, unsigned* bpp, unsigned* width, unsigned* height)
{
    // Calls LoadTGA2 rather than LoadTGA, so a part is read as named and no further pair is looked
    // for.
    return GetFileExt(name) == ".tga" ? LoadTGA2(name, bpp, width, height)
                                      : LoadJPG(name, bpp, width, height);
}

// Colour from one picture, alpha from the first byte of each pixel of the other.
unsigned char* MergeColourAndAlpha(const std::string& colourName, const std::string& alphaName,
                                   unsigned* bpp, unsigned* width, unsigned* height)
{
    unsigned colourBpp = 0, alphaBpp = 0, alphaWidth = 0, alphaHeight = 0;
    unsigned char* colour = LoadPart(colourName, &colourBpp, width, height);
    unsigned char* alpha = LoadPart(alphaName, &alphaBpp, &alphaWidth, &alphaHeight);
    const size_t count = size_t{*width} * *height;
    // The alpha is read by the same running index as the colour, so fewer alpha pixels would mean
    // reading past the end of its buffer.
    if (size_t{alphaWidth} * alphaHeight < count) {
        delete[] colour;
        delete[] alpha;
        AppError("Alpha picture %s is smaller than %s", alphaName.c_str(), colourName.c_str());
    }
    // The two parts may differ in pixel size, so each is walked with its own step of 3 or 4 bytes.
    // A 32-bit colour part gives only its first three bytes; its own alpha is dropped.
    const size_t colourStep = colourBpp / 8;
    const size_t alphaStep = alphaBpp / 8;
    auto* merged = new unsigned char[count * 4];
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(merged + i * 4, colour + i * colourStep, 3);
        merged[i * 4 + 3] = alpha[i * alphaStep];
    }
    // Both parts are released with delete[], including any that came from threadCache, so whatever
    // the loaders return must be a new[] array the caller owns.
    delete[] colour;
    delete[] alpha;
    *bpp = 32;
    return merged;
}

} // namespace

unsigned char* LoadGraphicFile(std::string name, unsigned* bpp, unsigned* width, unsigned* height)
{
    std::string file = name;
    // The longer ".blur2" must go before ".blur": otherwise "a.tga.blur2" would become "a.tga2"
    // and its extension would match no loader. The same holds for ".hblur2" and ".hblur".
    for (const char* suffix : {".32", ".border", ".blur2", ".hblur2", ".blur", ".hblur"})
        file = str_replace(suffix, "", file);
    file = str_replace(".tgi", ".tga", file);
    const std::string ext = GetFileExt(file);
    // Lower case serves only to pick the loader; the file is looked up with its case unchanged.
    const std::string kind = ToLower(ext);
    unsigned char* pixels = nullptr;
    if (kind == ".tga")
        pixels = LoadTGA(file, bpp, width, height);
    else if (kind == ".jpg" || kind == ".png")
        pixels = LoadJPG(file, bpp, width, height);
    // Reached with null when the extension matches neither branch; the message gives the name as
    // asked for, suffixes included.
    if (!pixels)
        AppError("Bad graphic file ext = %s in file = %s", ext.c_str(), name.c_str());
    return pixels;
}

unsigned char* LoadTGA(std::string name, unsigned* bpp, unsigned* width, unsigned* height)
{
    if (File::IsExistFile(name))
        return LoadTGA2(name, bpp, width, height);
    // For "ball.tga" the candidates are "ball.jpg.tga" and "ball.jpg" for colour, "ball.gif.tga"
    // and "ball.png" for alpha.
    const std::string c1 = str_replace(".tga", ".jpg.tga", name);
    const std::string a1 = str_replace(".tga", ".gif.tga", name);
    const std::string c2 = str_replace(".tga", ".jpg", name);
    const std::string a2 = str_replace(".tga", ".png", name);
    const bool hasC1 = File::IsExistFile(c1), hasA1 = File::IsExistFile(a1);
    const bool hasC2 = File::IsExistFile(c2), hasA2 = File::IsExistFile(a2);
    // A pair wins over any single file, and within each half the .tga candidate is preferred. A
    // half without its partner is loaded below as a whole picture.
    if ((hasC1 || hasC2) && (hasA1 || hasA2))
        return MergeColourAndAlpha(hasC1 ? c1 : c2, hasA1 ? a1 : a2, bpp, width, height);
    if (hasC1)
        return LoadTGA2(c1, bpp, width, height);
    if (hasA1)
        return LoadTGA2(a1, bpp, width, height);
    if (hasC2)
        return LoadJPG(c2, bpp, width, height);
    if (hasA2)
        return LoadJPG(a2, bpp, width, height);
    // Tested last, so real files of that name come first. The name is compared as hexadecimal,
    // which keeps its raw bytes out of the source.
    if (ToHex(name) == kFallbackAliasHex)
        return LoadTGA2(kFallbackPicture, bpp, width, height);
    AppError("Err Not Found FIle: %s: neither it nor a colour and alpha pair is in the asset index", name.c_str());
}

unsigned char* LoadTGA2(std::string name, unsigned* bpp, unsigned* width, unsigned* height)
{
    // A hit returns at once without touching the file, so the bpp and sizes must have been filled
    // in by threadCache.
    if (unsigned char* cached = threadCache(name, bpp, width, height))
        return cached;
    File file;
    std::string opened = name;
    file.Open(name);
    if (!file) {
        const std::string why = File::WhyNotRead(name);
        opened = kFallbackPicture;
        file.Open(opened);
        if (!file)
            AppError("%s not open: %s; nor is the stand-in %s: %s", name.c_str(), why.c_str(), kFallbackPicture,
                     File::WhyNotRead(kFallbackPicture).c_str());
        AddToLog("Picture %s not read (%s): %s stands in", name.c_str(), why.c_str(), kFallbackPicture);
    }
    return DecodeTga(file.GetData(), file.GetLength(), opened, bpp, width, height);
}

unsigned char* LoadJPG(std::string name, unsigned* bpp, unsigned* width, unsigned* height)
{
    if (unsigned char* cached = threadCache(name, bpp, width, height)) {
        AddToLog("CACHED");
        return cached;
    }
    File file;
    file.Open(name);
    if (!file)
        AppError("Error LoadJPG : %s: %s", name.c_str(), File::WhyNotRead(name).c_str());
    ImageDecoder decoder;
    if (!decoder.Decode(file.GetData(), static_cast<size_t>(file.GetLength())))
        AppError("Error LoadJPG : %s: %s", name.c_str(), decoder.GetError().c_str());
    *bpp = decoder.HasAlpha() ? 32 : 24;
    *width = decoder.GetWidth();
    *height = decoder.GetHeight();
    const size_t row = size_t{*width} * decoder.GetBytesPerPixel();
    const unsigned char* top = decoder.GetPixels().data();
    auto* pixels = new unsigned char[row * *height];
    // Reverses the rows, giving the bottom-first order TGA files usually have: with height 3,
    // output rows 0, 1, 2 come from decoded rows 2, 1, 0.
    for (unsigned y = 0; y < *height; ++y)
        std::memcpy(pixels + size_t{y} * row, top + size_t{*height - 1 - y} * row, row);
    return pixels;
}

// Reads nothing: it returns null and leaves the outputs unset, so a caller must test the result
// before using them.
unsigned char* LoadBMP(std::string, unsigned*, unsigned*, unsigned*)
{
    return nullptr;
}
