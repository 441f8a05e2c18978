#pragma once

#include <string>
#include <vector>

#include "PackSection.h"

// The sample pack's levels and object registry: a level for every name of
// the level table, each with ground, scenery and the objects the pack's
// sections place in it, and "orrin_objects.xml" with every section's keys.
class LevelAssets {
public:
    using Writer = PackSection::Writer;

    static constexpr const char* kRegistryName = "orrin_objects.xml";
    // The last level of play is the large one that measures the frame, and
    // one more holds exactly the records that measure a load.
    static constexpr int kLargeLevelObjects = 1200;
    static constexpr const char* kLoadLevel = "hell07.bin";
    static constexpr int kLoadLevelRecords = 450;

    static std::vector<std::string> LevelNames();
    // The level at an index of LevelNames().
    static std::vector<unsigned char> Level(int index);
    // The height of the named level's ground at x, its hills taken as
    // straight between their points.
    static float GroundHeight(const std::string& level, float x);
    // The first levels are finished by holding right: no wall stands across
    // their way and coins line it.
    static bool IsRunThrough(const std::string& level);
    static std::string Registry();
    static bool Write(const Writer& write, std::string& error);
};
