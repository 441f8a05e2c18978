#pragma once

// One touch as the shell delivers it: its location in the view, in pixels,
// origin top-left, y growing downward.
struct ShellTouch {
    float x = 0.0f;
    float y = 0.0f;
};
