/*
 * Formats a line of any length and passes it to the installed sink; without a sink it returns
 * before formatting.
 */
#include "platform/PlatformLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

PlatformLogSink platform_sink = nullptr;

} // namespace

void SetPlatformLogSink(PlatformLogSink sink)
{
    platform_sink = sink;
}

void PlatformLog(const char* format, ...)
{
    if (!platform_sink)
        return;
    va_list args;
    va_start(args, format);
    // The measuring pass uses up args, so the second pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(again);
        return;
    }
    std::vector<char> line(static_cast<size_t>(needed) + 1);
    std::vsnprintf(line.data(), line.size(), format, again);
    va_end(again);
    platform_sink(line.data());
}
