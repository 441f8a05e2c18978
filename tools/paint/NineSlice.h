#pragma once

#include <functional>
#include <string>

#include "Canvas.h"

// Pictures that are one ninth of a panel: the corners, edges and centre a
// frame is built from ("_ul", "_u", ..., "_c"). The whole panel is painted
// three pieces wide and tall and the named piece cut out of it, so the
// pieces meet without seams; edges and centre must stay the same along
// their length so that they can repeat.
class NineSlice {
public:
    // The panel's painter, over a w x h panel whose border is edge wide.
    using Panel = std::function<void(cairo_t* cr, double w, double h, double edge)>;

    // The piece a name ends with: column and row 0..2; false when none.
    static bool PieceOf(const std::string& lowerName, int& column, int& row);
    static void Paint(Canvas& canvas, int column, int row, const Panel& panel);
};
