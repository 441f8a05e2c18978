#pragma once

// Errors the collision layer cannot recover from. The layer stands alone, so
// it reports them through a handler the game may replace; the default prints
// the message and ends the process with status 1.
namespace Flatland {

using FatalErrorHandler = void (*)(const char* message);

// Installs the handler; null restores the default. Returns the previous one.
FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler handler);

// Formats the message printf-style and hands it to the handler; never returns
// (a handler that does return is followed by abort).
[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Flatland
