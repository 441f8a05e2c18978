/*
 * Builds a random but repeatable text script of input events by laying one gesture after another
 * along a frame counter. Script picks gestures by weight; each writes its lines through Touch or
 * Line and returns its last frame, from which the loop goes on after a short gap. Targets and
 * their jitter are in virtual units, which Window turns into the pixels the script holds. Every
 * draw comes from the one generator that Script reseeds, so adding or dropping a draw shifts what
 * follows for a given seed.
 */
#include "storm/TouchStorm.h"

#include <algorithm>
#include <cstdio>

namespace {

// The virtual screen of a 16:9 window, and its centre.
constexpr float W = 1066.6667f;
constexpr float H = 600.0f;
constexpr float cx = W / 2.0f;
constexpr float cy = H / 2.0f;
// Spacing of the world map's first page of level buttons and of the
// results window's row of buttons.
constexpr float kMapSpacing = 126.5f;
constexpr float kMapRow = 341.25f;
constexpr float kResultsStep = H / 4.25f;
constexpr float kResultsRow = H / 2.0f - H / 3.5f - 50.0f;

// How far a tap on a target may miss its centre, in virtual units.
constexpr float kJitter = 10.0f;
// How far outside the window the outside touches land, in window pixels,
// and the far-off place some of them take.
constexpr float kOutsideReach = 200.0f;
constexpr float kFarOff = 100000.0f;

// Weights of the gestures, out of 100.
constexpr long kTapTarget = 36;
constexpr long kTapAnywhere = 10;
constexpr long kHold = 10;
constexpr long kDrag = 12;
constexpr long kTwoFingers = 7;
constexpr long kCancel = 5;
constexpr long kOutside = 5;
constexpr long kAway = 3;
constexpr long kBack = 6;
// The rest of the hundred is waiting, so that curtains and loads play out.
constexpr long kIdleLeast = 20;
constexpr long kIdleMost = 120;
constexpr long kGapMost = 12;

} // namespace

// Built on the first call and kept, so the reference stays valid. OnTarget picks by index, so
// adding, removing or moving a row changes what an existing seed produces.
const std::vector<TouchStorm::Target>& TouchStorm::Targets()
{
    static const std::vector<Target> targets = {
        {"title", "play", cx, cy - 50.0f},
        {"title", "options", cx, cy - 220.0f},
        {"map", "menu", 63.0f, 60.0f},
        {"map", "shop", W - 70.0f, 70.0f},
        {"map", "level 1", cx + kMapSpacing * -3.1f, kMapRow},
        {"map", "level 2", cx + kMapSpacing * -2.1f, kMapRow},
        {"map", "level 3", cx + kMapSpacing * -1.1f, kMapRow},
        {"map", "level 4", cx + kMapSpacing * -0.1f, kMapRow},
        {"map", "level 5", cx + kMapSpacing * 0.9f, kMapRow},
        {"map", "level 6", cx + kMapSpacing * 1.9f, kMapRow},
        {"level", "left pad", 80.0f, 60.0f},
        {"level", "right pad", 293.0f, 60.0f},
        {"level", "jump", W - 110.0f, 60.0f},
        {"level", "pause corner", W - 40.0f, H - 35.0f},
        {"pause", "restart", cx - 320.0f, cy},
        {"pause", "shop", cx - 170.0f, cy},
        {"pause", "resume", cx, cy},
        {"pause", "menu", cx + 170.0f, cy},
        {"pause", "options", cx + 320.0f, cy},
        {"results", "shop", cx - 1.5f * kResultsStep, kResultsRow},
        {"results", "restart", cx - 0.5f * kResultsStep, kResultsRow},
        {"results", "menu", cx + 0.5f * kResultsStep, kResultsRow},
        {"results", "next", cx + 1.5f * kResultsStep, kResultsRow},
        {"save-me", "menu", W - 50.0f, H - 50.0f},
        {"save-me", "shop", 120.0f, H - 100.0f},
        {"save-me", "save me", cx - 260.0f, H - 270.0f},
        {"save-me", "video", cx + 260.0f, H - 270.0f},
        {"save-me", "reload", 300.0f, H - 100.0f},
        {"shop", "back", 65.0f, H - 65.0f},
        {"shop", "first row", 0.75f * W, H - 196.0f},
        {"shop", "second row", 0.75f * W, H - 366.0f},
        {"coins", "yes", W / 2.0f + 160.0f, cy - 110.0f},
        {"coins", "no", W / 2.0f - 160.0f, cy - 110.0f},
        {"coins", "back", 69.0f, H - 69.0f},
        {"coins", "video", cx, cy - 238.0f},
        {"options", "privacy", cx, 70.0f},
        {"options", "language", cx, 170.0f},
        {"options", "sound", cx, 270.0f},
        {"options", "music", cx, 370.0f},
        {"options", "back", 70.0f, 70.0f},
        {"reset", "yes", W / 2.0f + 150.0f, 100.0f},
        {"reset", "no", W / 2.0f - 150.0f, 100.0f},
    };
    return targets;
}

