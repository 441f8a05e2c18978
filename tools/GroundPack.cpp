/*
 * Builds the ground share of the sample pack from constant data: a table of picture rows, and
 * registry rows that tie a picture name to a class name and its text settings. Both end up in one
 * PackSection, returned by value. Only file names link the two lists, so a picture renamed in one
 * has to be renamed in the other.
 */
#include "PackSection.h"

#include <string>

#include "effects/decoration/Grass.h"
#include "effects/decoration/Palm.h"
#include "effects/decoration/PatchedBlock.h"
#include "effects/decoration/Relsa.h"
#include "effects/decoration/Seaweed.h"
#include "effects/water/WaterRelsa.h"

// The sample pack's ground strips, rails and grass.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// The edge grass of the ten surface types, the ground strips and rails, the
// tufts, palms and seaweed.
const Manifest::PictureRow kPictures[] = {
    {"forest_block_up_v.png", 128, 32, Family::Prop, true, Look::Box},
    {"forest_block_up_l.tga", 16, 32, Family::Prop, true, Look::Box},
    {"forest_block_up_r.tga", 16, 32, Family::Prop, true, Look::Box},
    {"pesch_block_up.png", 128, 32, Family::Prop, true, Look::Box},
    {"pesch_block_up_L.tga", 16, 32, Family::Prop, true, Look::Box},
    {"pesch_block_up_R.tga", 16, 32, Family::Prop, true, Look::Box},
    {"atlantis_block_up_2.png", 128, 32, Family::Prop, true, Look::Box},
    {"winter_block_up.png", 128, 32, Family::Plain, true, Look::Box},
    {"helowin_block_up1.png", 128, 32, Family::Enemy, true, Look::Box},
    {"pust_block_up.tga", 128, 32, Family::Prop, true, Look::Box},
    {"shadow2.tga", 64, 32, Family::Plain, true, Look::Fill},
    {"ground_strip.tga", 32, 32, Family::Prop, true, Look::Box},
    {"ground_strip_block.tga", 128, 64, Family::Prop, false, Look::Box},
    {"ground_strip_up.tga", 128, 32, Family::Prop, true, Look::Box},
    {"relsa.tga", 32, 16, Family::Prop, true, Look::Box},
    {"water_relsa.tga", 32, 16, Family::Prop, true, Look::Box},
    {"relsa_block.tga", 64, 16, Family::Prop, true, Look::Box},
    {"grass_tuft.tga", 64, 32, Family::Prop, true, Look::Disc},
    {"palm_stem_00.tga", 64, 256, Family::Prop, true, Look::Box},
    {"palm_stem_01.tga", 64, 256, Family::Prop, true, Look::Box},
    {"palm_stem_02.tga", 64, 256, Family::Prop, true, Look::Box},
    {"palm_list01.tga", 64, 128, Family::Prop, true, Look::Disc},
    {"seaweed.tga", 32, 64, Family::Prop, true, Look::Box},
};

}  // namespace

PackSection PackSections::Ground()
{
    PackSection section;
    // The array's own bounds give the row count, so a row added to kPictures needs no size updated
    // here.
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    // Each key, and each non-empty Block or UpSprite, names a row of kPictures. Relsa.tga and
    // water_relsa.tga share relsa_block.tga, which at 64 x 16 is twice as wide as their own 32 x
    // 16 pictures. Rows such as palm_stem_01.tga are pictures only, with no key.
    section.registry = {
        {"ground_strip.tga",
         PatchedBlock::kClassName,
         {{"Block", "ground_strip_block.tga"}, {"UpSprite", "ground_strip_up.tga"}, {"Shadow", "1"}, {"EnableCD", "1"}}},
        {"relsa.tga",
         Relsa::kClassName,
         {{"Block", "relsa_block.tga"}, {"UpSprite", ""}, {"Shadow", "0"}, {"EnableCD", "0"}}},
        {"water_relsa.tga", WaterRelsa::kClassName, {{"Block", "relsa_block.tga"}, {"UpSprite", ""}}},
        {"grass_tuft.tga", Grass::kClassName, {}},
        {"palm_stem_00.tga", Palm::kClassName, {}},
        {"seaweed.tga", Seaweed::kClassName, {}},
    };
    // Unlike HeroAndColliders, this section sets no files writer: it generates no outlines, only
    // pictures and keys.
    return section;
}
