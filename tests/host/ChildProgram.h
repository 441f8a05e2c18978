#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The built stupendous-tobb as a child process that a test steers: started
// with its arguments, under a file-size limit when asked (with the default
// action of SIGXFSZ, as a user's shell would leave it), its standard error
// read through a pipe, which no file-size limit reaches, and signals sent to
// it by the test. A child still running when the value goes is killed.
class ChildProgram {
public:
    // fileSizeLimit: the most bytes any file may grow to; negative for none.
    explicit ChildProgram(const std::vector<std::string>& arguments, long fileSizeLimit = -1);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    void Signal(int signal);
    // Waits up to seconds for the child to end; false when it still runs.
    bool Wait(double seconds);
    bool Running();

    // After Wait: how the child ended.
    bool Exited() const;
    int ExitStatus() const;
    bool Signalled() const;
    int TermSignal() const;
    // What the child wrote to standard error so far.
    const std::string& ErrorText();

private:
    void Drain();

    pid_t pid_ = -1;
    int errorPipe_ = -1;
    int status_ = 0;
    bool ended_ = false;
    std::string errorText_;
};
