/*
 * Adds up the time spent between Start and End under each name, in static maps shared by the whole
 * program. Print logs the sums and empties both maps, so a new round begins after it.
 */
#include "app/log/Profiler.h"

#include <ctime>

#include "app/log/Globals.h"

std::map<std::string, double> Profiler::starts;
std::map<std::string, double> Profiler::times;

namespace {

const char* const kDashes = "-------------------------------------";

double Reference(double total)
{
    // A total of zero is replaced by 1, which keeps the percentage divisions in Print defined.
    return total == 0.0 ? 1.0 : total;
}

} // namespace

Profiler::Profiler() = default;

Profiler::~Profiler() = default;

void Profiler::Start(const std::string& name)
{
    starts[name] = GetTime();
    // An existing total is left as it is, so repeated Start and End pairs accumulate.
    times.emplace(name, 0.0);
}

void Profiler::End(const std::string& name)
{
    times[name] += GetTime() - starts[name];
}

double Profiler::GetTime()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1000000.0;
}

void Profiler::Print()
{
    AddToLog("%s", kDashes);
    AddToLog("%s", kDashes);
    // Looking up a reference name that was never timed inserts it with 0, so it also gets a row
    // below.
    const double main1 = Reference(times["_main1"]);
    const double main2 = Reference(times["_main2"]);
    const double main3 = Reference(times["_main3"]);
    for (const auto& [name, total] : times)
        AddToLog("%s\t\t\t ] %.1lf  %.1lf  %.1lf", name.c_str(), total * 100.0 / main1,
                 total * 100.0 / main2, total * 100.0 / main3);
    starts.clear();
    times.clear();
    AddToLog("%s", kDashes);
    AddToLog("%s", kDashes);
}
