#include "GroundTexture.h"

#include <cairo.h>
#include <cmath>
#include <functional>

#include "Noise.h"
#include "Shapes.h"

namespace {

using Material = GroundTexture::Material;
constexpr double kPi = 3.14159265358979323846;
constexpr int kNoiseCells = 4;
constexpr int kOctaves = 4;

// Calls f at the point and its copies one canvas away, so that a piece
// crossing an edge shows on both sides.
void Tiled(double w, double h, double x, double y, const std::function<void(double, double)>& f)
{
    for (double dy : {-h, 0.0, h})
        for (double dx : {-w, 0.0, w})
            f(x + dx, y + dy);
}

// A base colour shaded by tileable noise, with a fine grain.
void Mottled(Canvas& canvas, const Colour& base, double depth, double grain, const Noise& noise)
{
    const double w = canvas.W(), h = canvas.H();
    canvas.FillTexels([&](double x, double y) {
        const double n = noise.Fractal(x / w * kNoiseCells, y / h * kNoiseCells, kNoiseCells, kOctaves);
        const double fine = noise.Value(x / w * 64, y / h * 64, 64) - 0.5;
        return base.Shade((n - 0.5) * depth + fine * grain);
    });
}

void Pebbles(cairo_t* cr, double w, double h, int count, const Colour& c, double size, Noise& noise)
{
    for (int i = 0; i < count; ++i) {
        const double x = noise.Range(0, w), y = noise.Range(0, h);
        const double rx = size * noise.Range(0.5, 1.2), ry = rx * noise.Range(0.55, 0.85);
        const Colour tone = c.Shade(noise.Range(-0.15, 0.2));
        Tiled(w, h, x, y, [&](double px, double py) {
            Shapes::Ellipse(cr, px + 1, py + 1.5, rx, ry);
            Colour::Hex(0x000000, 0.25).Use(cr);
            cairo_fill(cr);
            Shapes::Ellipse(cr, px, py, rx, ry);
            Shapes::UseVolume(cr, tone, px, py, rx);
            cairo_fill(cr);
        });
    }
}

// Rows of blocks, every other row shifted by half a block, with bevelled
// edges and a dark joint between them.
void Bricks(cairo_t* cr, double w, double h, int rows, int perRow, const Colour& c, double joint, Noise& noise)
{
    const double bh = h / rows, bw = w / perRow;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < perRow; ++k) {
            const double x = k * bw + (r % 2 ? bw / 2 : 0), y = r * bh;
            const Colour tone = c.Shade(noise.Range(-0.12, 0.1));
            Tiled(w, h, x, y, [&](double px, double py) {
                Shapes::RoundedRect(cr, px + joint / 2, py + joint / 2, bw - joint, bh - joint, joint);
                Shapes::UseVertical(cr, tone.WithAlpha(0.35), tone.Shade(-0.25).WithAlpha(0.5), py, py + bh);
                cairo_fill_preserve(cr);
                Shapes::Stroke(cr, tone.Shade(0.3).WithAlpha(0.5), 1.0);
            });
        }
    }
}

void Cracks(cairo_t* cr, double w, double h, int count, const Colour& c, double width, Noise& noise)
{
    for (int i = 0; i < count; ++i) {
        double x = noise.Range(0, w), y = noise.Range(0, h), a = noise.Range(0, 2 * kPi);
        const int steps = 4 + noise.Below(4);
        std::vector<Point> path{{x, y}};
        for (int s = 0; s < steps; ++s) {
            a += noise.Range(-0.7, 0.7);
            x += std::cos(a) * w * 0.06;
            y += std::sin(a) * h * 0.06;
            path.push_back({x, y});
        }
        Tiled(w, h, 0, 0, [&](double dx, double dy) {
            cairo_move_to(cr, path[0].x + dx, path[0].y + dy);
            for (const Point& p : path)
                cairo_line_to(cr, p.x + dx, p.y + dy);
        });
        Shapes::Stroke(cr, c, width);
    }
}

void Planks(Canvas& canvas, const WorldLook& look, const Noise& noise)
{
    const double w = canvas.W(), h = canvas.H();
    constexpr int kPlanks = 4;
    const Colour wood = look.ground.Shade(0.1);
    canvas.FillTexels([&](double x, double y) {
        const int plank = static_cast<int>(y / h * kPlanks);
        const double grain = std::sin((x / w * 6 + noise.Value(x / w * 4, y / h * 16, 16) * 3) * 2 * kPi);
        const double inPlank = std::fmod(y / h * kPlanks, 1.0);
        const double edge = inPlank < 0.06 || inPlank > 0.94 ? -0.45 : 0.0;
        return wood.Shade(0.08 * grain + 0.06 * ((plank * 37) % 5 - 2) / 2.0 + edge);
    });
    cairo_t* cr = canvas.Cr();
    for (int p = 0; p < kPlanks; ++p)
        for (double x : {w * 0.08, w * 0.58}) {
            const double y = h * (p + 0.5) / kPlanks;
            Shapes::Ellipse(cr, x + (p % 2) * w * 0.25, y, 2.2, 2.2);
            Shapes::UseVolume(cr, Colour::Hex(0x8A8A90), x, y, 2.2);
            cairo_fill(cr);
        }
}

