/*
 * Lays out pictures in a grid on one cairo surface and saves it as a PNG. Add only collects; Write
 * does all the drawing, and for each entry paints the checkerboard, then the picture over it, then
 * the name. Pictures and rendered names both pass through SurfaceOf, which turns straight-alpha
 * bytes into cairo's premultiplied words. At the end Write turns the finished surface back into
 * plain RGBA rows.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>

#include "platform/PngWriter.h"
#include "platform/TextRasterizer.h"

namespace {

// The largest letter size tried; Label steps down from it to 7.
constexpr int kLabelSize = 11;
constexpr int kChecker = 8;

// A cairo surface of straight-alpha RGBA rows.
cairo_surface_t* SurfaceOf(int width, int height, const std::vector<unsigned char>& rgba)
{
    // The caller owns the returned surface and must destroy it. rgba must hold width * height * 4
    // bytes.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            const uint32_t a = p[3];
            // Cairo's ARGB32 is one native 32-bit word with colour already multiplied by alpha. A
            // red of 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
            row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before it draws from the
    // surface.
    cairo_surface_mark_dirty(s);
    return s;
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    for (int j = 0; j * kChecker < h; ++j)
        for (int i = 0; i * kChecker < w; ++i) {
            // Tiles at the right and bottom edges are cut to the picture's size: a width of 20
            // gives tiles of 8, 8 and 4.
            cairo_rectangle(cr, x + i * kChecker, y + j * kChecker, std::min<double>(kChecker, w - i * kChecker),
                            std::min<double>(kChecker, h - j * kChecker));
            const double v = (i + j) % 2 ? 0.42 : 0.5;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_fill(cr);
        }
}

void Label(cairo_t* cr, TextRasterizer& text, const std::string& name, double x, double y, double width)
{
    TextRasterizer::Bitmap bitmap;
    // Keeps the first size whose bitmap fits the width. If even size 7 is too wide, that bitmap is
    // used and the clip below cuts it. A name that cannot be rendered is left out without failing
    // the sheet.
    for (int size = kLabelSize; size >= 7; --size) {
        if (!text.Render(name, size, 0, bitmap))
            return;
        if (bitmap.width <= width)
            break;
    }
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return;
    cairo_surface_t* s = SurfaceOf(bitmap.width, bitmap.height, bitmap.rgba);
    cairo_save(cr);
    // Centres the name, but never starts left of x, so a name that is too wide loses its end and
    // not its beginning. A bitmap 100 wide in a width of 134 starts 17 to the right.
    const double left = x + std::max(0.0, (width - bitmap.width) / 2);
    // The clip lasts until cairo_restore; without the save and restore pair it would also cut
    // everything drawn later.
    cairo_rectangle(cr, x, y, width, ContactSheet::kLabel);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, left, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

} // namespace

void ContactSheet::Add(const std::string& name, const RgbaPicture& picture)
{
    entries_.push_back({name, picture});
}

bool ContactSheet::Write(const std::string& path, TextRasterizer& text, std::string& error) const
{
    // Rounds up, so 17 entries take 2 rows. With no entries this is 0, and the height below still
    // allows for one empty row.
    const int rows = static_cast<int>((entries_.size() + kColumns - 1) / kColumns);
    const int pitchX = kCell + kGap, pitchY = kCell + kLabel + kGap;
    const int width = kColumns * pitchX + kGap, height = std::max(1, rows) * pitchY + kGap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const double x = kGap + static_cast<double>(i % kColumns) * pitchX;
        const double y = kGap + static_cast<double>(i / kColumns) * pitchY;
        const int w = e.picture.GetWidth(), h = e.picture.GetHeight();
        // Shrinks to fit but never enlarges. A 256 by 64 picture gets scale 0.5, is drawn 128 by
        // 32, and sits 48 below the top of its cell.
        const double scale = std::min(1.0, static_cast<double>(kCell) / std::max(w, h));
        const double dw = w * scale, dh = h * scale, dx = x + (kCell - dw) / 2, dy = y + (kCell - dh) / 2;
        Checkerboard(cr, dx, dy, dw, dh);
        cairo_surface_t* s = SurfaceOf(w, h, e.picture.GetPixels());
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
        // The label may run into the gap on its right: 134 wide against a pitch of 136, which
        // keeps 2 pixels between neighbouring names.
        Label(cr, text, e.name, x, y + kCell + 1, kCell + kGap - 2);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(sheet);
    // Back to straight-alpha RGBA rows for the PNG writer.
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    const int stride = cairo_image_surface_get_stride(sheet);
    const unsigned char* data = cairo_image_surface_get_data(sheet);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            unsigned char* o = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            o[0] = static_cast<unsigned char>(row[x] >> 16);
            o[1] = static_cast<unsigned char>(row[x] >> 8);
            o[2] = static_cast<unsigned char>(row[x]);
            // The background was painted opaque over the whole sheet, so alpha is 255 throughout
            // and the premultiplied colours are already the straight ones.
            o[3] = 255;
        }
    }
    cairo_surface_destroy(sheet);
    if (!PngWriter::Write(path, width, height, rgba.data(), false)) {
        error = "cannot write the contact sheet " + path;
        return false;
    }
    return true;
}
