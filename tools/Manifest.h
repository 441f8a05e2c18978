#pragma once

#include <string>
#include <vector>

#include "RgbaPicture.h"

// Every asset the sample pack holds. Each subsystem keeps its rows in its
// own section of Manifest.cpp; sizes the game's logic depends on are read
// from here by tests rather than repeated.
class Manifest {
public:
    // A colour per family, so a person can tell hero, enemies, props and the
    // interface apart in a captured frame: the lettered form's fill, and the
    // key colour of the painted hero's fur and the gnome's cap.
    enum class Family { Plain, Fallback, Hero, Enemy, Prop, Ui };

    // Fill and Clear are uniform pictures. The other looks are the shape of
    // the lettered debug form, and a hint for the painted one.
    enum class Look { Fill, Clear, Disc, Box, Apple };

    // What a picture shows, which picks its painter. Auto guesses it from the
    // name, the family and the look, so rows seldom need to say.
    enum class Role {
        Auto, Hero, Enemy, Ground, Sky, Backdrop, Decoration, Pickup, Prop, Particle, Interface, Liquid, Neutral
    };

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
        Role role = Role::Auto;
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
