#pragma once

#include <string>

#include "LevelWriter.h"

// A level's readable source (tools/levels/<level>.txt, described in the
// README there): the level's box, its sky, ground and fill in its world's
// scenery, then every object one a line with its fields by name. Reading
// turns it into the records the level writer stores.
class LevelSource {
public:
    // Adds the named level's records ("forest03.bin") to the writer and
    // sets its box; false with a message naming the line when the source is
    // broken.
    static bool Read(const std::string& levelName, const std::string& text, LevelWriter& writer, std::string& error);
};
