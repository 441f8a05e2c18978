#pragma once

#include "Canvas.h"
#include "PaintJob.h"

// The hero: a round furry ball with big eyes and feet, facing right. The
// animation's name picks the pose (stand, run, stop, jump, turn, push,
// slide, fly, death, angel) and the frame moves it; the family's girl,
// children and kiss pictures are variants of the same body, and the
// reunions show the hero with the member he meets.
class HeroPainter {
public:
    enum class Member { Hero, Son, Daughter, Wife };
    // The key colour of a member's fur.
    static Colour FurOf(Member member);

    static void Paint(Canvas& canvas, const PaintJob& job);
    // The hero's head and shoulders filling a square, for icons.
    static void PaintPortrait(Canvas& canvas, double x, double y, double size, bool girl, double turn);
};
