#pragma once

#include <csignal>

// The desktop's requests to end the program while the shell runs: Ctrl-C
// (SIGINT), SIGTERM and SIGHUP (the terminal closing) only raise a flag that the shell's loop reads, so the
// program leaves by its ordinary way out, as when the window is closed; a
// second request before it is out ends the process at once by that signal.
// Writes past the file-size limit fail with an error the writer handles,
// instead of SIGXFSZ ending the process. The dispositions found are put back
// when the object goes.
class ShellSignals {
public:
    ShellSignals();
    ~ShellSignals();
    ShellSignals(const ShellSignals&) = delete;
    ShellSignals& operator=(const ShellSignals&) = delete;

    // A stop was requested since the handlers were installed.
    static bool StopRequested();

private:
    struct sigaction oldInterrupt_ {};
    struct sigaction oldTerminate_ {};
    struct sigaction oldHangUp_ {};
    struct sigaction oldFileSize_ {};
};
