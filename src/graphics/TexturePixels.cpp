/*
 * Prepares pictures for GL upload. GeneratePicture32 and GeneratePicture share one path:
 * AverageBlocks changes the caller's buffer in place, then Sample picks one pixel per d x d block
 * and a lambda stores it as full bytes or packed into 16 bits. The factor d must be at least 1,
 * because sizes are divided by it. PadToPowerOfTwo works separately, copying a picture onto a
 * larger canvas.
 */
#include "graphics/TexturePixels.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/engine/GameEngine.h"
#include "graphics/PictureNames.h"

namespace {

unsigned BytesPerPixel(unsigned bpp)
{
    return bpp == 24 ? 3 : 4;
}

// The 32-bit path reads the second and the last-but-one row or column
// from the outer one beside it.
unsigned Substitute(unsigned i, unsigned size)
{
    // For size 8, index 1 reads 0 and index 6 reads 7.
    if (i == 1)
        return 0;
    if (i + 2 == size)
        return size - 1;
    return i;
}

// Every d x d block but those of the last block row and column gets the
// truncated mean of its pixels.
void AverageBlocks(unsigned char* pixels, unsigned width, unsigned height, unsigned bpp, int d,
                   bool substitute)
{
    const unsigned n = BytesPerPixel(bpp);
    const unsigned step = static_cast<unsigned>(d);
    if (step == 1 || width == step || height == step)
        return;
    const unsigned area = step * step;
    // The strict comparison leaves the last block alone: with width 8 and d 2, the blocks at 0, 2
    // and 4 are averaged and the one at 6 keeps its pixels.
    for (unsigned by = 0; by + step < height; by += step) {
        for (unsigned bx = 0; bx + step < width; bx += step) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (unsigned y = by; y < by + step; ++y) {
                for (unsigned x = bx; x < bx + step; ++x) {
                    const unsigned sy = substitute ? Substitute(y, height) : y;
                    const unsigned sx = substitute ? Substitute(x, width) : x;
                    const unsigned char* p = pixels + (static_cast<size_t>(sy) * width + sx) * n;
                    for (unsigned c = 0; c < n; ++c)
                        sum[c] += p[c];
                }
            }
            for (unsigned y = by; y < by + step; ++y)
                for (unsigned x = bx; x < bx + step; ++x)
                    for (unsigned c = 0; c < n; ++c)
                        pixels[(static_cast<size_t>(y) * width + x) * n + c] =
                            static_cast<unsigned char>(sum[c] / area);
        }
    }
}

// Calls emit(texel index, source pixel) for every texel of the reduced
// picture: texel (X, Y) comes from source pixel (dX + d - 1, dY + d - 1).
template <typename Emit>
void Sample(const unsigned char* pixels, unsigned width, unsigned height, unsigned bpp, int d,
            Emit emit)
{
    const unsigned n = BytesPerPixel(bpp);
    const unsigned step = static_cast<unsigned>(d);
    const unsigned outWidth = width / step;
    const unsigned outHeight = height / step;
    for (unsigned y = 0; y < outHeight; ++y)
        for (unsigned x = 0; x < outWidth; ++x) {
            // Takes the last pixel of the block, which holds the mean if the block was averaged.
            // With width 8 and d 2, the last texel comes from pixel 7, the outermost one.
            const size_t source = static_cast<size_t>(step * y + step - 1) * width + step * x + step - 1;
            emit(static_cast<size_t>(y) * outWidth + x, pixels + source * n);
        }
}

// Must agree with the outWidth x outHeight that Sample walks, since the output buffers are sized
// from it.
size_t TexelCount(unsigned width, unsigned height, int d)
{
    return static_cast<size_t>(width / static_cast<unsigned>(d)) * (height / static_cast<unsigned>(d));
}

} // namespace

int ReductionFactor(const std::string& name)
{
    const std::string ext = GetFileExt(name);
    if (ext == ".hblur2")
        return 4;
    if (ext == ".hblur")
        return 2;
    // ".blur" and ".blur2" also end here, although AsksFor32Bit accepts them.
    return 1;
}

