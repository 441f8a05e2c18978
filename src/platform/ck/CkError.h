#pragma once

#include <string>

// Why the kit answered no bank or no stream.
struct CkError {
    enum Kind {
        kNone,
        kNoKit,    // the kit was not started
        kMissing,  // no such file
        kBroken,   // the file's bytes are not what they must be
    };

    Kind kind = kNone;
    std::string message;
};
