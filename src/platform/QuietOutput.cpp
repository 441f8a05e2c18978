/*
 * Points a descriptor at /dev/null and puts it back from a saved duplicate on destruction.
 */
#include "platform/QuietOutput.h"

#include <fcntl.h>

#include <cstdio>

QuietOutput::QuietOutput(int fd) : fd_(fd)
{
    // Text buffered earlier must leave before the descriptor moves, or it would vanish.
    Flush();
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    saved_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0)
        dup2(nowhere, fd_);
    close(nowhere);
}

QuietOutput::~QuietOutput()
{
    if (saved_ < 0)
        return;
    Flush();
    dup2(saved_, fd_);
    close(saved_);
}

void QuietOutput::Flush() const
{
    std::fflush(fd_ == STDERR_FILENO ? stderr : stdout);
}
