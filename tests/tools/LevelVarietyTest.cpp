// Every level of the table is a level of its own: no two share a ground
// line, and no level repeats more than 30 % of its objects from another.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/LevelAssets.h"
#include "tools/LevelSource.h"

namespace {

struct Level {
    std::string name;
    std::vector<std::string> grounds;
    // Each object line, its words joined by one blank, with its count.
    std::map<std::string, int> objects;
    int objectCount = 0;
};

// A line that Words rejects fails the test but is skipped, so the rest of the level still counts.
// A source that cannot be opened yields a level without objects.
Level ReadLevel(const std::string& name)
{
    Level level;
    level.name = name;
    std::ifstream in(LevelAssets::SourcePath(name));
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> words;
        std::string error;
        const bool read = LevelSource::Words(line, words, error);
        EXPECT_TRUE(read) << name << ": " << error;
        if (!read || words.empty())
            continue;
        // Leaves out the first word; the object key below puts it back, so a deco and a place line
        // with equal arguments stay two different objects.
        std::string rest;
        for (size_t i = 1; i < words.size(); ++i)
            rest += (i > 1 ? " " : "") + words[i];
        if (words[0] == "ground")
            level.grounds.push_back(rest);
        if (words[0] == "deco" || words[0] == "place") {
            ++level.objects[words[0] + " " + rest];
            ++level.objectCount;
        }
    }
    return level;
}

// Counts a repeated line as often as both levels have it: one standing 3 times in one and 2 times
// in the other adds 2.
int Shared(const Level& a, const Level& b)
{
    int shared = 0;
    for (const auto& [line, count] : a.objects) {
        const auto other = b.objects.find(line);
        if (other != b.objects.end())
            shared += std::min(count, other->second);
    }
    return shared;
}

TEST(LevelVarietyTest, NoTwoLevelsShareAGroundLineOrMoreThanThirtyPerCentOfTheirObjects)
{
    std::vector<Level> levels;
    for (const std::string& name : LevelAssets::LevelNames())
        levels.push_back(ReadLevel(name));
    for (size_t i = 0; i < levels.size(); ++i) {
        // An empty level would pass the share check below, 0 being no more than 0, so it has to
        // fail here.
        ASSERT_GT(levels[i].objectCount, 0) << levels[i].name;
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const Level& a = levels[i];
            const Level& b = levels[j];
            SCOPED_TRACE(a.name + " and " + b.name);
            for (const std::string& ground : a.grounds)
                EXPECT_EQ(std::count(b.grounds.begin(), b.grounds.end(), ground), 0) << ground;
            const int shared = Shared(a, b);
            // Stays in whole numbers and measures against the smaller level: with 50 and 40
            // objects, 12 shared pass (120 against 120) and 13 fail (130 against 120).
            EXPECT_LE(shared * 10, std::min(a.objectCount, b.objectCount) * 3)
                << shared << " of " << a.objectCount << " and " << b.objectCount << " objects";
        }
    }
}

} // namespace
