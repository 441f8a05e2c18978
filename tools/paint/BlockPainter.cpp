#include "BlockPainter.h"

#include <cairo.h>
#include <cmath>

#include "GroundTexture.h"
#include "NineSlice.h"
#include "Noise.h"
#include "Shapes.h"

namespace {

using Material = GroundTexture::Material;

// A rim's width, as a part of the piece's side.
constexpr double kRim = 0.14;

struct Family {
    const char* stem;
    Material material;
    // The world whose colours the material takes.
    World world;
    uint32_t rim;
    // Bolts along the rim: the presses are bound in iron.
    bool bolts;
};

// Longer stems before the stems they hold.
const Family kFamilies[] = {
    {"pe_moving_block_", Material::CaveRock, World::Cave, 0x2E2434, false},
    {"pir_moving_block_", Material::Sandstone, World::Egypt, 0xD8A838, false},
    {"drop_block1_", Material::GreyStone, World::Forest, 0x4A4C54, false},
    {"press1_", Material::Hieroglyphs, World::Egypt, 0x5A5E6A, true},
};

const Family* FamilyOf(const PaintJob& job)
{
    for (const Family& f : kFamilies)
        if (job.StartsWith(f.stem))
            return &f;
    return nullptr;
}

// The sides of the panel the piece in column and row lies on.
std::string SidesOf(int column, int row)
{
    std::string sides;
    if (row == 0)
        sides += 'u';
    if (row == 2)
        sides += 'd';
    if (column == 0)
        sides += 'l';
    if (column == 2)
        sides += 'r';
    return sides;
}

void Bolts(Canvas& canvas, const std::string& sides)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), inset = w * kRim / 2, r = w * 0.045;
    for (char side : sides)
        for (double t : {0.25, 0.75}) {
            const double x = side == 'l' ? inset : side == 'r' ? w - inset : w * t;
            const double y = side == 'u' ? inset : side == 'd' ? h - inset : h * t;
            Shapes::Ellipse(cr, x, y, r, r);
            Shapes::UseVolume(cr, Colour::Hex(0xB8BCC8), x, y, r);
            Shapes::FillOutlined(cr, Colour::Hex(0x202228), 1.0);
        }
}

} // namespace

bool BlockPainter::Paints(const PaintJob& job)
{
    int column = 0, row = 0;
    return FamilyOf(job) && NineSlice::PieceOf(job.name, column, row);
}

void BlockPainter::Paint(Canvas& canvas, const PaintJob& job)
{
    const Family* family = FamilyOf(job);
    int column = 0, row = 0;
    if (!family || !NineSlice::PieceOf(job.name, column, row))
        return;
    // One seed for the whole family, so its pieces share their texture.
    GroundTexture::Fill(canvas, family->material, WorldLook::Of(family->world), Noise::Hash(family->stem));
    const std::string sides = SidesOf(column, row);
    Rim(canvas, sides, Colour::Hex(family->rim));
    if (family->bolts)
        Bolts(canvas, sides);
}

void BlockPainter::Rim(Canvas& canvas, const std::string& sides, const Colour& rim)
{
    cairo_t* cr = canvas.Cr();
    const double w = canvas.W(), h = canvas.H(), t = std::fmax(2.0, w * kRim);
    for (char side : sides) {
        // Lit on the top and left, in shade on the bottom and right; the
        // outer line darkest.
        const bool lit = side == 'u' || side == 'l';
        const Colour inner = rim.Shade(lit ? 0.3 : -0.1), outer = rim.Shade(lit ? 0.05 : -0.45);
        switch (side) {
        case 'u': Shapes::UseVertical(cr, outer, inner, 0, t); cairo_rectangle(cr, 0, 0, w, t); break;
        case 'd': Shapes::UseVertical(cr, inner, outer, h - t, h); cairo_rectangle(cr, 0, h - t, w, t); break;
        case 'l': Shapes::UseHorizontal(cr, outer, inner, 0, t); cairo_rectangle(cr, 0, 0, t, h); break;
        case 'r': Shapes::UseHorizontal(cr, inner, outer, w - t, w); cairo_rectangle(cr, w - t, 0, t, h); break;
        default: continue;
        }
        cairo_fill(cr);
    }
}
