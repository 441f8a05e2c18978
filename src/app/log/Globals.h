#pragma once

#include <cstddef>
#include <deque>
#include <string>

#define TOBB_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// The log: silent unless a sink file is set by SetLogFile or $TOBB_LOG.
void AddToLog(const char* format, ...) TOBB_PRINTF(1, 2);
// Sends every later log text to the file (appended, flushed per text);
// null or an empty path makes the log silent again.
void SetLogFile(const char* path);
// Sends the platform layers' log lines into this log; a program calls it
// once as it starts.
void InstallPlatformLog();

// Logs the message, writes it to standard error and ends the process
// with a failure status.
[[noreturn]] void AppError(const char* format, ...) TOBB_PRINTF(1, 2);
// Lets a program that must outlive fatal errors (a fuzzer) take them over:
// the handler gets the message and must not return. Null restores the exit.
using AppErrorHandler = void (*)(const char* message);
void SetAppErrorHandler(AppErrorHandler handler);
[[noreturn]] void AppExit();

void InitGlobals();
void ReinitThrow();

// Frame-parity flags, advanced once per running frame.
void updatePass();
extern bool IS_PASS_1_3, IS_PASS_2_3, IS_PASS_3_3;
extern bool IS_PASS_X_3[3];
extern bool IS_PASS_1_2, IS_PASS_2_2;
extern bool IS_PASS_X_2[2];

extern std::deque<std::string> trace_log;
extern std::string save_dir;
extern unsigned char can_use_throw;

// Fills length bytes with 0; a length below 1 does nothing.
void ZeroMemory(void* buffer, int length);
char* strcpy2(char* destination, const char* source);
// As strcpy2, cut to fit a destination of size bytes.
char* strcpy2(char* destination, const char* source, size_t size);

std::string GetAppDir();
std::string GetSaveDir();

// Writes the name's extension, dot included, into a buffer of size bytes
// (cut to fit); empty when there is none or a backslash follows the dot.
void GetFileExt(const char* name, char* extension, size_t size);

// One process-wide generator behind every random number of the game.
void SeedRandom(unsigned seed);
unsigned rand2();
// A value in [0, x) in steps of x / 10000.
float fRandom(float x);

// Seconds on the accumulating clock; each step adds at most 100 seconds.
float GetTime();
