/*
 * Provides the log, fatal errors, pass flags, random numbers, a clock and small text helpers, all
 * on process-wide state. AddToLog formats a message and hands it to one sink, which is taken from
 * TOBB_LOG at first use unless SetLogFile has chosen one before. AppError passes its message to
 * the log, the handler and stderr in that order, then exits. The mutex covers the sink alone.
 */
#include "app/log/Globals.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

#include <sys/time.h>

#include "app/log/LogFile.h"
#include "platform/PlatformLog.h"

bool IS_PASS_1_3 = false, IS_PASS_2_3 = false, IS_PASS_3_3 = false;
bool IS_PASS_X_3[3] = {false, false, false};
bool IS_PASS_1_2 = false, IS_PASS_2_2 = false;
bool IS_PASS_X_2[2] = {false, false};

std::deque<std::string> trace_log;
std::string save_dir = "?";
unsigned char can_use_throw = 1;

namespace {

const size_t kLogBufferSize = 102400;
const size_t kErrorBufferSize = 1024;

std::mutex sink_mx;
std::FILE* sink = nullptr;
bool sink_chosen = false;

int pass_counter = 0;

std::mt19937& Generator()
{
    // Default-seeded, so every run draws the same sequence until SeedRandom is called.
    static std::mt19937 generator;
    return generator;
}

struct Clock {
    int64_t sec = 0;
    int64_t usec = 0;
    double total = 0.0;
} clock_state;

// The caller holds sink_mx. A null or empty path, or one that cannot be opened, silences the log;
// sink_chosen is set even then, so the environment is not asked again.
void OpenSink(const char* path)
{
    if (sink)
        std::fclose(sink);
    sink = path && *path ? std::fopen(path, "a") : nullptr;
    sink_chosen = true;
}

void WriteToSink(const char* text, size_t length)
{
    std::lock_guard<std::mutex> lock(sink_mx);
    if (!sink_chosen)
        OpenSink(std::getenv("TOBB_LOG"));
    if (!sink)
        return;
    std::fwrite(text, 1, length, sink);
    // Each message ends its line, and one that already has a line feed gets no second.
    if (length == 0 || text[length - 1] != '\n')
        std::fputc('\n', sink);
    std::fflush(sink);
}

bool SinkActive()
{
    // The lock is released on return, since WriteToSink takes it again and a std::mutex must not
    // be locked twice by one thread.
    std::lock_guard<std::mutex> lock(sink_mx);
    if (!sink_chosen)
        OpenSink(std::getenv("TOBB_LOG"));
    return sink != nullptr;
}

} // namespace

void AddToLog(const char* format, ...)
{
    // A silent log need not even format its text.
    if (!SinkActive())
        return;
    char small[1024];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so a second pass over the arguments needs its own copy.
    // Every path from here must end it.
    va_copy(again, args);
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(needed) < sizeof small) {
        va_end(again);
        WriteToSink(small, static_cast<size_t>(needed));
        return;
    }
    // A message needing 2000 characters gets 2001 bytes, the NUL included. Beyond kLogBufferSize
    // the text is cut, which is why its length is measured again below.
    std::vector<char> big(std::min(static_cast<size_t>(needed) + 1, kLogBufferSize));
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    WriteToSink(big.data(), std::strlen(big.data()));
}

void SetLogFile(const char* path)
{
    std::lock_guard<std::mutex> lock(sink_mx);
    OpenSink(path);
}

void InstallPlatformLog()
{
    // Passing the line as an argument keeps any '%' in it from being read as a format.
    SetPlatformLogSink([](const char* line) { AddToLog("%s", line); });
}

namespace {
AppErrorHandler app_error_handler = nullptr;
} // namespace

void SetAppErrorHandler(AppErrorHandler handler)
{
    app_error_handler = handler;
}

// Never returns, and callers rely on that after a failed check. The message is cut to 1023
// characters.
void AppError(const char* format, ...)
{
    char message[kErrorBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    AddToLog("ERROR: %s", message);
    AddToLog("\n");
    // Runs after the message is logged, so the log has it even if the handler does not come back.
    if (app_error_handler)
        app_error_handler(message);
    const size_t length = std::strlen(message);
    std::fprintf(stderr, "%s%s", message, length && message[length - 1] == '\n' ? "" : "\n");
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

void AppExit()
{
    LogFile::AddToLog("App Exit");
    std::exit(EXIT_SUCCESS);
}

void InitGlobals()
{
    AddToLog("-------------log start-----------\n");
}

void ReinitThrow()
{
    can_use_throw = 1;
}

void updatePass()
{
    // Counting modulo 6 gives the same parities and never overflows.
    pass_counter = pass_counter % 6 + 1;
    const int n = pass_counter;
    const int r3 = n % 3;
    IS_PASS_1_3 = r3 == 0;
    IS_PASS_2_3 = r3 == 1;
    IS_PASS_3_3 = r3 == 2;
    for (int k = 0; k < 3; ++k)
        IS_PASS_X_3[k] = r3 == k;
    const int r2 = n % 2;
    IS_PASS_1_2 = r2 == 0;
    IS_PASS_2_2 = r2 == 1;
    for (int k = 0; k < 2; ++k)
        IS_PASS_X_2[k] = r2 == k;
}

void ZeroMemory(void* buffer, int length)
{
    if (length >= 1)
        std::memset(buffer, 0, static_cast<size_t>(length));
}

char* strcpy2(char* destination, const char* source)
{
    return std::strcpy(destination, source);
}

char* strcpy2(char* destination, const char* source, size_t size)
{
    if (size > 0)
        std::snprintf(destination, size, "%s", source);
    return destination;
}

std::string GetAppDir()
{
    return "";
}

std::string GetSaveDir()
{
    return "";
}

void GetFileExt(const char* name, char* extension, size_t size)
{
    if (size == 0)
        return;
    const char* found = "";
    // Scans back from the end to the last dot and keeps it: "pack.tar.gz" gives ".gz". A backslash
    // reached first means that the name has no extension, and the result is empty.
    for (const char* p = name + std::strlen(name); p != name;) {
        --p;
        if (*p == '\\')
            break;
        if (*p == '.') {
            found = p;
            break;
        }
    }
    strcpy2(extension, found, size);
}

void SeedRandom(unsigned seed)
{
    Generator().seed(seed);
}

unsigned rand2()
{
    // The range of the C library's rand: 0..2^31-1.
    return static_cast<unsigned>(Generator()() >> 1);
}

float fRandom(float x)
{
    // Gives x in steps of a ten-thousandth, from 0 to 0.9999 of it: a draw of 2500 with x = 5
    // yields 1.25.
    return static_cast<float>(static_cast<float>(rand2() % 10000u) / 10000.0 * x);
}

float GetTime()
{
    timeval now;
    if (gettimeofday(&now, nullptr) != 0)
        return 1.0f;
    // The microsecond part may be negative: from 10 s 900000 to 11 s 100000 it is -0.8, and the
    // full second makes it 0.2.
    float delta = static_cast<float>(now.tv_usec - clock_state.usec) / 1000000.0f +
                  static_cast<float>(now.tv_sec - clock_state.sec);
    // A system clock set back adds nothing, and a long gap adds at most 100 seconds. The first
    // call measures from zero and so starts the total at 100.
    delta = std::min(std::max(delta, 0.0f), 100.0f);
    clock_state.total += static_cast<double>(delta);
    clock_state.sec = now.tv_sec;
    clock_state.usec = now.tv_usec;
    return static_cast<float>(clock_state.total);
}
