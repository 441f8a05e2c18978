#pragma once

#include <deque>
#include <map>
#include <string>

// Named timings on the accumulating clock, reported to the log.
class TimeLog {
public:
    struct TD {
        float start = 0.0f;
        std::deque<float> durations;
    };

    static std::map<std::string, TD> times;
    static std::map<std::string, TD> add_times;

    // Keeps the last window + 1 durations when calls come in pairs.
    static void Start(const std::string& name, int window);
    // Records the duration and logs the maximum and the average.
    static void End(const std::string& name);
    static void AddStart(const std::string& name, int window);
    static void AddEnd(const std::string& name);
    // Logs each sum with a running total, then forgets them.
    static void PrintAdd();
};
