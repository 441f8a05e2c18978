#pragma once

#include <string>

#include "graphics/Sprite.h"

// The welcome-bonus popup over the title and the map. The first reach marks
// the bonus as given in the settings store and leaves the popup finished,
// so it never shows and grants nothing.
class Bonus2000 {
public:
    static constexpr const char* kSettingsKey = "has_bonus";

    // Made on first use.
    static Bonus2000* Instance();

    Bonus2000();
    Bonus2000(const Bonus2000&) = delete;
    Bonus2000& operator=(const Bonus2000&) = delete;

    // The popup is finished from the start: it draws nothing.
    void Draw() {}

    std::string text1;
    std::string text2;
    Sprite white;
    Sprite coin;
    // The settings value found at construction.
    int had_bonus = 0;
};
