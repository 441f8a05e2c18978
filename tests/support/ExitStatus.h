#pragma once

#include <sys/wait.h>

// The predicate of death tests for a fatal error: the process exited on its
// own with a non-zero status (not killed by a signal, not status 0).
inline bool ExitedNonZero(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}
