#pragma once

#include <string>
#include <vector>

#include "Picture.h"

// Every asset the sample pack holds. Each subsystem keeps its rows in its
// own section of Manifest.cpp; sizes the game's logic depends on are read
// from here by tests rather than repeated.
class Manifest {
public:
    // A colour per family, so a person can tell hero, enemies, props and the
    // interface apart in a captured frame.
    enum class Family { Plain, Fallback, Hero, Enemy, Prop, Ui };

    // Fill and Clear are uniform pictures; the shapes carry their short name
    // lettered on them.
    enum class Look { Fill, Clear, Disc, Box, Apple };

    // How a ".tga" name is stored: true colour (alpha as the row says),
    // 8-bit grey, or 8-bit indices into a 24-bit palette.
    enum class TgaKind { TrueColour, Grey, Indexed };

    struct PictureRow {
        const char* name;
        int width;
        int height;
        Family family;
        bool alpha;
        Look look;
        TgaKind tga = TgaKind::TrueColour;
    };

    // A file taken as it is from the system, such as a font.
    struct CopyRow {
        const char* name;
        const char* source;
    };

    static const std::vector<PictureRow>& Pictures();
    static const std::vector<CopyRow>& Copies();
    static const PictureRow* FindPicture(const std::string& name);
    static Rgba ColourOf(Family family);
};
