#pragma once

// The platform layers' log. The game installs the sink its lines go to, so
// that the platform needs nothing of the game; until then they are dropped.
using PlatformLogSink = void (*)(const char* line);
// Null drops the lines again.
void SetPlatformLogSink(PlatformLogSink sink);
void PlatformLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
