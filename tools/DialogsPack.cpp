#include "PackSection.h"

#include <string>

// The sample pack's story dialogs, level results and save-me offer: the
// speech bubbles, the intro panel, the dialog buttons, the results' stars
// and Next button, the save-me pictures.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;
using TgaKind = Manifest::TgaKind;

}  // namespace

// A dialog button is as wide as its hit box and the row keeps its three
// apart; a meter star drawn at half size is 96 units across, and the
// results' fill of a star needs about that much.
PackSection PackSections::Dialogs()
{
    PackSection section;
    section.pictures = {
        // The five bubble styles, light outlined bubbles that the black
        // lines read on, and the intro page's panel under white text.
        {"text_panel.png", 256, 128, Family::Ui, true, Look::Box},
        {"text_panel2.png", 256, 128, Family::Ui, true, Look::Box},
        {"text_panel3.png", 256, 128, Family::Ui, true, Look::Box},
        {"text_panel4.png", 256, 128, Family::Ui, true, Look::Box},
        {"text_panel5.png", 256, 128, Family::Ui, true, Look::Box},
        {"intro_back.png", 512, 120, Family::Ui, true, Look::Box, TgaKind::TrueColour, Role::Interface},
        // The results: the meter's empty, filling and glowing stars (the
        // full one is the graphics' own), and the Next button.
        {"big_star_d.png", 192, 192, Family::Ui, true, Look::Disc},
        {"big_star_ed.png", 192, 192, Family::Ui, true, Look::Disc},
        {"big_star_back.png", 192, 192, Family::Ui, true, Look::Disc},
        {"button_left2.png", 128, 128, Family::Ui, true, Look::Disc},
        // The save-me offer: its two offers, the coin of the price, the coin
        // counter's back and the darkening backdrop.
        {"button_save_me.png", 256, 128, Family::Ui, true, Look::Box},
        {"coin.png", 64, 64, Family::Prop, true, Look::Disc},
        {"plus_back.png", 224, 64, Family::Ui, true, Look::Box, TgaKind::TrueColour, Role::Interface},
        {"map_glow2.png", 256, 256, Family::Plain, true, Look::Disc},
    };
    return section;
}
