#include "graphics/FontProvider.h"

const std::vector<FontProvider::Slot>& FontProvider::Slots()
{
    // Slot 0 lists the digit 0 twice and slot 4 the percent sign twice: the later cell wins.
    static const std::vector<Slot> slots = {
        {0, "az1.png",
         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890,.?!'+/:%-;\"", -4, 42,
         10},
        {4, "09pc.png", "0123456789%%", -2, 56, 14},
        {7, "xfont.png", "0123456789x", -2, 56, 14},
        {8, "xfont.png.hblur", "0123456789x", -2, 56, 14},
        // There are no small devices here, so the half-size picture is never asked for.
        {9, "09l.png", "0123456789+Life", -2, 56, 10},
    };
    return slots;
}

FontProvider::FontProvider(const std::string&)
{
    Current<FontProvider>::Set(this);
    for (const Slot& s : Slots()) {
        ImgFontMultiline& font = fonts[s.slot];
        font.space_advance = s.space_advance;
        font.Init(s.picture, s.chars, s.spacing, s.line_height);
    }
}

FontProvider::~FontProvider()
{
    Current<FontProvider>::Set(nullptr);
}
