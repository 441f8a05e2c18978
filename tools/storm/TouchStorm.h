#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Random touch scripts for the headless program, from one seed so that a
// failing storm plays again the same: taps (most of them on the places of
// the game's buttons and control pads, so that the storm walks the screens),
// holds, drags, two fingers at once, cancelled touches, touches outside the
// window, trips to the background and back, and the back key. Every touch
// that begins ends or is cancelled before the last frame.
class TouchStorm {
public:
    struct Options {
        uint32_t seed = 1;
        long frames = 3000;
        // A 16:9 window, the shape the game lays its screens out for.
        int width = 640;
        int height = 360;
    };

    // A place to press, in virtual-screen units (1066.67 x 600, y up).
    struct Target {
        const char* screen;
        const char* name;
        float x;
        float y;
    };

    // The buttons of the title, the map, the level, the pause, the results,
    // save-me, shop, coins, options and reset windows, and the level's pads.
    static const std::vector<Target>& Targets();

    // False, with a reason, for options the storm cannot play.
    static bool Check(const Options& options, std::string& error);

    explicit TouchStorm(const Options& options);

    // The whole script, one event a line in frame order.
    std::string Script();
    // Lines that are touches (began, moved, ended, cancelled) in the last
    // script made.
    long TouchEvents() const { return touchEvents_; }

private:
    struct Point {
        float x;
        float y;
    };

    Point Window(float vx, float vy) const;
    Point OnTarget();
    Point Anywhere();
    Point Outside();
    float Uniform(float low, float high);
    long Between(long low, long high);

    // Each gesture starts at frame and answers the frame it ends on.
    long Tap(long frame, const Point& at);
    long Hold(long frame, const Point& at);
    long Drag(long frame, const Point& from);
    long TwoFingers(long frame);
    long Cancel(long frame);
    long AwayAndBack(long frame);
    long BackKey(long frame);
    // The longest a gesture may take.
    static constexpr long kLongestGesture = 200;

    void Touch(long frame, const char* kind, const Point& at);
    void Line(long frame, const std::string& text);

    Options options_;
    std::mt19937 random_;
    std::vector<std::pair<long, std::string>> lines_;
    long touchEvents_ = 0;
};
