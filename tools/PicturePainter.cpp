/*
 * Turns one manifest row into RGBA pixels. Paint sizes the output, settles Clear and flat Fill
 * rows at once, and hands the rest either to a canvas painter chosen by name, look and role, or to
 * a plain shape with a label. The plain shapes are inside-or-outside tests on points, which Cover
 * samples and blends into the picture, so a later call lies over an earlier one. The label comes
 * last and is the one step that can fail.
 */
#include "PicturePainter.h"

#include <algorithm>

#include "paint/Canvas.h"
#include "paint/MapPagePainter.h"
#include "paint/PaintJob.h"
#include "paint/RoleGuess.h"
#include "paint/RolePainter.h"
#include "paint/SamplePainter.h"
#include "platform/TextRasterizer.h"

namespace {

// Gives 16 samples a pixel, so coverage moves in steps of about 16 out of 255.
constexpr int kSamples = 4; // per side, for smooth edges
constexpr int kMinLetterSize = 6;
constexpr int kMaxLetterSize = 64;

// Alpha is kept, so a rim covers what lies under it as fully as the face does.
Rgba Darker(const Rgba& colour)
{
    return Rgba{static_cast<unsigned char>(colour.r / 2), static_cast<unsigned char>(colour.g / 2),
                static_cast<unsigned char>(colour.b / 2), colour.a};
}

double Square(double v)
{
    return v * v;
}

} // namespace

std::string PicturePainter::ShortName(const std::string& name)
{
    const size_t slash = name.find_last_of('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // Cuts at the first dot, not the last: "a/b.c.tga" gives "b". With no dot, find returns npos
    // and the whole base name stays.
    return base.substr(0, base.find('.'));
}

bool PicturePainter::Paint(const Manifest::PictureRow& row, RgbaPicture& out, std::string& error, int frame, int frames)
{
    // Replaces whatever the caller passed in, so every return below leaves a picture of the row's
    // size, and a Clear row needs nothing more than this.
    out = RgbaPicture(row.width, row.height);
    if (row.look == Manifest::Look::Clear)
        return true;
    // The role is guessed only for Fill rows in the painted style. One taken for a sky or backdrop
    // falls through to Painted; the lettered style keeps it flat and unlabelled.
    if (row.look == Manifest::Look::Fill && !(style_ == Style::Painted && IsBackground(row))) {
        out.Fill(Manifest::ColourOf(row.family));
        return true;
    }
    if (style_ == Style::Lettered)
        return Lettered(row, out, error);
    Painted(row, out, frame, frames);
    return true;
}

// A full-screen background listed as one colour still gets its sky.
bool PicturePainter::IsBackground(const Manifest::PictureRow& row)
{
    // Judged as frame 0 of 1, so the answer is the same for every frame of an animation.
    const Manifest::Role role = RoleGuess::Of(row, PaintJob::For(row, 0, 1));
    return role == Manifest::Role::Sky || role == Manifest::Role::Backdrop;
}

void PicturePainter::Painted(const Manifest::PictureRow& row, RgbaPicture& out, int frame, int frames)
{
    const PaintJob job = PaintJob::For(row, frame, frames);
    Canvas canvas(row.width, row.height);
    // The order decides: the "sample_" prefix wins over the Apple look, which wins over a map
    // page. A role is guessed only for what is left.
    if (job.StartsWith("sample_"))
        SamplePainter::Paint(canvas, job);
    else if (row.look == Manifest::Look::Apple)
        SamplePainter::Apple(canvas);
    else if (MapPagePainter::Paints(job))
        MapPagePainter::Paint(canvas, job);
    else
        RolePainter::Paint(canvas, job, RoleGuess::Of(row, job));
    canvas.CopyTo(out);
}

bool PicturePainter::Lettered(const Manifest::PictureRow& row, RgbaPicture& out, std::string& error)
{
    const Rgba colour = Manifest::ColourOf(row.family);
    // With opaque black underneath, Blend leaves each pixel's alpha at 255, so a row without alpha
    // gets no see-through corners.
    if (!row.alpha)
        out.Fill(Rgba{0, 0, 0, 255});
    Shape(out, row.look, colour);
    return Letter(out, ShortName(row.name), error);
}

void PicturePainter::Cover(RgbaPicture& picture, const Region& inside, const Rgba& colour)
{
    const double step = 1.0 / kSamples;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            int hits = 0;
            // Samples sit at the centres of the sub-cells, 0.125, 0.375, 0.625 and 0.875 into the
            // pixel. An edge crossing half of them gives 8 hits and a coverage of 127.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step) ? 1 : 0;
            picture.Blend(x, y, colour, hits * 255 / (kSamples * kSamples));
        }
    }
}

