#include "FontAssets.h"

#include <algorithm>
#include <set>

#include "graphics/FontProvider.h"
#include "platform/PngWriter.h"
#include "platform/TextRasterizer.h"

namespace {

// Clear columns between glyphs; a glyph's cell takes in one on each side.
constexpr int kGap = 6;
constexpr int kMargin = 8;
constexpr int kBandWidth = 1024;
constexpr int kMapFontSize = 32;
// The world map's font, set up by the map itself.
const char* const kMapPicture = "09map.png";
const char* const kMapChars = "0123456789";
const Rgba kWhite{255, 255, 255, 255};
// The band fonts' glyphs wear a dark rim this many pixels wide. The rim is
// ink to the loader, so it widens every cell: the fonts' negative letter
// spacings then lay the rims of neighbours over each other and still leave
// the white faces of two figures apart.
constexpr int kRim = 3;
const Rgba kRimColour{40, 32, 24, 255};

// One character cut to its inked columns, rows as the line rasterises them:
// its white face and, under it, its rim (the face grown by the rim's width).
struct Glyph {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha;
    std::vector<unsigned char> rim;
};

bool Inked(const TextRasterizer::Bitmap& bitmap, int x, int threshold)
{
    for (int y = 0; y < bitmap.height; ++y)
        if (bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3] > threshold)
            return true;
    return false;
}

// A glyph of separate strokes (a double quote) would make two cells, so a
// faint hairline joins its strokes at their top row.
void Bridge(Glyph& glyph, int threshold)
{
    const auto column = [&](int x) {
        int top = -1;
        for (int y = 0; y < glyph.height && top < 0; ++y)
            if (glyph.alpha[static_cast<size_t>(y) * glyph.width + x] > threshold)
                top = y;
        return top;
    };
    int row = glyph.height;
    for (int x = 0; x < glyph.width; ++x)
        if (column(x) >= 0)
            row = std::min(row, column(x));
    for (int x = 0; x < glyph.width; ++x)
        if (column(x) < 0)
            glyph.alpha[static_cast<size_t>(row) * glyph.width + x] = static_cast<unsigned char>(threshold + 16);
}

bool Rasterise(TextRasterizer& text, char c, int size, int threshold, Glyph& out, std::string& error)
{
    TextRasterizer::Bitmap bitmap;
    if (!text.Render(std::string(1, c), size, 0, bitmap)) {
        error = std::string("cannot rasterise '") + c + "': " + text.GetError();
        return false;
    }
    int first = bitmap.width, last = -1;
    for (int x = 0; x < bitmap.width; ++x) {
        if (Inked(bitmap, x, threshold)) {
            first = std::min(first, x);
            last = x;
        }
    }
    if (last < 0) {
        error = std::string("no ink for '") + c + "'";
        return false;
    }
    out.width = last - first + 1;
    out.height = bitmap.height;
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const unsigned char a = bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + first + x) * 4 + 3];
            // Fainter than ink, the column would not count: drop it rather than half-count it.
            out.alpha[static_cast<size_t>(y) * out.width + x] = Inked(bitmap, first + x, threshold) ? a : 0;
        }
    Bridge(out, threshold);
    return true;
}

// Widens the glyph by r columns on either side and rows above and below,
// and gives it a rim: every pixel takes the strongest face alpha within r.
void AddRim(Glyph& glyph, int r)
{
    Glyph wide;
    wide.width = glyph.width + 2 * r;
    wide.height = glyph.height + 2 * r;
    wide.alpha.assign(static_cast<size_t>(wide.width) * wide.height, 0);
    wide.rim = wide.alpha;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            wide.alpha[static_cast<size_t>(y + r) * wide.width + x + r] =
                glyph.alpha[static_cast<size_t>(y) * glyph.width + x];
    for (int y = 0; y < wide.height; ++y)
        for (int x = 0; x < wide.width; ++x) {
            unsigned char most = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u >= 0 && v >= 0 && u < wide.width && v < wide.height && dx * dx + dy * dy <= r * r)
                        most = std::max(most, wide.alpha[static_cast<size_t>(v) * wide.width + u]);
                }
            wide.rim[static_cast<size_t>(y) * wide.width + x] = most;
        }
    glyph = std::move(wide);
}

void Put(RgbaPicture& picture, const Glyph& glyph, int left, int top)
{
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const size_t i = static_cast<size_t>(y) * glyph.width + x;
            if (!glyph.rim.empty())
                picture.Blend(left + x, top + y, kRimColour, glyph.rim[i]);
            picture.Blend(left + x, top + y, kWhite, glyph.alpha[i]);
        }
}

} // namespace

std::vector<FontAssets::Row> FontAssets::Rows()
{
    std::vector<Row> rows;
    std::set<std::string> seen;
    for (const FontProvider::Slot& slot : FontProvider::Slots()) {
        // A suffixed name is the same picture made smaller.
        const std::string picture = slot.picture;
        const std::string file = picture.substr(0, picture.find(".png") + 4);
        if (!seen.insert(file).second)
            continue;
        // A band about as tall as the font's line height.
        const int size = static_cast<int>(slot.line_height) * 3 / 4;
        rows.push_back(Row{file, slot.chars, size, false});
    }
    rows.push_back(Row{kMapPicture, kMapChars, kMapFontSize, true});
    return rows;
}

bool FontAssets::Paint(const Row& row, TextRasterizer& text, RgbaPicture& out, std::string& error)
{
    const int threshold = row.single_row ? 0 : kInkThreshold;
    std::vector<Glyph> glyphs(row.chars.size());
    for (size_t i = 0; i < row.chars.size(); ++i) {
        if (!Rasterise(text, row.chars[i], row.pixel_size, threshold, glyphs[i], error))
            return false;
        if (!row.single_row)
            AddRim(glyphs[i], kRim);
    }
    const int line = glyphs.front().height;
    // Reading order: left to right, then band by band down the picture.
    std::vector<std::pair<int, int>> places;
    int width = row.single_row ? 0 : kBandWidth;
    int x = kGap, band = 0;
    for (const Glyph& glyph : glyphs) {
        if (!row.single_row && x + glyph.width + kGap > kBandWidth) {
            x = kGap;
            ++band;
        }
        places.emplace_back(x, kMargin + band * (line + kMargin));
        x += glyph.width + kGap;
    }
    if (row.single_row)
        width = x;
    const int height = row.single_row ? line : kMargin + (band + 1) * (line + kMargin);
    out = RgbaPicture(width, height);
    for (size_t i = 0; i < glyphs.size(); ++i)
        Put(out, glyphs[i], places[i].first, row.single_row ? 0 : places[i].second);
    return true;
}

bool FontAssets::Write(const Writer& write, std::string& error)
{
    TextRasterizer text(std::string{});
    if (!text.IsReady()) {
        error = std::string("no font: install fonts-noto-core for ") + TextRasterizer::kFontName;
        return false;
    }
    for (const Row& row : Rows()) {
        RgbaPicture picture(1, 1);
        if (!Paint(row, text, picture, error))
            return false;
        std::vector<unsigned char> png;
        if (!PngWriter::Encode(picture.GetWidth(), picture.GetHeight(), 4, picture.GetPixels().data(), false, png)) {
            error = "cannot encode " + row.picture;
            return false;
        }
        if (!write(row.picture, png))
            return false;
    }
    return true;
}
