/*
 * Measures named spans with GetTime and keeps them in two separate static maps. Start and End hold
 * a sliding window per name and log at every End, while AddStart and AddEnd only collect until
 * PrintAdd. Both pairs share Begin and Finish, and the start call must come first because Finish
 * subtracts the stored start.
 */
#include "app/log/TimeLog.h"

#include <algorithm>

#include "app/log/Globals.h"

std::map<std::string, TimeLog::TD> TimeLog::times;
std::map<std::string, TimeLog::TD> TimeLog::add_times;

namespace {

void Begin(TimeLog::TD& entry, int window)
{
    // One duration at most is dropped per call: with window 3, a fourth stays until the next Begin
    // cuts 4 to 3.
    if (!entry.durations.empty() && static_cast<long long>(entry.durations.size()) > window)
        entry.durations.pop_front();
    entry.start = GetTime();
}

void Finish(TimeLog::TD& entry)
{
    const float now = GetTime();
    entry.durations.push_back(now - entry.start);
}

} // namespace

void TimeLog::Start(const std::string& name, int window)
{
    Begin(times[name], window);
}

void TimeLog::End(const std::string& name)
{
    TD& entry = times[name];
    Finish(entry);
    float max = 0.0f;
    float avg = 0.0f;
    const float count = static_cast<float>(entry.durations.size());
    for (const float d : entry.durations) {
        max = std::max(max, d);
        avg += d / count;
    }
    AddToLog("%s\tMAX: %.4f  AVG: %.4f", name.c_str(), max, avg);
}

void TimeLog::AddStart(const std::string& name, int window)
{
    Begin(add_times[name], window);
}

void TimeLog::AddEnd(const std::string& name)
{
    Finish(add_times[name]);
}

void TimeLog::PrintAdd()
{
    float total = 0.0f;
    for (const auto& [name, entry] : add_times) {
        float sum = 0.0f;
        for (const float d : entry.durations)
            sum += d;
        // Sums of 0.5 and 0.25 are logged with running totals 0.5 and 0.75.
        total += sum;
        AddToLog("%s\tS:%.4f C:%.0f = %.4f", name.c_str(), sum,
                 static_cast<double>(entry.durations.size()), total);
    }
    add_times.clear();
}
