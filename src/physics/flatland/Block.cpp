/*
 * Builds a quad along the x axis; the corner forms reduce to centre and size, and the bounds are
 * ready at once.
 */
#include "physics/flatland/Block.h"

namespace Flatland {

Block::Block(vec2 a, vec2 b) : Block((a + b) / 2.0f, b.x - a.x, b.y - a.y) {}

Block::Block(vec2 centre, float width, float height) : Quad(width, height)
{
    SetCenter(centre);
    SetAxis({1.0f, 0.0f});
    UpdateBounds();
}

Block::Block(float x1, float y1, float x2, float y2) : Block(vec2(x1, y1), vec2(x2, y2)) {}

} // namespace Flatland
