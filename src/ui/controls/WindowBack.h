#pragma once

#include "graphics/Sprite.h"
#include "ui/controls/Control.h"

// A panel laid out from nine 64-unit pieces: corners, edges and centre.
class WindowBack : public Control {
public:
    static constexpr float kPiece = 64.0f;

    // The panel holds as many whole pieces as fit in the size.
    WindowBack(const Vector2& p, const Vector2& size);
    ~WindowBack() override;

    void Draw(const Vector2& v, float alpha) override;
    // The piece of column i, row j (row 0 at the bottom).
    Sprite& PieceAt(int i, int j);

    int cols = 0;
    int rows = 0;
    Sprite up;
    Sprite down;
    Sprite upLeft;
    Sprite upRight;
    Sprite left;
    Sprite right;
    Sprite downLeft;
    Sprite downRight;
    Sprite centre;
};
