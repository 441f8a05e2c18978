/*
 * Maps a world to its ground materials and paints a chosen material over a canvas. Fill lays a
 * base over the whole canvas first and then adds marks such as pebbles, bricks or cracks on top,
 * so the order within a case matters. Two noise sources are derived from one seed: field is
 * sampled by position for the base, while noise hands out numbers in turn for placing marks, so
 * adding or moving a call changes the marks after it. Coordinates are divided by the canvas size,
 * which keeps a pattern's proportions at any resolution.
 */
#include "GroundTexture.h"

#include <cairo.h>
#include <cmath>

#include "Noise.h"
#include "Shapes.h"
#include "TextureStrokes.h"
#include "WorldTextures.h"

namespace {

using Material = GroundTexture::Material;
constexpr double kPi = 3.14159265358979323846;
constexpr int kNoiseCells = 4;
constexpr int kOctaves = 4;

void Planks(Canvas& canvas, const WorldLook& look, const Noise& noise)
{
    const double w = canvas.W(), h = canvas.H();
    constexpr int kPlanks = 4;
    const Colour wood = look.ground.Shade(0.1);
    canvas.FillTexels([&](double x, double y) {
        // The whole part of y / h * 4 is the plank and the fraction is the place within it. With h
        // = 128, y = 40 gives 1.25, so plank 1 a quarter of the way down, while y = 33 gives 1.03
        // and falls in the dark joint.
        const int plank = static_cast<int>(y / h * kPlanks);
        const double grain = std::sin((x / w * 6 + noise.Value(x / w * 4, y / h * 16, 16) * 3) * 2 * kPi);
        const double inPlank = std::fmod(y / h * kPlanks, 1.0);
        const double edge = inPlank < 0.06 || inPlank > 0.94 ? -0.45 : 0.0;
        // The product and remainder give the planks uneven tones without using noise: planks 0 to
        // 3 are shaded by -0.06, 0, 0.06 and -0.03.
        return wood.Shade(0.08 * grain + 0.06 * ((plank * 37) % 5 - 2) / 2.0 + edge);
    });
    cairo_t* cr = canvas.Cr();
    for (int p = 0; p < kPlanks; ++p)
        for (double x : {w * 0.08, w * 0.58}) {
            // Odd planks have their studs a quarter of the width further on, at 0.33 and 0.83
            // instead of 0.08 and 0.58, so the rows are staggered.
            const double y = h * (p + 0.5) / kPlanks;
            Shapes::Ellipse(cr, x + (p % 2) * w * 0.25, y, 2.2, 2.2);
            Shapes::UseVolume(cr, Colour::Hex(0x8A8A90), x, y, 2.2);
            cairo_fill(cr);
        }
}

} // namespace

Material GroundTexture::Of(World world)
{
    switch (world) {
    case World::Forest: return Material::Earth;
    case World::Cave: return Material::CaveRock;
    case World::Egypt: return Material::Sandstone;
    case World::Winter: return Material::PackedSnow;
    case World::Underwater: return Material::SunkenStone;
    case World::Halloween: return Material::Tombstone;
    case World::Hell: return Material::Basalt;
    case World::Pirate: return Material::Wood;
    }
    // Reached only by a value outside the cases above. With no default label, a compiler that
    // checks switches can still point out a world left unhandled.
    return Material::Earth;
}

// Cave and Pirate return the same material here as from Of, so posts there are made of the same
// stuff as the ground.
Material GroundTexture::SecondOf(World world)
{
    switch (world) {
    case World::Forest: return Material::Wood;
    case World::Cave: return Material::CaveRock;
    case World::Egypt: return Material::Hieroglyphs;
    case World::Winter: return Material::Ice;
    case World::Underwater: return Material::Coral;
    case World::Halloween: return Material::DarkWood;
    case World::Hell: return Material::RedRock;
    case World::Pirate: return Material::Wood;
    }
    return Material::Wood;
}

