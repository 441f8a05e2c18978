/*
 * Tiles a panel from whole pieces, centred on pos. Draw walks the grid of cols by rows and PieceAt
 * picks the sprite from the cell's place in it. A size below one piece in either direction gives
 * an empty grid and draws nothing.
 */
#include "ui/controls/WindowBack.h"

// The casts drop the fraction: a width of 200 gives 200 / 64 = 3.125, so 3 columns covering 192.
WindowBack::WindowBack(const Vector2& p, const Vector2& size)
    : Control(p), cols(static_cast<int>(size.x / kPiece)), rows(static_cast<int>(size.y / kPiece))
{
    up.Load("w_u.tga");
    down.Load("w_d.tga");
    upLeft.Load("w_ul.tga");
    upRight.Load("w_ur.tga");
    left.Load("w_l.tga");
    right.Load("w_r.tga");
    downLeft.Load("w_dl.tga");
    downRight.Load("w_dr.tga");
    centre.Load("w_c.tga");
}

WindowBack::~WindowBack() = default;

// A single column takes the left pieces except at its top, which takes the
// upper right corner; a single row takes the bottom pieces.
Sprite& WindowBack::PieceAt(int i, int j)
{
    if (j == rows - 1 && j > 0) {
        if (i == cols - 1)
            return upRight;
        return i == 0 ? upLeft : up;
    }
    const bool bottom = j == 0;
    if (i == 0)
        return bottom ? downLeft : left;
    if (i == cols - 1)
        return bottom ? downRight : right;
    return bottom ? down : centre;
}

void WindowBack::Draw(const Vector2&, float)
{
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Offsets are symmetric about pos: 3 columns sit at -64, 0 and 64, 2 columns at -32
            // and 32.
            const Vector2 at = pos + Vector2((static_cast<float>(i) - static_cast<float>(cols - 1) / 2.0f) * kPiece,
                                             (static_cast<float>(j) - static_cast<float>(rows - 1) / 2.0f) * kPiece);
            PieceAt(i, j).DrawC(at, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
}
