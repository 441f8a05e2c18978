#pragma once

#include <deque>
#include <queue>
#include <string>

#include "app/log/Globals.h"

// The error and level logs; nothing fills them, SaveLog only empties them.
class LogFile {
public:
    static std::deque<std::string> error_log;
    static std::queue<std::string> level_log;

    // As the free AddToLog, cut to 255 characters.
    static void AddToLog(const char* format, ...) TOBB_PRINTF(1, 2);
    static void SaveLog();
};
