/*
 * Hashes text into a seed and serves two separate sources from it: Next steps state_, while the
 * lattice noise mixes seed_ with wrapped coordinates, so a texture does not depend on how many
 * numbers were drawn before.
 */
#include "Noise.h"

#include <cmath>

namespace {

uint32_t Mix(uint32_t v)
{
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}

double Smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

int Wrap(int v, int n)
{
    // % keeps the dividend's sign: -1 % 4 gives -1, which becomes 3.
    const int m = v % n;
    return m < 0 ? m + n : m;
}

} // namespace

uint32_t Noise::Hash(const std::string& text)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

double Noise::Next()
{
    // Xorshift never leaves zero, hence the constructor's replacement for a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / 16777216.0;
}

double Noise::Lattice(int x, int y, int cells) const
{
    const uint32_t h = Mix(seed_ ^ Mix(static_cast<uint32_t>(Wrap(x, cells)) * 73856093u ^
                                       static_cast<uint32_t>(Wrap(y, cells)) * 19349663u));
    return (h >> 8) / 16777216.0;
}

double Noise::Value(double x, double y, int cells) const
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double top = Lattice(ix, iy, cells) + (Lattice(ix + 1, iy, cells) - Lattice(ix, iy, cells)) * tx;
    const double bottom =
        Lattice(ix, iy + 1, cells) + (Lattice(ix + 1, iy + 1, cells) - Lattice(ix, iy + 1, cells)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::Fractal(double x, double y, int cells, int octaves) const
{
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += Value(x, y, cells) * weight;
        total += weight;
        x *= 2.0;
        y *= 2.0;
        // Coordinates and period double together, so the finer octaves meet at the same seam.
        // octaves must be at least 1, or total stays zero.
        cells *= 2;
        weight *= 0.5;
    }
    return sum / total;
}
