/*
 * Plain colour arithmetic that returns new values, plus two calls handing a colour to cairo as a
 * source or gradient stop.
 */
#include "Colour.h"

#include <cairo.h>

Colour Colour::Hex(uint32_t rgb, double alpha)
{
    return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour Colour::Mix(const Colour& a, const Colour& b, double t)
{
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour Colour::Shade(double amount) const
{
    // The target takes this colour's own alpha, so shading never changes transparency. Shade(-0.3)
    // leaves 70 percent of each channel.
    const Colour towards = amount > 0.0 ? Colour{1.0, 1.0, 1.0, a} : Colour{0.0, 0.0, 0.0, a};
    return Mix(*this, towards, amount > 0.0 ? amount : -amount);
}

Colour Colour::WithAlpha(double alpha) const
{
    return Colour{r, g, b, alpha};
}

void Colour::Use(cairo_t* cr) const
{
    cairo_set_source_rgba(cr, r, g, b, a);
}

void Colour::Stop(cairo_pattern_t* pattern, double offset) const
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, a);
}
