#include "PackSection.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;
using TgaKind = Manifest::TgaKind;

}  // namespace

// The sample pack's coin shop, its not-enough-coins window, the options
// window and the side windows. A text button stands 48 units high, so the
// options window's buttons, 50 apart in a level, never touch; a shop row's
// buy button fills its touch area at three quarters of its size.
PackSection PackSections::Shop()
{
    PackSection section;
    section.pictures = {
        // The shop's rows: backgrounds, buy buttons, level pips, the coin
        // beside a price and the mark of a bought-out offer.
        {"shop_pattern.png", 256, 128, Family::Ui, true, Look::Box},
        {"shop_pattern2.png", 256, 128, Family::Ui, true, Look::Box},
        {"button_buy.png", 256, 128, Family::Ui, true, Look::Box},
        {"button_buy_d.png", 256, 128, Family::Plain, true, Look::Box},
        {"coin.png", 64, 64, Family::Prop, true, Look::Disc},
        {"complete.png", 144, 144, Family::Ui, true, Look::Disc},
        {"h1.png", 48, 48, Family::Ui, true, Look::Disc},
        {"h2.png", 48, 48, Family::Plain, true, Look::Disc, TgaKind::TrueColour, Role::Interface},
        {"k1.png", 44, 44, Family::Ui, true, Look::Disc},
        {"k2.png", 44, 44, Family::Plain, true, Look::Disc, TgaKind::TrueColour, Role::Interface},
        // The offers' icons.
        {"shop_icon_heart_slot.png", 128, 128, Family::Ui, true, Look::Disc},
        {"shop_icon_water_slot.png", 128, 128, Family::Ui, true, Look::Disc},
        {"icon_magnet_b.png", 128, 128, Family::Ui, true, Look::Disc},
        {"icon_imm_b.png", 128, 128, Family::Ui, true, Look::Disc},
        {"icon_acc_b.png", 128, 128, Family::Ui, true, Look::Disc},
        {"icon_krug_b.png", 128, 128, Family::Ui, true, Look::Disc},
        // The top bar: its line, the coin count's backdrop (whole in the 115
        // units its centre keeps from the right edge), the pressed back
        // button; the scroll bar.
        {"shop_line.png", 64, 16, Family::Ui, true, Look::Fill},
        {"plus_back.png", 224, 64, Family::Ui, true, Look::Box},
        {"button_hiscore.png", 128, 128, Family::Ui, true, Look::Disc},
        {"shop_scroll.png", 16, 64, Family::Plain, true, Look::Fill},
        // The not-enough-coins window's offer bar: narrow enough that the
        // row's button and price, placed from the bar's width, stay on it.
        {"coin_line_back.png", 560, 128, Family::Ui, true, Look::Box},
        // The options and about windows' text buttons, tall enough for their
        // labels' letters with room above and below.
        {"button_reset.png", 576, 64, Family::Ui, true, Look::Box},
        // The game-over and leaderboard windows.
        {"game_over.png", 512, 128, Family::Ui, true, Look::Box},
        {"button_buy_5.png", 240, 120, Family::Ui, true, Look::Box},
        {"button_buy_50.png", 272, 120, Family::Ui, true, Look::Box},
        {"button_game_over.png", 256, 128, Family::Ui, true, Look::Box},
        {"button_lb.png", 256, 128, Family::Ui, true, Look::Box},
        {"button_ac.png", 256, 128, Family::Ui, true, Look::Box},
    };
    return section;
}
