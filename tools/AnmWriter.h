#pragma once

#include <string>
#include <vector>

// Frame-animation files (".anm"), the text the game's reader takes: a
// "Delay SECONDS" line, then one "Sprite PICTURE" line a frame.
class AnmWriter {
public:
    static std::vector<unsigned char> Encode(float delay, const std::vector<std::string>& frames);
};
