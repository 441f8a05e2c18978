#pragma once

#include <cstdint>
#include <string>

// Deterministic randomness for painting: a small generator seeded from a
// picture's name, and value noise that repeats with a period, so textures
// built from it tile without seams.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u), seed_(state_) {}

    static uint32_t Hash(const std::string& text);

    // Uniform in [0, 1).
    double Next();
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    int Below(int n) { return static_cast<int>(Next() * n); }

    // Smooth noise in [0, 1) over a lattice of cells cells a side, repeating
    // every cells; x and y in cells.
    double Value(double x, double y, int cells) const;
    // Octaves of Value, each twice as fine and half as strong.
    double Fractal(double x, double y, int cells, int octaves) const;

private:
    double Lattice(int x, int y, int cells) const;

    uint32_t state_;
    uint32_t seed_;
};
