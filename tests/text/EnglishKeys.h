#pragma once

#include <string>
#include <vector>

// The keys of the English table, family by family, as the tests expect them.

struct DialogLine {
    std::string key;  // e.g. "H_Forest01_1"
    int portrait;
};

// Every level dialog line in table order, with its portrait code.
std::vector<DialogLine> DialogLines();
std::vector<std::string> DialogKeys();
std::vector<std::string> PortraitKeys();
std::vector<std::string> StoryKeys();

extern const std::vector<std::string> kGeneralKeys;
extern const std::vector<std::string> kHintKeys;
extern const std::vector<std::string> kShopKeys;
extern const std::vector<std::string> kAchievementKeys;
extern const std::vector<std::string> kFormatKeys;
extern const std::vector<std::string> kCaptionKeys;

// The whole English table's keys in order ("SaveMe" twice).
std::vector<std::string> EnglishKeyOrder();
