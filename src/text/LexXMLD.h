#pragma once

#include <string>

// One {key, text} pair of the built-in text list; '#' in the text stands
// for a double quote.
struct LexXMLD {
    std::string key;
    std::string text;
};
