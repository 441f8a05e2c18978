#pragma once

#include "CreatureParts.h"
#include "PaintJob.h"

// How an enemy stands in one frame: its step, bob and squash, where it
// looks, and the action its animation's name tells (walking, turning,
// hiding, attacking, flying, sleeping, dying). Enemies face left.
struct CritterPose {
    double step = 0.0;   // -1..1, the swing of legs, wings or tail
    double bob = 0.0;    // upward, in fractions of the height
    double squash = 1.0; // height over its usual height
    double tilt = 0.0;   // radians
    double look_x = -0.7, look_y = 0.1;
    CreatureParts::EyeState eyes = CreatureParts::EyeState::Open;
    double mouth = 0.1;
    bool upside_down = false;
    double hide = 0.0;   // 1 when wholly drawn into its shell
    bool attack = false;
    bool arms_up = false;
    bool slide = false;  // on its belly
    bool mirrored = false; // facing right

    static CritterPose For(const PaintJob& job);
};
