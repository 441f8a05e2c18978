#include "CritterPose.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
using Eye = CreatureParts::EyeState;

bool Any(const std::string& s, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (s.find(w) != std::string::npos)
            return true;
    return false;
}

} // namespace

CritterPose CritterPose::For(const PaintJob& job)
{
    CritterPose p;
    const double t = job.Phase();
    const double a = 2 * kPi * t;
    const std::string& s = job.stem;
    const bool odd = job.frame % 2 == 1;
    // Legs swing with the cosine, the body rocks with the sine: no two
    // frames of a cycle share a pose.
    p.step = std::cos(a);
    p.tilt = 0.05 * std::sin(a);
    p.bob = 0.02 * std::fabs(std::sin(a)) + (odd ? 0.015 : 0.0);
    // The small penguin only ever slides on its belly.
    p.slide = Any(s, {"slide", "pingwin"});
    if (job.frames == 1) {
        // Lone pictures of one kind look their own way.
        p.look_x = -0.9 + 0.9 * (job.seed % 97) / 96.0;
        p.look_y = -0.2 + 0.4 * (job.seed / 97 % 89) / 88.0;
    }
    p.mirrored = Any(s, {"right"});
    if (Any(s, {"death", "dead"})) {
        p.eyes = Eye::Dizzy;
        p.mouth = 0.4;
        p.squash = odd ? 0.7 : 0.85;
        p.tilt = odd ? 0.5 : -0.2;
        p.upside_down = odd;
    } else if (Any(s, {"kicked", "kecked"})) {
        p.eyes = Eye::Dizzy;
        p.mouth = 0.5;
        p.squash = odd ? 0.8 : 0.72;
        p.tilt = odd ? -0.35 : 0.3;
    } else if (Any(s, {"acontusion"})) {
        // Stunned: reeling, not yet fallen.
        p.eyes = Eye::Dizzy;
        p.squash = 0.92;
        p.tilt = odd ? 0.12 : -0.12;
        p.bob = odd ? 0.05 : 0.02;
    } else if (Any(s, {"turn", "rot"})) {
        p.look_x = -0.8 + 1.6 * t;
        p.squash = 1.0 - 0.06 * odd;
        p.tilt = odd ? 0.15 : -0.1;
    } else if (Any(s, {"hide"})) {
        p.hide = odd ? 1.0 : 0.5;
        p.eyes = odd ? Eye::Closed : Eye::Open;
    } else if (Any(s, {"angry"})) {
        p.eyes = Eye::Angry;
        p.mouth = 0.05;
        p.squash = odd ? 1.04 : 0.98;
        p.tilt = 0.0;
    } else if (Any(s, {"kick"})) {
        p.attack = true;
        p.eyes = Eye::Angry;
        p.mouth = 0.2;
        p.tilt = odd ? -0.32 : -0.2;
        p.bob = odd ? 0.06 : 0.03;
    } else if (Any(s, {"attack", "spike", "push", "fire"})) {
        p.attack = true;
        p.eyes = Eye::Angry;
        p.mouth = odd ? 0.6 : 0.3;
        p.tilt = odd ? -0.18 : -0.05;
    } else if (Any(s, {"jump", "fall"})) {
        p.squash = odd ? 0.9 : 1.12;
        p.bob = odd ? 0.02 : 0.08;
        p.mouth = 0.4;
    } else if (Any(s, {"sleep"})) {
        p.upside_down = true;
        p.eyes = Eye::Closed;
        p.squash = odd ? 0.97 : 1.0;
    } else if (Any(s, {"lol"})) {
        // Laughing: head back, mouth wide.
        p.eyes = Eye::Happy;
        p.mouth = odd ? 0.8 : 0.6;
        p.tilt = odd ? 0.2 : 0.12;
        p.arms_up = true;
    } else if (Any(s, {"smile", "head"})) {
        p.eyes = Eye::Happy;
        p.mouth = odd ? 0.35 : 0.2;
        p.tilt = 0.0;
    } else if (Any(s, {"open"})) {
        p.arms_up = true;
        p.mouth = 0.6;
        p.squash = odd ? 1.05 : 1.0;
    } else if (Any(s, {"make"})) {
        p.eyes = Eye::Happy;
        p.mouth = 0.4;
        p.arms_up = odd;
        p.tilt = odd ? -0.15 : 0.1;
    } else if (Any(s, {"stand"})) {
        p.step = 0.0;
        p.squash = odd ? 0.96 : 1.0;
        p.tilt = 0.0;
        p.look_x = odd ? -0.2 : -0.4;
        p.look_y = odd ? 0.4 : 0.1;
    }
    // The actions pose odd and even frames; a drift around the cycle keeps
    // the odd frames of a longer animation apart too.
    p.tilt += 0.03 * std::sin(a);
    p.bob += 0.01 * std::cos(a);
    if (job.frames == 1) {
        // Lone pictures of one kind (a record picture, a frame cut out for
        // shattering) lean and settle their own way too.
        p.tilt += 0.05 * (static_cast<int>(job.seed % 9) - 4) / 4.0;
        p.squash *= 1.0 - 0.03 * (job.seed / 9 % 3);
    }
    return p;
}
