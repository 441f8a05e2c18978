#pragma once

#include <string>
#include <vector>

#include "PackSection.h"

// The sample pack's levels and object registry: a level for every name of
// the level table, each read from its source in tools/levels/, and
// "orrin_objects.xml" with every section's keys.
class LevelAssets {
public:
    using Writer = PackSection::Writer;

    static constexpr const char* kRegistryName = "orrin_objects.xml";
    // The level whose source holds exactly the records that measure a load.
    static constexpr const char* kLoadLevel = "hell07.bin";

    static std::vector<std::string> LevelNames();
    // The source file of a level of the table ("forest03.bin").
    static std::string SourcePath(const std::string& level);
    // The named level's file, read from its source.
    static bool Level(const std::string& level, std::vector<unsigned char>& bytes, std::string& error);
    static std::string Registry();
    static bool Write(const Writer& write, std::string& error);
};
