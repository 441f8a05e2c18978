/*
 * Finds which ninth of a panel a name's ending asks for, then paints the whole panel shifted so
 * that just that piece lands on the canvas.
 */
#include "NineSlice.h"

#include <cairo.h>
#include <cmath>

namespace {

const struct {
    const char* tail;
    int column, row;
} kPieces[] = {
    {"_ul", 0, 0}, {"_ur", 2, 0}, {"_dl", 0, 2}, {"_dr", 2, 2}, {"_lu", 0, 0}, {"_ru", 2, 0}, {"_ld", 0, 2},
    {"_rd", 2, 2}, {"_u", 1, 0},  {"_d", 1, 2},  {"_l", 0, 1},  {"_r", 2, 1},  {"_c", 1, 1},
};

} // namespace

bool NineSlice::PieceOf(const std::string& name, int& column, int& row)
{
    for (const auto& p : kPieces) {
        const std::string tail(p.tail);
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
            column = p.column;
            row = p.row;
            return true;
        }
    }
    return false;
}

void NineSlice::Paint(Canvas& canvas, int column, int row, const Panel& panel)
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    // For column 2, row 1 on a 64 x 64 canvas the 192 x 192 panel moves by -128, -64. Its edge is
    // 28.8 wide, so the border stays inside the outer pieces.
    cairo_translate(cr, -column * canvas.W(), -row * canvas.H());
    panel(cr, canvas.W() * 3, canvas.H() * 3, std::fmin(canvas.W(), canvas.H()) * 0.45);
    cairo_restore(cr);
}
