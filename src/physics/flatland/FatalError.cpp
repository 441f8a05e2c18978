/*
 * Formats an error into a fixed buffer and passes it to a single replaceable handler shared by the
 * whole process.
 */
#include "physics/flatland/FatalError.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace Flatland {

namespace {

void PrintAndExit(const char* message)
{
    std::fprintf(stderr, "flatland: %s\n", message);
    std::exit(1);
}

FatalErrorHandler handler = PrintAndExit;

} // namespace

FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler replacement)
{
    FatalErrorHandler previous = handler;
    handler = replacement ? replacement : PrintAndExit;
    return previous;
}

void FatalError(const char* format, ...)
{
    // Longer messages are cut to 511 characters and the terminator.
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    handler(message);
    std::abort();
}

} // namespace Flatland
