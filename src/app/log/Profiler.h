#pragma once

#include <map>
#include <string>

// Named timings on the monotonic clock, summed until printed.
class Profiler {
public:
    Profiler();
    virtual ~Profiler();

    static std::map<std::string, double> starts;
    static std::map<std::string, double> times;

    static void Start(const std::string& name);
    static void End(const std::string& name);
    // Milliseconds on the monotonic clock.
    static double GetTime();
    // Logs every total against "_main1", "_main2" and "_main3" in percent,
    // then forgets all of them.
    static void Print();
};
