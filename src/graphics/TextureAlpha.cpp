/*
 * Keeps a process-wide table of alpha facts, indexed by GL texture name. RecordTextureAlpha judges
 * the pixels once and stores the result, ForgetTextureAlpha blanks the entry, and the two lookups
 * return a pointer into the table, treating an entry of width 0 as unknown. The table is a vector
 * that grows, so a returned pointer may no longer be valid after a later RecordTextureAlpha.
 */
#include "graphics/TextureAlpha.h"

#include <GLES/gl.h>

#include <algorithm>
#include <vector>

namespace {

// Never freed: textures are still deleted while the program's exit destroys
// the objects that hold them, after this file's own statics.
std::vector<TextureAlpha>& Textures()
{
    static auto* textures = new std::vector<TextureAlpha>();
    return *textures;
}

// A texel of at least this alpha belongs to the picture's body.
constexpr unsigned kSolidAlpha = 128;

// The alpha of texel i, scaled to 0..255 for the 4-bit format.
template <typename AlphaOf>
TextureAlpha Judge(unsigned width, unsigned height, AlphaOf alphaOf)
{
    TextureAlpha facts;
    facts.width = width;
    facts.height = height;
    facts.opaque = true;
    // The boxes start inside out, from (width, height) to (0, 0), so the first matching texel sets
    // all four sides.
    facts.x0 = facts.solidX0 = width;
    facts.y0 = facts.solidY0 = height;
    facts.opaqueFromFirstRow.assign(width, 0);
    facts.opaqueFromLastRow.assign(width, height);
    facts.clearFromFirstRow.assign(width, 0);
    facts.clearFromLastRow.assign(width, height);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const unsigned alpha = alphaOf(static_cast<size_t>(y) * width + x);
            facts.opaque = facts.opaque && alpha == 0xFF;
            // The count from the first row grows only while it equals the row, that is, while the
            // run is unbroken. The count from the last row is reset at each break to the rows
            // after it. A column of alphas 255, 255, 0, 255 gives 2 and 1.
            if (alpha == 0xFF && facts.opaqueFromFirstRow[x] == y)
                facts.opaqueFromFirstRow[x] = y + 1;
            if (alpha != 0xFF)
                facts.opaqueFromLastRow[x] = height - 1 - y;
            if (alpha == 0 && facts.clearFromFirstRow[x] == y)
                facts.clearFromFirstRow[x] = y + 1;
            if (alpha != 0)
                facts.clearFromLastRow[x] = height - 1 - y;
            if (alpha == 0)
                continue;
            facts.x0 = std::min(facts.x0, x);
            facts.y0 = std::min(facts.y0, y);
            facts.x1 = std::max(facts.x1, x + 1);
            facts.y1 = std::max(facts.y1, y + 1);
            if (alpha < kSolidAlpha)
                continue;
            facts.solidX0 = std::min(facts.solidX0, x);
            facts.solidY0 = std::min(facts.solidY0, y);
            facts.solidX1 = std::max(facts.solidX1, x + 1);
            facts.solidY1 = std::max(facts.solidY1, y + 1);
        }
    }
    // If x1 is still 0, no texel had any alpha; zeros turn the inverted box into an empty one.
    if (facts.x1 == 0)
        facts.x0 = facts.y0 = 0;
    if (facts.solidX1 == 0)
        facts.solidX0 = facts.solidY0 = 0;
    return facts;
}

// The full box and the empty columns claim nothing about the pixels, so HasClearMargin is false.
TextureAlpha Unknown(unsigned width, unsigned height)
{
    TextureAlpha facts;
    facts.width = width;
    facts.height = height;
    facts.x1 = facts.solidX1 = width;
    facts.y1 = facts.solidY1 = height;
    return facts;
}

TextureAlpha Judge(unsigned format, unsigned type, unsigned width, unsigned height,
                   const unsigned char* pixels)
{
    // Tested before the null check: RGB has no alpha, so it can be judged without pixels.
    if (format == GL_RGB) {
        TextureAlpha facts = Unknown(width, height);
        facts.opaque = true;
        facts.opaqueFromFirstRow.assign(width, height);
        facts.opaqueFromLastRow.assign(width, height);
        facts.clearFromFirstRow.assign(width, 0);
        facts.clearFromLastRow.assign(width, 0);
        return facts;
    }
    if (!pixels || format != GL_RGBA)
        return Unknown(width, height);
    if (type == GL_UNSIGNED_BYTE)
        return Judge(width, height, [pixels](size_t i) { return unsigned(pixels[4 * i + 3]); });
    if (type == GL_UNSIGNED_SHORT_4_4_4_4) {
        // Alpha in the low four bits of each native-endian texel.
        const auto* texels = reinterpret_cast<const unsigned short*>(pixels);
        // Multiplying by 0x11 maps 0xF to 255 and 8 to 136, which makes 8 the lowest four-bit
        // value that counts as solid.
        return Judge(width, height, [texels](size_t i) { return (texels[i] & 0xFu) * 0x11u; });
    }
    return Unknown(width, height);
}

} // namespace

void RecordTextureAlpha(unsigned texture, unsigned format, unsigned type, unsigned width,
                        unsigned height, const unsigned char* pixels)
{
    std::vector<TextureAlpha>& all = Textures();
    // Names skipped over get default entries, whose width of 0 reads as unknown.
    if (texture >= all.size())
        all.resize(texture + 1);
    all[texture] = Judge(format, type, width, height, pixels);
}

void ForgetTextureAlpha(unsigned texture)
{
    std::vector<TextureAlpha>& all = Textures();
    // GL may hand out a deleted name again, so old facts must not stay under it.
    if (texture < all.size())
        all[texture] = TextureAlpha{};
}

const TextureAlpha* BoundTextureAlpha()
{
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return bound > 0 ? FindTextureAlpha(static_cast<unsigned>(bound)) : nullptr;
}

const TextureAlpha* FindTextureAlpha(unsigned texture)
{
    const std::vector<TextureAlpha>& all = Textures();
    if (texture == 0 || texture >= all.size() || all[texture].width == 0)
        return nullptr;
    return &all[texture];
}
