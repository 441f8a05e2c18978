#pragma once

#include <unistd.h>

// While it lives, what the process writes to one of its standard streams
// goes nowhere: a library's probing chatter, or the game's own lines where
// a benchmark prints its table. The stream is flushed at both ends.
class QuietOutput {
public:
    explicit QuietOutput(int fd = STDOUT_FILENO);
    ~QuietOutput();
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    void Flush() const;

    int fd_;
    int saved_ = -1;
};