// Cross-multiplying in whole numbers tests the shape without rounding: 640x360 gives 5760 on both
// sides, while 1066x600 gives 9594 against 9600 and is refused.
bool TouchStorm::Check(const Options& options, std::string& error)
{
    if (options.width < 16 || options.height < 9 || options.width * 9 != options.height * 16) {
        error = "the window must be 16:9, not " + std::to_string(options.width) + "x" +
                std::to_string(options.height);
        return false;
    }
    if (options.frames < 1) {
        error = "a storm needs at least one frame";
        return false;
    }
    return true;
}

TouchStorm::TouchStorm(const Options& options) : options_(options) {}

std::string TouchStorm::Script()
{
    lines_.clear();
    touchEvents_ = 0;
    random_.seed(options_.seed);
    const long last = options_.frames - 1;
    // A gesture starts only if kLongestGesture frames still fit before the last one; the longest,
    // a hold, takes 150, so none is cut off with a finger down. With 202 frames or fewer the loop
    // never runs and the script is just its header.
    for (long frame = 1; frame + kLongestGesture < last; frame += Between(1, kGapMost)) {
        long pick = Between(0, 99);
        // Subtracts weight after weight until pick drops below zero. A pick of 40 becomes 4 after
        // kTapTarget and -6 after kTapAnywhere, which is then taken. The weights add up to 94, so
        // picks 94 to 99 idle.
        const auto take = [&pick](long weight) {
            pick -= weight;
            return pick < 0;
        };
        if (take(kTapTarget))
            frame = Tap(frame, OnTarget());
        else if (take(kTapAnywhere))
            frame = Tap(frame, Anywhere());
        else if (take(kHold))
            frame = Hold(frame, OnTarget());
        else if (take(kDrag))
            frame = Drag(frame, Anywhere());
        else if (take(kTwoFingers))
            frame = TwoFingers(frame);
        else if (take(kCancel))
            frame = Cancel(frame);
        else if (take(kOutside))
            frame = Between(0, 1) ? Tap(frame, Outside()) : Drag(frame, Outside());
        else if (take(kAway))
            frame = AwayAndBack(frame);
        else if (take(kBack))
            frame = BackKey(frame);
        else
            frame += Between(kIdleLeast, kIdleMost);
    }
    // Stable, because lines of one frame must keep the order they were written in: a drag may put
    // its began and first moved on the same frame.
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string script = "# touch storm, seed " + std::to_string(options_.seed) + ", " +
                         std::to_string(options_.frames) + " frames, " + std::to_string(options_.width) + "x" +
                         std::to_string(options_.height) + "\n";
    for (const auto& line : lines_)
        script += std::to_string(line.first) + " " + line.second + "\n";
    return script;
}

// Height alone gives the scale, which holds for x too since Check admits only 16:9; y is turned
// over. At 640x360 the scale is 0.6, so the jump target at (956.67, 60) becomes (574, 324).
TouchStorm::Point TouchStorm::Window(float vx, float vy) const
{
    const float scale = static_cast<float>(options_.height) / H;
    return Point{vx * scale, (H - vy) * scale};
}

TouchStorm::Point TouchStorm::OnTarget()
{
    const std::vector<Target>& targets = Targets();
    const Target& target = targets[static_cast<size_t>(Between(0, static_cast<long>(targets.size()) - 1))];
    return Window(target.x + Uniform(-kJitter, kJitter), target.y + Uniform(-kJitter, kJitter));
}

TouchStorm::Point TouchStorm::Anywhere()
{
    return Point{Uniform(0.0f, static_cast<float>(options_.width)), Uniform(0.0f, static_cast<float>(options_.height))};
}

// One time in ten the point is far off to the left or right. Otherwise a point in the window has
// one coordinate pushed past an edge by at least a pixel, while the other stays within the
// window's span.
TouchStorm::Point TouchStorm::Outside()
{
    const float w = static_cast<float>(options_.width);
    const float h = static_cast<float>(options_.height);
    if (Between(0, 9) == 0)
        return Point{Between(0, 1) ? -kFarOff : kFarOff, Uniform(-kFarOff, kFarOff)};
    Point p = Anywhere();
    switch (Between(0, 3)) {
    case 0: p.x = -Uniform(1.0f, kOutsideReach); break;
    case 1: p.x = w + Uniform(1.0f, kOutsideReach); break;
    case 2: p.y = -Uniform(1.0f, kOutsideReach); break;
    default: p.y = h + Uniform(1.0f, kOutsideReach); break;
    }
    return p;
}

// Dividing by 2^32 maps a 32-bit draw to 0 up to just below 1; the cast to float can round the
// highest draws to 1, so high itself may come out.
float TouchStorm::Uniform(float low, float high)
{
    const double unit = static_cast<double>(random_()) / 4294967296.0;
    return low + static_cast<float>(unit) * (high - low);
}

