#pragma once

#include "CreatureParts.h"
#include "PaintJob.h"

// Where the hero's body, feet, hands and eyes are in one frame, in the
// units of a 128 x 120 picture whose body stands on the bottom edge.
struct HeroPose {
    struct Limb {
        double x, y, angle;
    };
    double body_x = 64.0, body_y = 60.0;
    double stretch_x = 1.0, stretch_y = 1.0;
    double tilt = 0.0; // radians, positive leans forward
    Limb back_foot{52.0, 106.0, 0.0};
    Limb front_foot{76.0, 106.0, 0.0};
    bool hands = false;
    Limb back_hand{30.0, 70.0, 0.0};
    Limb front_hand{98.0, 70.0, 0.0};
    double look_x = 0.5, look_y = 0.0;
    CreatureParts::EyeState eyes = CreatureParts::EyeState::Open;
    double mouth_open = 0.0;
    bool mouth_round = false;
    double wings = -1.0; // flap 0..1; below 0 without wings
    bool halo = false;
    bool stars = false;
    double speed_lines = 0.0;

    // The pose for the job's animation name and frame.
    static HeroPose For(const PaintJob& job);
};