void GroundTexture::Fill(Canvas& canvas, Material material, const WorldLook& look, uint32_t seed)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H();
    Noise noise(seed);
    // The changed seed keeps the base pattern from following the numbers that place the marks,
    // while the same seed still gives the same picture.
    const Noise field(seed ^ 0x5bd1e995u);
    switch (material) {
    case Material::Earth:
        TextureStrokes::Mottled(canvas, look.ground, 0.45, 0.12, field);
        TextureStrokes::Scatter(cr, w, h, 40, look.ground_dark.WithAlpha(0.5), w / 80, noise);
        TextureStrokes::Pebbles(cr, w, h, 9, look.ground_light, w / 22, noise);
        break;
    case Material::DarkEarth:
        TextureStrokes::Mottled(canvas, look.ground, 0.5, 0.12, field);
        TextureStrokes::Pebbles(cr, w, h, 8, look.ground_light.Shade(-0.1), w / 20, noise);
        TextureStrokes::Scatter(cr, w, h, 16, look.accent.WithAlpha(0.25), w / 90, noise);
        break;
    case Material::Sand:
        canvas.FillTexels([&](double x, double y) {
            // Eight ripples run down the height, bent by slow noise. In both field calls the last
            // argument equals the scale of the coordinates, 4 or 96; keep them equal so the noise
            // repeats at the canvas edges.
            const double ripple = std::sin((y / h * 8 + field.Value(x / w * 4, y / h * 4, 4) * 2.5) * 2 * kPi);
            const double grain = field.Value(x / w * 96, y / h * 96, 96) - 0.5;
            return look.ground.Shade(0.06 * ripple + 0.2 * grain);
        });
        TextureStrokes::Scatter(cr, w, h, 30, look.ground_dark.WithAlpha(0.45), w / 110, noise);
        break;
    case Material::Sandstone:
        TextureStrokes::Mottled(canvas, look.ground, 0.25, 0.18, field);
        TextureStrokes::Bricks(cr, w, h, 4, 2, look.ground, w / 40, noise);
        break;
    case Material::GreyStone:
        TextureStrokes::Mottled(canvas, Colour::Hex(0x8A8C94), 0.3, 0.15, field);
        TextureStrokes::Bricks(cr, w, h, 3, 2, Colour::Hex(0x9A9CA6), w / 30, noise);
        TextureStrokes::Cracks(cr, w, h, 3, Colour::Hex(0x3A3C44, 0.5), 1.0, noise);
        break;
    case Material::Ice:
        canvas.FillTexels([&](double x, double y) {
            const double n = field.Fractal(x / w * kNoiseCells, y / h * kNoiseCells, kNoiseCells, kOctaves);
            // The twelfth power leaves only the peaks of the wave as thin bright diagonals: a sine
            // of 0.5 drops to about 0.0002. Two whole waves along both axes make the streaks meet
            // at opposite edges.
            const double streak = std::pow(std::fabs(std::sin((x / w + y / h) * 2 * kPi * 2)), 12.0);
            return look.ground.Shade((n - 0.5) * 0.5 + 0.3 * streak);
        });
        TextureStrokes::Cracks(cr, w, h, 5, look.ground_light.WithAlpha(0.8), 1.2, noise);
        TextureStrokes::Scatter(cr, w, h, 24, Colour::Hex(0xFFFFFF, 0.7), w / 120, noise);
        break;
    case Material::BlueStone:
        TextureStrokes::Mottled(canvas, look.ground_dark, 0.3, 0.1, field);
        TextureStrokes::Pebbles(cr, w, h, 14, look.ground, w / 9, noise);
        TextureStrokes::Scatter(cr, w, h, 20, look.top.WithAlpha(0.5), w / 70, noise);
        break;
    case Material::RedRock:
        TextureStrokes::Mottled(canvas, look.ground, 0.55, 0.15, field);
        TextureStrokes::Cracks(cr, w, h, 6, Colour::Hex(0xFF7A1E, 0.35), 4.0, noise);
        // Starting the noise again gives the second call the same numbers, so the thin bright
        // cracks run down the middle of the wide dim ones. Both calls must keep the same count,
        // and nothing may draw from noise before the first.
        noise = Noise(seed);
        TextureStrokes::Cracks(cr, w, h, 6, Colour::Hex(0xFFC040, 0.9), 1.3, noise);
        break;
    case Material::Wood:
        Planks(canvas, look, field);
        break;
    // From here on the painters get only the canvas and the seed, so the look passed to Fill has
    // no effect on these materials.
    case Material::CaveRock: WorldTextures::CaveRock(canvas, seed); break;
    case Material::Hieroglyphs: WorldTextures::Hieroglyphs(canvas, seed); break;
    case Material::PackedSnow: WorldTextures::PackedSnow(canvas, seed); break;
    case Material::Coral: WorldTextures::Coral(canvas, seed); break;
    case Material::SunkenStone: WorldTextures::SunkenStone(canvas, seed); break;
    case Material::DarkWood: WorldTextures::DarkWood(canvas, seed); break;
    case Material::Tombstone: WorldTextures::Tombstone(canvas, seed); break;
    case Material::Basalt: WorldTextures::Basalt(canvas, seed); break;
    }
}
