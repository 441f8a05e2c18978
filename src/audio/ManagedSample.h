#pragma once

#include <cstdint>

// One sound of the manager's sample table.
struct ManagedSample {
    static constexpr int kTextSize = 64;

    char file[kTextSize];  // the file name the table gives
    char id[kTextSize];    // the sound's id, also its name in the bank
    int32_t voices;        // 1, 2, 3, 5, 32, or -1 for a music stream
    int32_t next_voice;    // cycles with every play; nothing reads it

    ManagedSample();
    // Both texts are cut to fit.
    ManagedSample(const char* file_, const char* id_, int32_t voices_);

    // Advances the voice counter; a music stream keeps it at 0.
    void NextVoice();
};