// Both ends are included: Between(0, 3) takes the draw modulo 4. high must not be below low; at
// low - 1 the divisor would be zero.
long TouchStorm::Between(long low, long high)
{
    return low + static_cast<long>(random_() % static_cast<uint32_t>(high - low + 1));
}

long TouchStorm::Tap(long frame, const Point& at)
{
    Touch(frame, "began", at);
    const long end = frame + Between(1, 8);
    // One tap in four wobbles on the frame before its release, which for a one-frame tap is the
    // frame it began on.
    if (Between(0, 3) == 0)
        Touch(end - 1 > frame ? end - 1 : frame, "moved", Point{at.x + Uniform(-3, 3), at.y + Uniform(-3, 3)});
    Touch(end, "ended", at);
    return end;
}

long TouchStorm::Hold(long frame, const Point& at)
{
    Touch(frame, "began", at);
    const long end = frame + Between(10, 150);
    Point p = at;
    // The steps add up, so a long hold can wander well off its target, and the release comes at
    // the last place reached.
    for (long f = frame + Between(1, 10); f < end; f += Between(1, 10)) {
        p = Point{p.x + Uniform(-4, 4), p.y + Uniform(-4, 4)};
        Touch(f, "moved", p);
    }
    Touch(end, "ended", p);
    return end;
}

long TouchStorm::Drag(long frame, const Point& from)
{
    Touch(frame, "began", from);
    const Point to = Between(0, 4) == 0 ? Outside() : Anywhere();
    const long steps = Between(3, 15);
    long f = frame;
    // f may stand still, so several moves can share a frame. The last step has t = 1 and lands on
    // the goal: 3 steps from x 100 to 400 give 200, 300 and 400. The longest drag takes 15 * 3 + 3
    // = 48 frames.
    for (long i = 1; i <= steps; ++i) {
        f += Between(0, 3);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Touch(f, "moved", Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    f += Between(0, 3);
    Touch(f, "ended", to);
    return f;
}

long TouchStorm::TwoFingers(long frame)
{
    const Point a = OnTarget();
    const Point b = Between(0, 1) ? OnTarget() : Anywhere();
    const long second = frame + Between(0, 5);
    Touch(frame, "began", a);
    Touch(second, "began", b);
    const long end = second + Between(1, 40);
    for (long f = second + 1; f < end; f += Between(1, 8)) {
        Touch(f, "moved", Point{a.x + Uniform(-6, 6), a.y + Uniform(-6, 6)});
        Touch(f, "moved", Point{b.x + Uniform(-6, 6), b.y + Uniform(-6, 6)});
    }
    // Either finger may lift first. One time in six that first one is cancelled instead, while the
    // other still ends normally.
    const bool firstUpFirst = Between(0, 1) == 0;
    Touch(end, Between(0, 5) == 0 ? "cancelled" : "ended", firstUpFirst ? a : b);
    const long later = end + Between(0, 5);
    Touch(later, "ended", firstUpFirst ? b : a);
    return later;
}

long TouchStorm::Cancel(long frame)
{
    const Point at = Between(0, 1) ? OnTarget() : Anywhere();
    Touch(frame, "began", at);
    const long end = frame + Between(0, 20);
    // A touch cancelled on the frame it began gets no move, since end - 1 would fall before its
    // began line.
    if (end > frame)
        Touch(end - 1, "moved", Point{at.x + Uniform(-20, 20), at.y + Uniform(-20, 20)});
    Touch(end, "cancelled", at);
    return end;
}

// Half the time a finger is down when the program leaves, and its ended line follows only after
// the return. Otherwise the trip starts at once and writes no touch lines.
long TouchStorm::AwayAndBack(long frame)
{
    const bool holding = Between(0, 1) == 0;
    const Point at = OnTarget();
    if (holding)
        Touch(frame, "began", at);
    const long away = frame + (holding ? Between(1, 10) : 0);
    Line(away, "background");
    const long back = away + Between(1, 90);
    Line(back, "foreground");
    if (!holding)
        return back;
    // The shell cancelled the touch when the program went away.
    const long end = back + Between(0, 10);
    Touch(end, "ended", at);
    return end;
}

long TouchStorm::BackKey(long frame)
{
    Line(frame, "back");
    if (Between(0, 3) != 0)
        return frame;
    const long again = frame + Between(0, 20);
    Line(again, "back");
    return again;
}

// Counting happens here, so background, foreground and back, which go straight to Line, stay out
// of TouchEvents.
void TouchStorm::Touch(long frame, const char* kind, const Point& at)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s %.1f %.1f", kind, static_cast<double>(at.x), static_cast<double>(at.y));
    Line(frame, text);
    ++touchEvents_;
}

void TouchStorm::Line(long frame, const std::string& text)
{
    lines_.emplace_back(frame, text);
}
