/*
 * Holds one cairo image and its context, and adds the operations that need the raw pixels or the
 * whole surface. Painters draw through the context, while shadows, texel fills and the final copy
 * read or write memory directly. Such access needs a flush before it and, after writing, a
 * mark_dirty, or cairo may work from stale contents. Pixels are 32-bit words with alpha in the top
 * byte and colours premultiplied by it, so FillTexels multiplies on the way in and CopyTo divides
 * on the way out.
 */
#include "Canvas.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <vector>

#include "tools/RgbaPicture.h"

namespace {

constexpr int kBlurPasses = 3; // three box passes come close to a Gaussian

// One box pass along rows (step 1) or columns (step stride) of an A8 mask.
void BoxPass(std::vector<unsigned char>& mask, int count, int lines, int step, int lineStep, int radius)
{
    // The results overwrite the mask in place, so the window must read from a copy of the
    // untouched values.
    std::vector<int> line(count);
    const int span = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        unsigned char* p = mask.data() + static_cast<size_t>(l) * lineStep;
        for (int i = 0; i < count; ++i)
            line[i] = p[static_cast<size_t>(i) * step];
        // Places outside the line count as zero, so the mask fades towards the picture's edges.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += i >= 0 && i < count ? line[i] : 0;
        for (int i = 0; i < count; ++i) {
            p[static_cast<size_t>(i) * step] = static_cast<unsigned char>((sum + span / 2) / span);
            const int out = i - radius, in = i + radius + 1;
            // Sliding the window by one in and one out keeps the cost independent of the radius.
            sum += (in < count ? line[in] : 0) - (out >= 0 ? line[out] : 0);
        }
    }
}

// Blurs rows, then columns, by swapping the two step sizes. Radius 0 leaves the mask as it is.
void Blur(std::vector<unsigned char>& mask, int width, int height, int stride, int radius)
{
    for (int pass = 0; pass < kBlurPasses && radius > 0; ++pass) {
        BoxPass(mask, width, height, 1, stride, radius);
        BoxPass(mask, height, width, stride, 1, radius);
    }
}

unsigned char Channel(double v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

// cr_ is made from surface_, so surface_ must stay declared before it in the class.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_))
{
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The path runs in a separate context that knows only the offset, so it must use plain picture
// coordinates: a transform set on the main context does not reach it.
void Canvas::Shadow(const Path& path, double dx, double dy, double blur, double alpha)
{
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    cairo_t* m = cairo_create(a8);
    cairo_translate(m, dx, dy);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    unsigned char* data = cairo_image_surface_get_data(a8);
    std::vector<unsigned char> mask(data, data + static_cast<size_t>(stride) * height_);
    // A blur of 6 gives radius 3, and three passes spread the edge by up to 9 pixels. Below 1 the
    // shadow stays sharp.
    Blur(mask, width_, height_, stride, static_cast<int>(std::lround(blur / 2.0)));
    std::copy(mask.begin(), mask.end(), data);
    cairo_surface_mark_dirty(a8);
    cairo_save(cr_);
    // The mask is already in pixels, so the caller's transform must not move it again.
    cairo_identity_matrix(cr_);
    cairo_set_source_rgba(cr_, 0, 0, 0, alpha);
    cairo_mask_surface(cr_, a8, 0, 0);
    cairo_restore(cr_);
    cairo_surface_destroy(a8);
}

void Canvas::FillTexels(const Texel& texel)
{
    cairo_surface_flush(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    for (int y = 0; y < height_; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const Colour c = texel(x + 0.5, y + 0.5);
            const double a = std::clamp(c.a, 0.0, 1.0);
            // Half-transparent pure red is stored as alpha 128 and red 128.
            row[x] = static_cast<uint32_t>(Channel(a)) << 24 | static_cast<uint32_t>(Channel(c.r * a)) << 16 |
                     static_cast<uint32_t>(Channel(c.g * a)) << 8 | Channel(c.b * a);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

// Resets transform and clip so that the paint reaches the whole surface, then gives the caller's
// back.
void Canvas::Flatten(const Colour& under)
{
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OVER);
    under.WithAlpha(1.0).Use(cr_);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::CopyTo(RgbaPicture& out) const
{
    cairo_surface_flush(surface_);
    out = RgbaPicture(width_, height_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    std::vector<unsigned char>& pixels = out.MutablePixels();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t p = row[x];
            const int a = static_cast<int>(p >> 24);
            unsigned char* o = &pixels[(static_cast<size_t>(y) * width_ + x) * 4];
            const int premultiplied[3] = {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                                          static_cast<int>(p & 0xFF)};
            // Alpha 128 with red 128 gives (32640 + 64) / 128, so 255 again. Fully transparent
            // pixels become black, which avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                o[c] = a == 0 ? 0 : static_cast<unsigned char>(std::min(255, (premultiplied[c] * 255 + a / 2) / a));
            o[3] = static_cast<unsigned char>(a);
        }
    }
}
