#pragma once

#include <cstdint>
#include <vector>

// Made-up sounds for the sample pack: each of the first 288 sound numbers
// gets its own short tone, chirp or noise burst, and each of the first 20
// music numbers its own few seconds of chords that loop without a click.
// The same number always gives the same samples.
class ToneSynth {
public:
    static constexpr int kSoundRate = 22050;
    static constexpr int kMusicRate = 22050;
    static constexpr int kMusicChords = 4;
    static constexpr double kChordSeconds = 1.0;

    // Mono samples of sound number n.
    static std::vector<int16_t> Sound(int n);
    // Stereo samples of piece number n: one of four chord progressions in
    // one of five keys.
    static std::vector<int16_t> Music(int n);
};
