#include "ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A tiny generator of its own, so the pack does not depend on the game's.
struct Noise {
    uint32_t state;
    double Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }
};

int16_t ToSample(double v)
{
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

double SemitoneFrequency(int semitones)
{
    return 220.0 * std::pow(2.0, semitones / 12.0);
}

// Roots (semitones from A3) and minor flags of a few four-chord loops.
struct Progression {
    int roots[ToneSynth::kMusicChords];
    bool minor[ToneSynth::kMusicChords];
};

const Progression kProgressions[] = {
    {{3, 10, 0, 8}, {false, false, true, false}},   // I V vi IV
    {{0, 8, 3, 10}, {true, false, false, false}},   // i VI III VII
    {{0, 5, 7, 0}, {true, true, false, true}},      // i iv V i
    {{0, 1, 0, -2}, {true, false, true, false}},    // a tense bII loop
};

} // namespace

// The pitch and the kind of sound never repeat below 144 numbers, and the
// sweep's direction doubles that.
std::vector<int16_t> ToneSynth::Sound(int n)
{
    const int kind = (n / 36) % 4;
    const double base = SemitoneFrequency(n % 36);
    const double seconds = 0.12 + (n * 7 % 20) / 100.0;
    const double sweep = (n / 144 % 2 ? -1.0 : 1.0) * 0.5;
    const size_t frames = static_cast<size_t>(seconds * kSoundRate);
    Noise noise{(static_cast<uint32_t>(n) + 1) * 2654435761u | 1};
    std::vector<int16_t> samples(frames);
    double phase = 0.0;
    double filtered = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double u = t / seconds;
        const double frequency = base * (1.0 + sweep * u);
        phase += 2.0 * kPi * frequency / kSoundRate;
        double v = 0.0;
        switch (kind) {
        case 0: v = std::sin(phase); break;
        case 1: v = std::sin(phase) > 0.0 ? 0.6 : -0.6; break;
        case 2: filtered += (noise.Next() - filtered) * 0.3; v = 2.0 * filtered; break;
        default: v = std::sin(phase) * 0.6 + std::sin(phase * 1.5) * 0.4; break;
        }
        const double envelope = std::min(t / 0.005, 1.0) * std::exp(-4.0 * u) * (1.0 - u);
        samples[i] = ToSample(0.5 * v * envelope);
    }
    return samples;
}

std::vector<int16_t> ToneSynth::Music(int n)
{
    const Progression& progression = kProgressions[static_cast<size_t>(n) % std::size(kProgressions)];
    const int key = n * 2 % 5 - 2;
    const size_t chordFrames = static_cast<size_t>(kChordSeconds * kMusicRate);
    std::vector<int16_t> samples;
    samples.reserve(chordFrames * kMusicChords * 2);
    for (int c = 0; c < kMusicChords; ++c) {
        const int root = progression.roots[c] + key;
        const int third = progression.minor[c] ? 3 : 4;
        const double notes[] = {SemitoneFrequency(root - 12), SemitoneFrequency(root),
                                SemitoneFrequency(root + third), SemitoneFrequency(root + 7)};
        for (size_t i = 0; i < chordFrames; ++i) {
            const double t = static_cast<double>(i) / kMusicRate;
            // Each chord swells in and dies away, so the loop joins in silence.
            const double envelope = std::min(t / 0.03, 1.0) * std::min((kChordSeconds - t) / 0.1, 1.0);
            double left = 0.0;
            double right = 0.0;
            for (size_t n = 0; n < std::size(notes); ++n) {
                const double v = std::sin(2.0 * kPi * notes[n] * t) + 0.3 * std::sin(4.0 * kPi * notes[n] * t);
                left += v * (n % 2 ? 0.7 : 1.0);
                right += v * (n % 2 ? 1.0 : 0.7);
            }
            samples.push_back(ToSample(0.15 * left * envelope));
            samples.push_back(ToSample(0.15 * right * envelope));
        }
    }
    return samples;
}
