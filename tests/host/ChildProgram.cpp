/*
 * Forks the program with its standard error on a pipe and follows it to its end. Running() does
 * the work: it drains the pipe, polls waitpid without blocking and records the end; Wait() repeats
 * that every 5 ms. The queries about the end read what was recorded, so until then they answer
 * false, -1 or 0.
 */
#include "ChildProgram.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

ChildProgram::ChildProgram(const std::vector<std::string>& arguments, long fileSizeLimit)
{
    std::vector<std::string> args = {TOBB_PROGRAM};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        // dup2's copy lacks O_CLOEXEC, so standard error survives execv while both original pipe
        // ends close.
        dup2(fds[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        std::signal(SIGXFSZ, SIG_DFL);
        if (fileSizeLimit >= 0) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    errorPipe_ = fds[0];
    // Non-blocking, so Drain returns when the pipe is empty instead of waiting for a live child.
    fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
}

ChildProgram::~ChildProgram()
{
    if (Running()) {
        kill(pid_, SIGKILL);
        Wait(30.0);
    }
    if (errorPipe_ >= 0)
        close(errorPipe_);
}

void ChildProgram::Signal(int signal)
{
    // Once the child is reaped its pid may belong to another process, so nothing is sent after
    // that.
    if (pid_ > 0 && !ended_)
        kill(pid_, signal);
}

void ChildProgram::Drain()
{
    char buffer[4096];
    ssize_t n = 0;
    while (errorPipe_ >= 0 && (n = read(errorPipe_, buffer, sizeof buffer)) > 0)
        errorText_.append(buffer, static_cast<size_t>(n));
}

bool ChildProgram::Running()
{
    if (pid_ <= 0 || ended_)
        return false;
    Drain();
    if (waitpid(pid_, &status_, WNOHANG) == pid_)
        ended_ = true;
    // Drained again, since the child may have written between the first read and its end.
    Drain();
    return !ended_;
}

bool ChildProgram::Wait(double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Running()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ended_;
}

bool ChildProgram::Exited() const
{
    return ended_ && WIFEXITED(status_);
}

int ChildProgram::ExitStatus() const
{
    return Exited() ? WEXITSTATUS(status_) : -1;
}

bool ChildProgram::Signalled() const
{
    return ended_ && WIFSIGNALED(status_);
}

int ChildProgram::TermSignal() const
{
    return Signalled() ? WTERMSIG(status_) : 0;
}

const std::string& ChildProgram::ErrorText()
{
    Drain();
    return errorText_;
}
