/*
 * Formats an animation as text and returns its bytes, leaving the storing to the caller.
 */
#include "AnmWriter.h"

#include <cstdio>

std::vector<unsigned char> AnmWriter::Encode(float delay, const std::vector<std::string>& frames)
{
    char line[64];
    // %g prints six significant digits, so 0.1f widened to double still reads 0.1.
    std::snprintf(line, sizeof line, "Delay %g\n", static_cast<double>(delay));
    std::string text = line;
    for (const std::string& frame : frames)
        text += "Sprite " + frame + "\n";
    return std::vector<unsigned char>(text.begin(), text.end());
}
