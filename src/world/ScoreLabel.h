#pragma once

#include <string>

#include "app/core/Vector2.h"

// One rising label of the score counter, at the world point where points
// were earned.
struct ScoreLabel {
    Vector2 pos;
    // "+%d" of the points, or "+Life".
    std::string text;
    // 1 when made, falling; the label goes once it is below 0.
    float life = 1.0f;
    // Larger awards print larger and live longer.
    float size = 1.0f;
    // Rises and expires like the others but is never drawn.
    bool hidden = false;
};
