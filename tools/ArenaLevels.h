#pragma once

#include <string>
#include <vector>

#include "LevelWriter.h"

// The boss arenas of the sample pack: each a level of its own whose box is
// no wider than the narrowest screen's view (4:3) and no taller than the
// widest one's (16:9), so the camera, held by the level's bounds, shows the
// whole fight on every screen. Walls close the box at both ends and the
// floor stands clear above the touch pads.
class ArenaLevels {
public:
    // The level box every arena shares.
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 600.0f;
    static constexpr float kFloor = 160.0f;

    // Whether the named level is laid out here.
    static bool Has(const std::string& level);
    static std::vector<unsigned char> Level(const std::string& level);
};
