/*
 * Turns a paint job into the placement of the hero's parts for one frame. HeroPose::For looks for
 * words in the job's stem and hands the job's phase t to a pose builder. A builder starts from the
 * struct's defaults or from another builder's result and overwrites only what differs, so changing
 * a default or a base pose also changes the poses that leave that field alone. No state is kept
 * between calls.
 */
#include "HeroPose.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
using Eye = CreatureParts::EyeState;

// One breath fills the whole phase, so t = 1 would meet t = 0 without a jump. At t = 0.25 the body
// centre is at 61.5, the width at 0.98 and the height at 1.025: the two move opposite ways, which
// keeps the bulk about even.
HeroPose Stand(double t)
{
    HeroPose p;
    const double breath = std::sin(2 * kPi * t);
    p.body_y = 60.0 + breath * 1.5;
    p.stretch_x = 1.0 - breath * 0.02;
    p.stretch_y = 1.0 + breath * 0.025;
    // Glancing round: no two frames of a longer loop alike.
    p.look_x = 0.35 + 0.25 * std::cos(2 * kPi * t);
    p.look_y = 0.12 - 0.12 * std::cos(2 * kPi * t);
    return p;
}

HeroPose Run(double t)
{
    HeroPose p;
    const double a = 2 * kPi * t;
    p.tilt = 0.16;
    p.body_y = 58.0 - 4.0 * std::fabs(std::sin(a));
    p.body_x = 66.0;
    // The feet are half a turn apart, and fmax drops the half of the sine that would push a foot
    // below the ground at 106. At t = 0.25 the front foot is up at 96 while the back one stays on
    // 106.
    p.front_foot = {66.0 + 22.0 * std::cos(a), 106.0 - std::fmax(0.0, 10.0 * std::sin(a)), 0.35 * std::cos(a)};
    p.back_foot = {66.0 - 22.0 * std::cos(a), 106.0 - std::fmax(0.0, -10.0 * std::sin(a)), -0.35 * std::cos(a)};
    p.hands = true;
    p.front_hand = {94.0 - 10.0 * std::cos(a), 72.0, 0.0};
    p.back_hand = {36.0 + 10.0 * std::cos(a), 70.0, 0.0};
    p.look_x = 0.9;
    p.mouth_open = 0.35;
    p.speed_lines = 1.0;
    return p;
}

HeroPose Stop(double t)
{
    HeroPose p;
    p.tilt = -0.28;
    p.body_x = 58.0;
    p.front_foot = {92.0 + 3.0 * t, 106.0, -0.3};
    p.back_foot = {62.0, 106.0, 0.0};
    p.hands = true;
    p.front_hand = {96.0, 52.0 + 4.0 * t, 0.0};
    p.back_hand = {26.0, 56.0, 0.0};
    p.look_x = 0.8;
    p.mouth_round = true;
    return p;
}

HeroPose Jump(double t)
{
    HeroPose p;
    const bool up = t < 0.5;
    p.stretch_x = up ? 0.9 : 1.07;
    p.stretch_y = up ? 1.1 : 0.95;
    p.body_y = up ? 56.0 : 54.0;
    p.back_foot = up ? HeroPose::Limb{56.0, 108.0, 0.5} : HeroPose::Limb{50.0, 96.0, -0.3};
    p.front_foot = up ? HeroPose::Limb{72.0, 110.0, -0.4} : HeroPose::Limb{80.0, 98.0, 0.3};
    p.hands = true;
    p.back_hand = {28.0, up ? 28.0 : 40.0, 0.0};
    p.front_hand = {100.0, up ? 26.0 : 38.0, 0.0};
    p.look_x = 0.6;
    p.look_y = -0.5;
    p.mouth_open = 0.5;
    return p;
}

HeroPose Turn(double t)
{
    // Phase 0 takes the breathing out, leaving the body at 60 and its height unstretched.
    HeroPose p = Stand(0.0);
    p.stretch_x = t < 0.5 ? 0.92 : 0.88;
    p.look_x = t < 0.5 ? 0.0 : -0.6;
    p.front_foot = {72.0, 106.0, 0.0};
    p.back_foot = {56.0, 106.0, 0.0};
    return p;
}

HeroPose Push(double t)
{
    HeroPose p;
    const bool first = t < 0.5;
    p.tilt = 0.38;
    p.body_x = 60.0;
    p.body_y = 62.0;
    p.back_foot = {first ? 30.0 : 40.0, 106.0, -0.5};
    p.front_foot = {first ? 66.0 : 56.0, 106.0, 0.0};
    p.hands = true;
    p.front_hand = {104.0, first ? 56.0 : 60.0, 0.0};
    p.back_hand = {100.0, first ? 74.0 : 70.0, 0.0};
    p.look_x = 1.0;
    p.eyes = Eye::Angry;
    p.mouth_open = 0.15;
    return p;
}

HeroPose Slide(double t)
{
    HeroPose p;
    p.tilt = -0.45;
    p.body_x = 56.0;
    p.body_y = 70.0 + 2.0 * t;
    p.stretch_y = 0.92;
    p.back_foot = {84.0, 108.0, -0.6};
    p.front_foot = {104.0, 102.0 - 3.0 * t, -0.8};
    p.hands = true;
    p.back_hand = {26.0, 92.0, 0.0};
    p.front_hand = {86.0, 70.0 + 3.0 * t, 0.0};
    p.look_x = 0.8;
    p.mouth_open = 0.4;
    p.speed_lines = 0.6;
    return p;
}

HeroPose Fly(double t)
{
    HeroPose p = Stand(t);
    p.body_y = 52.0 + 3.0 * std::sin(2 * kPi * t);
    p.back_foot = {56.0, 104.0, 0.3};
    p.front_foot = {74.0, 106.0, 0.3};
    // Any phase from 0 up also switches the wings on, as the default of -1 means none.
    p.wings = t;
    p.eyes = Eye::Happy;
    p.mouth_open = 0.3;
    return p;
}

HeroPose Death(double t)
{
    HeroPose p;
    p.eyes = Eye::Dizzy;
    p.mouth_round = true;
    p.tilt = t < 0.5 ? -0.5 : 0.4;
    p.stretch_y = t < 0.5 ? 0.95 : 0.85;
    p.body_y = t < 0.5 ? 60.0 : 66.0;
    p.back_foot = {44.0, 104.0, -0.8};
    p.front_foot = {86.0, 104.0, 0.8};
    p.stars = true;
    return p;
}

HeroPose Angel(double t)
{
    HeroPose p = Fly(t);
    p.halo = true;
    p.eyes = Eye::Closed;
    p.mouth_open = 0.0;
    return p;
}

} // namespace

// The first match wins and the words are plain substrings, so the order of the tests settles a
// stem that holds several: "fly_angel" gives the angel, not the flyer. A stem with none of the
// words stands.
HeroPose HeroPose::For(const PaintJob& job)
{
    const double t = job.Phase();
    const std::string& s = job.stem;
    const auto has = [&](const char* w) { return s.find(w) != std::string::npos; };
    if (has("angel"))
        return Angel(t);
    if (has("death") || has("dead") || has("hurt") || has("kicked"))
        return Death(t);
    if (has("zopa") || has("slide"))
        return Slide(t);
    if (has("push"))
        return Push(t);
    if (has("fly"))
        return Fly(t);
    if (has("jump"))
        return Jump(t);
    if (has("turn"))
        return Turn(t);
    if (has("stop"))
        return Stop(t);
    if (has("run") || has("go"))
        return Run(t);
    return Stand(t);
}
