#pragma once

#include <cstdint>

// The game's levels in play order, compiled from the level sources' list
// (tools/levels/levels.table), which the pack generator reads as well: a
// level joins the game, the map and the save's ranges by its row there.
struct LevelTable {
    struct Row {
        const char* file;  // "forest01.bin"
        int32_t theme;
        float gamma;
    };

    static constexpr Row kRows[] = {
#define TOBB_LEVEL(name, theme, gamma) {#name ".bin", theme, gamma},
#include TOBB_LEVEL_TABLE
#undef TOBB_LEVEL
    };
    static constexpr int kCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
};