void Scatter(cairo_t* cr, double w, double h, int count, const Colour& c, double r, Noise& noise)
{
    for (int i = 0; i < count; ++i) {
        const double x = noise.Range(0, w), y = noise.Range(0, h), s = r * noise.Range(0.5, 1.0);
        Tiled(w, h, x, y, [&](double px, double py) { Shapes::Ellipse(cr, px, py, s, s); });
    }
    c.Use(cr);
    cairo_fill(cr);
}

} // namespace

Material GroundTexture::Of(World world)
{
    switch (world) {
    case World::Forest: return Material::Earth;
    case World::Cave: return Material::Sand;
    case World::Egypt: return Material::Sandstone;
    case World::Winter: return Material::Ice;
    case World::Underwater: return Material::BlueStone;
    case World::Halloween: return Material::DarkEarth;
    case World::Hell: return Material::RedRock;
    case World::Pirate: return Material::Wood;
    }
    return Material::Earth;
}

void GroundTexture::Fill(Canvas& canvas, Material material, const WorldLook& look, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise noise(seed);
    const Noise field(seed ^ 0x5bd1e995u);
    switch (material) {
    case Material::Earth:
        Mottled(canvas, look.ground, 0.45, 0.12, field);
        Scatter(cr, w, h, 40, look.ground_dark.WithAlpha(0.5), w / 80, noise);
        Pebbles(cr, w, h, 9, look.ground_light, w / 22, noise);
        break;
    case Material::DarkEarth:
        Mottled(canvas, look.ground, 0.5, 0.12, field);
        Pebbles(cr, w, h, 8, look.ground_light.Shade(-0.1), w / 20, noise);
        Scatter(cr, w, h, 16, look.accent.WithAlpha(0.25), w / 90, noise);
        break;
    case Material::Sand:
        canvas.FillTexels([&](double x, double y) {
            const double ripple = std::sin((y / h * 8 + field.Value(x / w * 4, y / h * 4, 4) * 2.5) * 2 * kPi);
            const double grain = field.Value(x / w * 96, y / h * 96, 96) - 0.5;
            return look.ground.Shade(0.06 * ripple + 0.2 * grain);
        });
        Scatter(cr, w, h, 30, look.ground_dark.WithAlpha(0.45), w / 110, noise);
        break;
    case Material::Sandstone:
        Mottled(canvas, look.ground, 0.25, 0.18, field);
        Bricks(cr, w, h, 4, 2, look.ground, w / 40, noise);
        break;
    case Material::GreyStone:
        Mottled(canvas, Colour::Hex(0x8A8C94), 0.3, 0.15, field);
        Bricks(cr, w, h, 3, 2, Colour::Hex(0x9A9CA6), w / 30, noise);
        Cracks(cr, w, h, 3, Colour::Hex(0x3A3C44, 0.5), 1.0, noise);
        break;
    case Material::Ice:
        canvas.FillTexels([&](double x, double y) {
            const double n = field.Fractal(x / w * kNoiseCells, y / h * kNoiseCells, kNoiseCells, kOctaves);
            const double streak = std::pow(std::fabs(std::sin((x / w + y / h) * 2 * kPi * 2)), 12.0);
            return look.ground.Shade((n - 0.5) * 0.5 + 0.3 * streak);
        });
        Cracks(cr, w, h, 5, look.ground_light.WithAlpha(0.8), 1.2, noise);
        Scatter(cr, w, h, 24, Colour::Hex(0xFFFFFF, 0.7), w / 120, noise);
        break;
    case Material::BlueStone:
        Mottled(canvas, look.ground_dark, 0.3, 0.1, field);
        Pebbles(cr, w, h, 14, look.ground, w / 9, noise);
        Scatter(cr, w, h, 20, look.top.WithAlpha(0.5), w / 70, noise);
        break;
    case Material::RedRock:
        Mottled(canvas, look.ground, 0.55, 0.15, field);
        Cracks(cr, w, h, 6, Colour::Hex(0xFF7A1E, 0.35), 4.0, noise);
        noise = Noise(seed);
        Cracks(cr, w, h, 6, Colour::Hex(0xFFC040, 0.9), 1.3, noise);
        break;
    case Material::Wood:
        Planks(canvas, look, field);
        break;
    }
}
