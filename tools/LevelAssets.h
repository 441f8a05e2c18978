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

    // The level table's files, in play order.
    static std::vector<std::string> LevelNames();
    // The source file of a level of the table ("forest03.bin"), in
    // tools/levels/ or in the folder given.
    static std::string SourcePath(const std::string& level);
    static std::string SourcePath(const std::string& folder, const std::string& level);
    // Every level given has its source in the folder, and every source there
    // is one of them; else the error names the first file that is not.
    static bool CheckSources(const std::string& folder, const std::vector<std::string>& levels, std::string& error);
    // The named level's file, read from its source.
    static bool Level(const std::string& level, std::vector<unsigned char>& bytes, std::string& error);
    static bool Level(const std::string& folder, const std::string& level, std::vector<unsigned char>& bytes,
                      std::string& error);
    static std::string Registry();
    static bool Write(const Writer& write, std::string& error);
};
