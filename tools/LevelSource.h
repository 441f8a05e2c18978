#pragma once

#include <string>
#include <vector>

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

    // Splits a line into words at blanks; double quotes keep blanks (and
    // '#') inside a word and are dropped; '#' outside quotes starts a
    // comment. False on an unclosed quote.
    static bool Words(const std::string& line, std::vector<std::string>& words, std::string& error);
};
