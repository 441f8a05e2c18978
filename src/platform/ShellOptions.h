#pragma once

#include <string>

// How the program runs the shell: window or headless, clock, scripted input
// and frame capture. Filled from the command line by the host program.
struct ShellOptions {
    bool headless = false;
    double fixedDt = 0.0;          // > 0: every frame gets this step instead of the clock
    std::string touchScript;       // path of a touch script, empty for none
    std::string captureDir;        // folder for captured frames, empty for none
    long captureEvery = 0;         // capture frame N, 2N, ... when > 0
    long frames = -1;              // stop after this many frames; -1 runs until closed
    bool rasterise = false;        // headless without capture: shade the full frame all the same
    int width = 1280;
    int height = 720;
};
