#include "PackSection.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

}  // namespace

// The sample pack's head-up display and pause window. Drawn at the
// display's scales, a heart is 30 units across, a pad 112, a stored-bonus
// back as large as its 116 by 64 hit box at half size, and a pause button
// 35, whole in the 18 units its centre keeps from the right edge.
PackSection PackSections::Hud()
{
    PackSection section;
    section.pictures = {
        // The bars behind the hearts, the counters, the indicators and the
        // boss's lives.
        {"gui_line.png", 704, 64, Family::Ui, true, Look::Box},
        {"heart_full2.png", 64, 64, Family::Ui, true, Look::Disc},
        {"heart_empty1.png", 64, 64, Family::Plain, true, Look::Disc, Manifest::TgaKind::TrueColour,
         Manifest::Role::Interface},
        {"coin2.png", 64, 64, Family::Prop, true, Look::Disc},
        // The controls: the left pad shows "button_right.png".
        {"button_right.png", 128, 128, Family::Ui, true, Look::Disc},
        {"button_left.png", 128, 128, Family::Ui, true, Look::Disc},
        {"button_up.png", 128, 128, Family::Ui, true, Look::Disc},
        {"slider.png", 256, 64, Family::Ui, true, Look::Box},
        {"button_empty.png", 128, 128, Family::Ui, true, Look::Disc},
        {"button_pause2.png", 80, 80, Family::Ui, true, Look::Disc},
        // The stored-bonus buttons and the gamepad letters beside them.
        {"button_bonus.png", 576, 320, Family::Ui, true, Look::Box},
        {"button_bonus_dis.png", 576, 320, Family::Plain, true, Look::Box},
        {"btn_r.png", 64, 64, Family::Ui, true, Look::Disc},
        {"btn_l.png", 64, 64, Family::Ui, true, Look::Disc},
        // The pause window's restart and leave buttons; its shop, resume and
        // options buttons are the front end's.
        {"button_reload.png", 128, 128, Family::Ui, true, Look::Disc},
        {"button_menu.png", 128, 128, Family::Ui, true, Look::Disc},
    };
    return section;
}
