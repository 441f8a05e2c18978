#pragma once

#include <string>

// One record of the built-in sound table.
struct SoundXMlD {
    std::string id;
    std::string file;
    int voices;  // -1 marks a music stream
};
