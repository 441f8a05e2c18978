/*
 * Turns the command line into storm options, has them checked, and prints the script to standard
 * output with the touch count kept apart on standard error. Bad arguments or refused options end
 * with status 2 before any script is written.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "storm/TouchStorm.h"

namespace {

void Usage()
{
    std::fprintf(stderr, "usage: tobb-storm --seed N --frames N [--size WxH]\n"
                         "writes a random touch script for stupendous-tobb --touches to standard output\n"
                         "and the number of its touch events to standard error\n");
}

// errno is cleared first because strtol sets it on overflow but never resets it. Empty text fails
// on end == text, and trailing characters, as in 12x, fail on *end.
bool ToLong(const char* text, long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

} // namespace

int main(int argc, char** argv)
{
    TouchStorm::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long value = 0;
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        const char* next = argv[++i];
        if (arg == "--seed" && ToLong(next, value) && value >= 0 && value <= 0xffffffffL) {
            options.seed = static_cast<uint32_t>(value);
        } else if (arg == "--frames" && ToLong(next, value)) {
            options.frames = value;
        } else if (arg == "--size" && std::sscanf(next, "%dx%d", &options.width, &options.height) == 2) {
        } else {
            Usage();
            return 2;
        }
    }
    std::string error;
    if (!TouchStorm::Check(options, error)) {
        std::fprintf(stderr, "tobb-storm: %s\n", error.c_str());
        return 2;
    }
    TouchStorm storm(options);
    std::fputs(storm.Script().c_str(), stdout);
    // Read after Script, which does the counting; before it the count is zero.
    std::fprintf(stderr, "%ld\n", storm.TouchEvents());
    return 0;
}