bool AsksFor32Bit(const std::string& name)
{
    const std::string ext = GetFileExt(name);
    return ext == ".32" || ext == ".blur" || ext == ".blur2" || ext == ".hblur" || ext == ".hblur2";
}

ConvertedPicture GeneratePicture32(unsigned char* pixels, unsigned width, unsigned height,
                                   unsigned bpp, int d)
{
    AverageBlocks(pixels, width, height, bpp, d, true);
    const unsigned n = BytesPerPixel(bpp);
    ConvertedPicture out;
    out.format = n == 3 ? GL_RGB : GL_RGBA;
    out.type = GL_UNSIGNED_BYTE;
    out.pixels.assign(TexelCount(width, height, d) * n, 0);
    Sample(pixels, width, height, bpp, d, [&](size_t texel, const unsigned char* p) {
        std::memcpy(&out.pixels[texel * n], p, n);
    });
    return out;
}

ConvertedPicture GeneratePicture(unsigned char* pixels, unsigned width, unsigned height,
                                 unsigned bpp, int d)
{
    AverageBlocks(pixels, width, height, bpp, d, false);
    const bool rgb = BytesPerPixel(bpp) == 3;
    ConvertedPicture out;
    out.format = rgb ? GL_RGB : GL_RGBA;
    out.type = rgb ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_SHORT_4_4_4_4;
    out.pixels.assign(TexelCount(width, height, d) * 2, 0);
    Sample(pixels, width, height, bpp, d, [&](size_t texel, const unsigned char* p) {
        // RGB 255, 128, 0 is cut to 31, 32, 0 and packs to 0xFC00. In the 4-4-4-4 case alpha takes
        // the low four bits, where the alpha scan of such textures expects it.
        const uint16_t value = rgb
            ? static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3))
            : static_cast<uint16_t>((p[0] >> 4) << 12 | (p[1] >> 4) << 8 | (p[2] >> 4) << 4 | (p[3] >> 4));
        // Copying the value's bytes keeps native byte order, which GL expects of packed 16-bit
        // texels.
        std::memcpy(&out.pixels[texel * 2], &value, 2);
    });
    return out;
}

unsigned char* PadToPowerOfTwo(const char* pixels, unsigned bpp, unsigned width, unsigned height,
                               unsigned* newWidth, unsigned* newHeight)
{
    unsigned w2 = NextPow2(width);
    unsigned h2 = NextPow2(height);
    const unsigned ratio = GameEngine::GetMaxAspectRatio();
    // Doubles the shorter side until the limit holds: 256 x 8 with a limit of 8 becomes 256 x 32.
    // The limit must be at least 1, or the loop would not end once the sides were equal.
    while (std::max(w2, h2) / std::min(w2, h2) > ratio) {
        if (w2 > h2)
            h2 *= 2;
        if (w2 < h2)
            w2 *= 2;
    }
    const size_t n = bpp / 8;
    const size_t rowBytes = static_cast<size_t>(width) * n;
    const size_t canvasRow = static_cast<size_t>(w2) * n;
    auto* canvas = new unsigned char[canvasRow * h2]();
    // Rows move to a wider stride: 100 pixels at 24 bits fill 300 of 384 bytes, and the rest stays
    // zero.
    for (unsigned y = 0; y < height; ++y)
        std::memcpy(canvas + y * canvasRow, pixels + y * rowBytes, rowBytes);
    *newWidth = w2;
    *newHeight = h2;
    return canvas;
}

bool isPow2(int x)
{
    const unsigned u = static_cast<unsigned>(x);
    // Subtracting 1 flips the lowest set bit and the bits below it: 8 & 7 is 0, 6 & 5 is 4. Zero
    // passes too.
    return (u & (u - 1)) == 0;
}

unsigned NextPow2(unsigned x)
{
    unsigned p = 1;
    // x must not exceed 2^31; beyond that p would wrap to 0 and the loop would not end.
    while (p < x)
        p *= 2;
    return p;
}
