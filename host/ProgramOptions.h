#pragma once

#include <string>

#include "platform/ShellOptions.h"

// The command line of stupendous-tobb.
struct ProgramOptions {
    ShellOptions shell;
    std::string assets;    // assets folder; the sample pack by default
    std::string data;      // writable data folder; empty for the default
    std::string log;       // log file; empty keeps the log silent
    std::string audioOut;  // WAV file that keeps what was played; empty for none
    std::string level;     // level file to enter at once; empty for the title screen
    std::string checkSave; // save file to read back and judge instead of running; empty to run
    int lang = -1;         // language id; -1 takes it from the locale
    bool videos = false;   // rewarded videos stand in as watched at once
    int physicsThreads = 0; // threads the physics steps islands on; 0 for the default
    bool help = false;

    // Reads argv; on failure answers false with a one-line reason.
    bool Parse(int argc, const char* const* argv, std::string& error);
    // Checks what the options name on disk (the assets folder must exist).
    bool Check(std::string& error) const;

    static const char* Usage();
};
