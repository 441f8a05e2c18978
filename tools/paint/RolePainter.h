#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// Paints a picture with the painter of its role. Pictures without alpha
// come out opaque, over a colour that suits the role.
class RolePainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job, Manifest::Role role);
};
