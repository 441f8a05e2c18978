/*
 * Keeps the process-wide defaults that the constructor reads, so a setter affects only
 * configurations built after it.
 */
#include "platform/ck/CkConfig.h"

#include <chrono>

namespace {

double WallClock()
{
    using namespace std::chrono;
    // A steady clock does not jump when the system time is changed.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool default_headless = false;
std::string default_wave_output;
std::function<double()> default_clock = WallClock;

} // namespace

CkConfig::CkConfig(const void* activity_)
    : activity(activity_), noDevice(default_headless), waveOutput(default_wave_output), clock(default_clock)
{
}

void CkConfig::SetHeadless(bool on)
{
    default_headless = on;
}

void CkConfig::SetWaveOutput(const std::string& path)
{
    default_wave_output = path;
}

void CkConfig::SetClock(std::function<double()> clock)
{
    // Calling an empty function would throw, so passing one restores the wall clock.
    default_clock = clock ? std::move(clock) : std::function<double()>(WallClock);
}
