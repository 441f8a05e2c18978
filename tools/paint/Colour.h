#pragma once

#include <cstdint>

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

// A painting colour, straight alpha, channels 0..1, with the few mixes the
// painters use.
struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    // 0xRRGGBB.
    static Colour Hex(uint32_t rgb, double alpha = 1.0);
    // t = 0 gives a, t = 1 gives b.
    static Colour Mix(const Colour& a, const Colour& b, double t);

    // amount > 0 towards white, < 0 towards black.
    Colour Shade(double amount) const;
    Colour WithAlpha(double alpha) const;

    void Use(cairo_t* cr) const;
    void Stop(cairo_pattern_t* pattern, double offset) const;
};
