#include "PackSection.h"

#include <string>

#include "LevelAssets.h"

// The sample pack's story dialogs, level results and save-me offer: the
// speech bubbles, the intro panel, the dialog buttons, the results' stars
// and Next button, the save-me pictures, and the camera stops of the first
// level's intro story.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;
using TgaKind = Manifest::TgaKind;

// The intro path's registry key, which the rooms section registers.
constexpr const char* kIntroKey = "store_point.tga";

// The big coin, which the pick-ups section registers.
constexpr const char* kCoinKey = "monetka3.tga";
constexpr int kCoinZ = 2;
constexpr int kForest05Coins = 6;
constexpr float kForest05CoinsFrom = 500.0f;
constexpr float kForest05CoinsStep = 80.0f;
constexpr float kCoinsOverGround = 50.0f;

// One stop per intro story, above the ground; the path adds the seventh
// below the last.
void Forest01(LevelWriter& writer)
{
    writer.Add(LevelWriter::Placed(kIntroKey, kIntroKey,
                                   {Vector2(500.0f, 250.0f), Vector2(1100.0f, 300.0f), Vector2(1700.0f, 250.0f),
                                    Vector2(2300.0f, 300.0f), Vector2(2900.0f, 250.0f), Vector2(3400.0f, 300.0f)}));
}

// A row of coins on the way from the start, which a run to the right
// takes, so that the results after the closing dialog have stars to fill.
void Forest05(LevelWriter& writer)
{
    for (int i = 0; i < kForest05Coins; ++i) {
        const float x = kForest05CoinsFrom + kForest05CoinsStep * static_cast<float>(i);
        const float y = LevelAssets::GroundHeight("forest05.bin", x) + kCoinsOverGround;
        writer.Add(LevelWriter::Placed(kCoinKey, kCoinKey, {Vector2(x, y)}, kCoinZ));
    }
}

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
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "forest01.bin")
            Forest01(writer);
        else if (level == "forest05.bin")
            Forest05(writer);
    };
    return section;
}
