#pragma once

#include <string>

// One entry of the lookup table.
struct WordData {
    std::string text;  // UTF-8 bytes, what the lookups return
    std::string key;   // compared as an exact byte string
};
