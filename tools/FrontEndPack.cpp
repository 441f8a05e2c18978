#include "PackSection.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

}  // namespace

// The sample pack's front end: the title, the world map with its level
// buttons, page backgrounds and decorations, the map's own buttons and the
// window panel pieces. The buttons' sizes set their hit boxes.
PackSection PackSections::FrontEnd()
{
    PackSection section;
    section.pictures = {
        // The title: the logo, its two buttons and the pictures it keeps.
        {"game_logo.png", 512, 256, Family::Ui, true, Look::Box},
        {"button_play2.png", 160, 160, Family::Ui, true, Look::Disc},
        {"button_options2.png", 128, 128, Family::Ui, true, Look::Disc},
        {"white2.tga", 16, 16, Family::Plain, false, Look::Fill},
        {"star2b.tga", 32, 32, Family::Plain, true, Look::Disc},
        // The world map: page dots, stars, level buttons, the vignette over
        // the backgrounds and the gamepad key badges. A level button drawn
        // at its size on the first page fills its hit box; its halo shows a
        // rim around it and stops short of the next button.
        {"dot.png", 32, 32, Family::Plain, true, Look::Disc},
        {"star_e.png", 64, 64, Family::Ui, true, Look::Disc},
        {"star_d.png", 64, 64, Family::Plain, true, Look::Disc},
        {"button_sel_level_on.png", 208, 208, Family::Ui, true, Look::Disc},
        {"button_sel_level_off.png", 208, 208, Family::Plain, true, Look::Disc},
        {"button_sel_level_glow.png", 128, 128, Family::Plain, true, Look::Disc},
        {"button_sel_level_white.png", 208, 208, Family::Plain, true, Look::Disc},
        {"map_glow.png", 256, 256, Family::Plain, true, Look::Clear},
        {"btn_a.png", 64, 64, Family::Ui, true, Look::Disc},
        {"btn_b.png", 64, 64, Family::Ui, true, Look::Disc},
        {"btn_c.png", 64, 64, Family::Ui, true, Look::Disc},
        {"btn_d.png", 64, 64, Family::Ui, true, Look::Disc},
        // A portrait beside the boss levels that no animation of the pack
        // holds; the snowman's is the first frame of its run.
        {"boss_mummy_turn_head_0008.tga", 128, 128, Family::Enemy, true, Look::Disc},
        // The seven worlds' skies and landscape bands.
        {"forest_sky.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"forest_back1.tga", 512, 256, Family::Prop, true, Look::Box},
        {"forest_back2.tga", 512, 256, Family::Prop, true, Look::Box},
        {"pesch_background1.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"pesch_background2.tga", 512, 256, Family::Prop, true, Look::Box},
        {"egipth_sky_day1.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"egipth_back2.tga", 512, 256, Family::Prop, true, Look::Box},
        {"egipth_back1.tga", 512, 256, Family::Prop, true, Look::Box},
        {"sunset_sky.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"snow_back1.tga", 512, 256, Family::Prop, true, Look::Box},
        {"snow_mount_back.tga", 512, 256, Family::Prop, true, Look::Box},
        {"under_water_back.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"underwater_back2.tga", 512, 256, Family::Prop, true, Look::Box},
        {"see_front_back.tga", 512, 256, Family::Prop, true, Look::Box},
        {"hellowing_sky_1.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"hellowing_back_2.tga", 512, 256, Family::Prop, true, Look::Box},
        {"hellowing_back_1.tga", 512, 256, Family::Prop, true, Look::Box},
        {"hell_back1.tga", 256, 256, Family::Plain, false, Look::Fill},
        {"hell_back2.tga", 512, 256, Family::Prop, true, Look::Box},
        {"hellstones_back.tga", 512, 256, Family::Prop, true, Look::Box},
        // The decorations of the world pages.
        {"decor_treehouse.tga", 256, 256, Family::Prop, true, Look::Disc},
        {"smog1.tga", 256, 128, Family::Plain, true, Look::Disc},
        {"stalaktit_9.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"stalaktit_8.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"kalonna_statuya.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"tree1.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"tree2.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"tree3.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"atlantis_coustic23.tga", 128, 256, Family::Plain, true, Look::Disc},
        {"green_tree_1.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"green_tree_2.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"hs9.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"hs3.tga", 128, 256, Family::Prop, true, Look::Disc},
        // The map window's Menu and Buy buttons and the shop's round picture.
        {"button_back.png", 128, 128, Family::Ui, true, Look::Disc},
        {"button_shop.png", 128, 128, Family::Ui, true, Look::Disc},
        {"shop_circle.png", 128, 128, Family::Ui, true, Look::Disc},
        // The nine pieces of a window panel.
        {"w_u.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_d.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_ul.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_ur.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_l.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_r.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_dl.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_dr.tga", 64, 64, Family::Ui, true, Look::Box},
        {"w_c.tga", 64, 64, Family::Ui, true, Look::Box},
    };
    return section;
}
