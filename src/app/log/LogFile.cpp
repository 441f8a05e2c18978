/*
 * Formats a message into a fixed buffer and passes it to the free log function, and empties two
 * static queues on request.
 */
#include "app/log/LogFile.h"

#include <cstdarg>
#include <cstdio>

std::deque<std::string> LogFile::error_log;
std::queue<std::string> LogFile::level_log;

void LogFile::AddToLog(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ::AddToLog("%s", text);
}

void LogFile::SaveLog()
{
    error_log.clear();
    level_log = std::queue<std::string>();
}
