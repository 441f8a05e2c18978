#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The story's speech bubbles: an opaque light bubble with a dark outline
// and a soft shadow, its tail in the lower left corner, where the speaker
// stands (the game mirrors it for the hero and flips it for lines spoken
// from above). The number in the name picks the bubble's shape: a rounded
// box, a round-ended one, a thought's cloud, a shout's burst, a narrator's
// frame.
class BubblePainter {
public:
    static void Paint(Canvas& canvas, const PaintJob& job);
};
