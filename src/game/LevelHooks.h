#pragma once

// Wires the level world to the classes above it: the class factory with
// the display, the particles and the grass, and the windows and story
// dialogs. Install before a level is built; installing again changes
// nothing.
class LevelHooks {
public:
    LevelHooks() = delete;

    static void Install();
};
