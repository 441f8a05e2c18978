#include "platform/ShellSignals.h"

namespace {

volatile std::sig_atomic_t stop_requested = 0;

// Only async-signal-safe calls here: the first request raises the flag, a
// second one restores the default action and raises the signal again, which
// is delivered as soon as the handler returns.
extern "C" void OnStopSignal(int signal)
{
    if (stop_requested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stop_requested = 1;
}

void Install(int signal, void (*handler)(int), struct sigaction& old)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &old);
}

} // namespace

ShellSignals::ShellSignals()
{
    stop_requested = 0;
    Install(SIGINT, OnStopSignal, oldInterrupt_);
    Install(SIGTERM, OnStopSignal, oldTerminate_);
    Install(SIGHUP, OnStopSignal, oldHangUp_);
    Install(SIGXFSZ, SIG_IGN, oldFileSize_);
}

ShellSignals::~ShellSignals()
{
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGTERM, &oldTerminate_, nullptr);
    sigaction(SIGHUP, &oldHangUp_, nullptr);
    sigaction(SIGXFSZ, &oldFileSize_, nullptr);
}

bool ShellSignals::StopRequested()
{
    return stop_requested != 0;
}
