#include "BubblePainter.h"

#include <cairo.h>
#include <cmath>

#include "CreatureParts.h"
#include "Shapes.h"

namespace {

const Colour kInk = CreatureParts::kInk;
const Colour kPaper = Colour::Hex(0xFFFDF4);
const Colour kPaperShade = Colour::Hex(0xEEE6D0);
// The bubble's outline width and the room it leaves round itself.
constexpr double kLine = 3.0;
constexpr double kMargin = 6.0;
// The share of the height below the bubble where its tail points down.
constexpr double kTailShare = 0.24;

enum class Manner { Said, Round, Thought, Shout, Told };

Manner MannerOf(const PaintJob& job)
{
    switch (job.Variant()) {
    case 2: return Manner::Round;
    case 3: return Manner::Thought;
    case 4: return Manner::Shout;
    case 5: return Manner::Told;
    default: return Manner::Said;
    }
}

struct Body {
    double x, y, w, h;
    double Bottom() const { return y + h; }
    double Right() const { return x + w; }
};

// A curved tail from the bubble's lower edge down to the corner. It runs
// round the way the body's outline does, so where they overlap both fill.
void CurvedTail(cairo_t* cr, const Body& b, double tipX, double tipY)
{
    const double left = b.x + b.w * 0.1, right = b.x + b.w * 0.24, top = b.Bottom() - b.h * 0.2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, right, top);
    cairo_curve_to(cr, right, b.Bottom(), tipX + 16, tipY - 6, tipX, tipY);
    cairo_curve_to(cr, tipX + 6, tipY - 10, left, b.Bottom(), left, top);
    cairo_close_path(cr);
}

// The round edge of a thought: a core with bumps all round it.
void Cloud(cairo_t* cr, const Body& b)
{
    const double r = b.h * 0.2;
    Shapes::RoundedRect(cr, b.x + r, b.y + r, b.w - 2 * r, b.h - 2 * r, r);
    const int across = static_cast<int>(std::round(b.w / (1.7 * r)));
    for (int i = 0; i <= across; ++i) {
        const double x = b.x + r + (b.w - 2 * r) * i / across, bump = r * (i % 2 ? 0.9 : 1.0);
        Shapes::Ellipse(cr, x, b.y + bump, bump, bump);
        Shapes::Ellipse(cr, x, b.Bottom() - bump, bump, bump);
    }
    for (int side : {0, 1})
        Shapes::Ellipse(cr, side ? b.Right() - r : b.x + r, b.y + b.h / 2, r * 1.1, r * 1.1);
}

// A jagged edge: points along the body's sides, every other one drawn in.
void Burst(cairo_t* cr, const Body& b)
{
    const double in = b.h * 0.09, step = b.h * 0.2;
    const std::vector<Point> corners = {{b.x, b.y}, {b.Right(), b.y}, {b.Right(), b.Bottom()}, {b.x, b.Bottom()}};
    std::vector<Point> points;
    for (size_t side = 0; side < corners.size(); ++side) {
        const Point& a = corners[side];
        const Point& z = corners[(side + 1) % corners.size()];
        const double length = std::hypot(z.x - a.x, z.y - a.y);
        const int n = 2 * static_cast<int>(length / (2 * step));
        // Inward is to the right of the way round.
        const double nx = -(z.y - a.y) / length, ny = (z.x - a.x) / length;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / n, d = i % 2 ? in : 0.0;
            points.push_back({a.x + (z.x - a.x) * t + nx * d, a.y + (z.y - a.y) * t + ny * d});
        }
    }
    Shapes::Polygon(cr, points);
}

void Outline(cairo_t* cr, Manner manner, const Body& b, double tipX, double tipY)
{
    switch (manner) {
    case Manner::Said:
        Shapes::RoundedRect(cr, b.x, b.y, b.w, b.h, b.h * 0.3);
        CurvedTail(cr, b, tipX, tipY);
        break;
    case Manner::Round:
        // Round ends, but straight along the lines of text.
        Shapes::RoundedRect(cr, b.x, b.y, b.w, b.h, b.h * 0.5);
        CurvedTail(cr, b, tipX, tipY);
        break;
    case Manner::Thought:
        Cloud(cr, b);
        // A thought rises in two small puffs, not a tail.
        Shapes::Ellipse(cr, b.x + b.w * 0.1, b.Bottom() + (tipY - b.Bottom()) * 0.35, 7, 6);
        Shapes::Ellipse(cr, tipX + 5, tipY - 4, 4, 3.5);
        break;
    case Manner::Shout:
        Burst(cr, b);
        Shapes::Polygon(cr, {{b.x + b.w * 0.1, b.Bottom() - b.h * 0.2}, {b.x + b.w * 0.26, b.Bottom() - b.h * 0.2},
                             {tipX, tipY}});
        break;
    case Manner::Told:
        Shapes::RoundedRect(cr, b.x, b.y, b.w, b.h, b.h * 0.12);
        Shapes::Polygon(cr, {{b.x + b.w * 0.1, b.Bottom() - 2}, {b.x + b.w * 0.22, b.Bottom() - 2}, {tipX, tipY}});
        break;
    }
}

} // namespace

void BubblePainter::Paint(Canvas& canvas, const PaintJob& job)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    const Manner manner = MannerOf(job);
    const Body body{kMargin, kMargin, w - 2 * kMargin, h * (1.0 - kTailShare) - kMargin};
    const double tipX = kMargin + 2, tipY = h - kMargin + 2;
    const auto path = [&](cairo_t* c) { Outline(c, manner, body, tipX, tipY); };
    canvas.Shadow(path, 0, 3, 6, 0.35);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline first at twice its width, then the paper over its inner
    // half: the parts of the path overlap without lines where they join.
    path(cr);
    Shapes::Stroke(cr, kInk, 2 * kLine);
    path(cr);
    Shapes::UseVertical(cr, kPaper, kPaperShade, body.y, body.Bottom());
    cairo_fill(cr);
    if (manner == Manner::Told) {
        // A second, fainter line inside: the narrator's frame.
        const double in = 2.5 * kLine;
        Shapes::RoundedRect(cr, body.x + in, body.y + in, body.w - 2 * in, body.h - 2 * in, body.h * 0.08);
        Shapes::Stroke(cr, kInk.WithAlpha(0.35), kLine * 0.6);
    }
}