void PicturePainter::Ringed(RgbaPicture& picture, const Outline& outline, const Rgba& colour)
{
    // A 128 x 64 picture gets a rim of 2 pixels; below 32 pixels the rim stays at 1.
    const double rim = std::max(1.0, std::min(picture.GetWidth(), picture.GetHeight()) / 32.0);
    // The full shape goes down dark first and the shrunk one over it; the other way round the rim
    // colour would hide the face.
    Cover(picture, outline(0.0), Darker(colour));
    Cover(picture, outline(rim), colour);
}

void PicturePainter::Shape(RgbaPicture& picture, Manifest::Look look, const Rgba& colour)
{
    const double w = picture.GetWidth();
    const double h = picture.GetHeight();
    if (look == Manifest::Look::Apple) {
        Apple(picture, colour);
    } else if (look == Manifest::Look::Disc) {
        // Stops half a pixel short of the border: 31.5 for a 64 x 64 picture.
        const double radius = std::min(w, h) / 2 - 0.5;
        Ringed(picture, [=](double inset) -> Region {
            // The inner lambda copies its values, since it is called after this one has returned.
            const double r = radius - inset;
            return [=](double x, double y) { return Square(x - w / 2) + Square(y - h / 2) <= r * r; };
        }, colour);
    } else {
        // A point is inside when it lies within corner of an inner rectangle. At 64 x 64 with no
        // inset, corner is 8 and the rectangle runs from 8.5 to 55.5, so the box spans 0.5 to
        // 63.5. An inset moves the sides in but keeps the corner radius. std::clamp needs edge to
        // be no more than w - edge, which holds from 4 pixels a side.
        const double corner = std::min(w, h) / 8;
        Ringed(picture, [=](double inset) -> Region {
            const double edge = 0.5 + inset + corner;
            return [=](double x, double y) {
                const double cx = std::clamp(x, edge, w - edge);
                const double cy = std::clamp(y, edge, h - edge);
                return Square(x - cx) + Square(y - cy) <= corner * corner;
            };
        }, colour);
    }
}

void PicturePainter::Apple(RgbaPicture& picture, const Rgba& colour)
{
    const double w = picture.GetWidth();
    const double h = picture.GetHeight();
    const double radius = std::min(w, h) * 0.42;
    // The stalk is drawn before the body so that the body hides its foot: at 100 x 100 it runs
    // from 4 down to 20, while the body starts at 14.
    Cover(picture, [=](double x, double y) { return x >= w * 0.48 && x <= w * 0.53 && y >= h * 0.04 && y <= h * 0.2; },
          Rgba{110, 70, 30, 255});
    Cover(picture, [=](double x, double y) {
        return Square((x - w * 0.64) / (w * 0.12)) + Square((y - h * 0.1) / (h * 0.05)) <= 1;
    }, Rgba{60, 150, 50, 255});
    Ringed(picture, [=](double inset) -> Region {
        const double r = radius - inset;
        return [=](double x, double y) { return Square(x - w / 2) + Square(y - h * 0.56) <= r * r; };
    }, colour);
}

// The largest size that fits 85% of the width, white on a dark shadow.
bool PicturePainter::Letter(RgbaPicture& picture, const std::string& label, std::string& error)
{
    const int fit = picture.GetWidth() * 85 / 100;
    TextRasterizer::Bitmap text;
    // A 128 x 128 picture starts at size 42 and steps down by 2 until the text is at most 108
    // wide. The smallest size is accepted even when too wide, which ends the loop.
    int size = std::clamp(picture.GetHeight() / 3, kMinLetterSize, kMaxLetterSize);
    for (;;) {
        if (!text_.Render(label, size, 0, text)) {
            error = "cannot letter \"" + label + "\": " + text_.GetError();
            return false;
        }
        if (text.width <= fit || size == kMinLetterSize)
            break;
        size = std::max(kMinLetterSize, size - 2);
    }
    // Negative when the text is wider than the picture; Blend then drops the pixels outside.
    const int left = (picture.GetWidth() - text.width) / 2;
    const int top = (picture.GetHeight() - text.height) / 2;
    const Rgba shadow{0, 0, 0, 170};
    const Rgba white{255, 255, 255, 255};
    for (int pass = 0; pass < 2; ++pass) {
        const int shift = pass == 0 ? 1 : 0;
        // Only the alpha byte of the rendered text is read, as coverage; the colour comes from the
        // pass.
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x)
                picture.Blend(left + x + shift, top + y + shift, pass == 0 ? shadow : white,
                              text.rgba[(static_cast<size_t>(y) * text.width + x) * 4 + 3]);
    }
    return true;
}
