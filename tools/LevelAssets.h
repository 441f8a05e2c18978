#pragma once

#include <functional>
#include <string>
#include <vector>

// The sample pack's levels: a few small level files with ground splines,
// bands, boxes and tagged records, named after the first levels of play.
class LevelAssets {
public:
    // Writes one pack file; false stops the generator.
    using Writer = std::function<bool(const std::string& name, const std::vector<unsigned char>& bytes)>;

    static std::vector<std::string> LevelNames();
    static std::vector<unsigned char> Level(int number);
    static bool Write(const Writer& write, std::string& error);
};
