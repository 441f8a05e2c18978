#pragma once

#include <cstdint>
#include <string>

#include "World.h"
#include "tools/Manifest.h"

// What a painter is asked for: one picture of a manifest row, or one frame
// of an animation, with the words of its name the painters choose by.
struct PaintJob {
    // Lower case, without folder or extension: "snail_run_0003".
    std::string name;
    // The name without a trailing frame number: "snail_run".
    std::string stem;
    int width = 0;
    int height = 0;
    Manifest::Family family = Manifest::Family::Plain;
    Manifest::Look look = Manifest::Look::Box;
    bool alpha = true;
    int frame = 0;
    int frames = 1;
    World world = World::Forest;
    uint32_t seed = 0;

    static PaintJob For(const Manifest::PictureRow& row, int frame, int frames);

    bool Has(const char* word) const { return name.find(word) != std::string::npos; }
    // The word begins the name or follows a character that is not a letter:
    // "pen_" is in "pen_run" but not in "mummy_open_".
    bool HasWord(const char* word) const;
    bool StartsWith(const char* word) const { return name.rfind(word, 0) == 0; }
    // The first number of the name (of the stem for frames), telling
    // numbered kin apart: 2 for "big_jumper2", 8 for "stalaktit_8"; 0 when
    // there is none.
    int Variant() const;
    // The frame's place in its animation, 0 <= t < 1.
    double Phase() const { return frames > 1 ? static_cast<double>(frame) / frames : 0.0; }
};
