/*
 * Supplies the tables for its props and one generated file, the outline of the swaying plant.
 * DecorProps() copies the constant picture table, lists the registry rows and stores WriteFiles in
 * the section without calling it. The outline text is built only when that function is run with a
 * writer. Some registry rows carry properties as pairs of text, which set apart keys of one class
 * or name further files.
 */
#include "PackSection.h"

#include <string>
#include <vector>

#include "objects/decor/AniBack.h"
#include "objects/decor/Back.h"
#include "objects/decor/BackAniObject.h"
#include "objects/decor/BendGrass.h"
#include "objects/decor/BendGrass2.h"
#include "objects/decor/DestructObject.h"
#include "objects/decor/DynamicDecorObject.h"
#include "objects/decor/Flower.h"
#include "objects/props/Bacila.h"
#include "objects/props/Liana.h"
#include "objects/props/LianaHor.h"
#include "objects/props/RopeHor.h"

// The sample pack's small decoration props: bending grass, the shimmering
// backdrop, full-screen and animated backs, the flower, the swaying plant,
// the destructible stone, soft rings and lianas.
namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;

// Tufts: the picture's height runs along the blades.
constexpr const char* kTuftKey = "bend_grass.tga";
// Made by the same class as the upright tuft; its registry row adds "Down" = "1" to tell them
// apart.
constexpr const char* kHangingTuftKey = "bend_grass_down.tga";
// Goes to BendGrass2, a class of its own, and not to BendGrass like the two tufts above.
constexpr const char* kWideTuftKey = "bend_grass2.tga";
constexpr const char* kShimmerKey = "shimmer_cloud.tga";
// This back and the next share class, size and look; only their names differ.
constexpr const char* kBackKey = "helowin_back1.tga";
constexpr const char* kLaterBackKey = "helowin_back2.tga";
// Its animation, "hell_fire_0001.anm", is preloaded.
constexpr const char* kFireKey = "hell_fire_0001.tga";
// Its registry row names the animation "fl01.anm", which WriteFiles does not produce.
constexpr const char* kFlowerKey = "flower01.tga";
// Shares the stem "sway_bush" with the outline below. The registry row does not name the outline,
// so keep the two names alike.
constexpr const char* kPlantKey = "sway_bush.tga";
constexpr const char* kPlantOutline = "sway_bush.ai";
// A key only, with no row in kPictures. Its outline is named by the "AIFile" property, and is not
// the one written here.
constexpr const char* kStoneKey = "stone_block_all_128.tga";
constexpr const char* kRingKey = "bacila_bubble.tga";
constexpr const char* kLeafKey = "liana_leaf.tga";
constexpr const char* kSpanLeafKey = "liana_leaf_hor.tga";
constexpr const char* kRopeKey = "rope_hor.tga";

// The side must be a multiple of the column count, or the integer division in PlantOutline leaves
// a bare strip at the right edge. 128 / 4 gives columns of 32, an even width, so each foot lies
// exactly in the middle.
constexpr int kPlantSide = 128;
constexpr int kPlantColumns = 4;

// Rows that stop after the look take the defaults for the TGA kind and the role. The tufts and
// leaves need Role::Decoration, and since the role comes last they must spell out the kind before
// it.
const Manifest::PictureRow kPictures[] = {
    {kTuftKey, 32, 64, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kHangingTuftKey, 32, 48, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kWideTuftKey, 96, 64, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kShimmerKey, 256, 128, Family::Plain, true, Look::Disc},
    {kBackKey, 512, 256, Family::Plain, false, Look::Box},
    {kLaterBackKey, 512, 256, Family::Plain, false, Look::Box},
    {kFireKey, 128, 128, Family::Prop, true, Look::Disc},
    {kFlowerKey, 64, 64, Family::Prop, true, Look::Disc},
    {kPlantKey, kPlantSide, kPlantSide, Family::Prop, true, Look::Disc},
    {kRingKey, 128, 128, Family::Prop, true, Look::Disc},
    {kLeafKey, 32, 40, Family::Prop, true, Look::Disc, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kSpanLeafKey, 60, 32, Family::Prop, true, Look::Disc, Manifest::TgaKind::TrueColour, Role::Decoration},
    {kRopeKey, 32, 16, Family::Prop, true, Look::Box},
    // The iris of the level's screen changes.
    {"screen_mask.tga", 128, 128, Family::Ui, true, Look::Disc},
};

// The plant's outline: upright columns that sway about the middle of their
// foot, together covering the picture. Points are picture pixels, y up;
// each strip starts at its pivot and repeats it before its close line.
std::string PlantOutline()
{
    // Lines end in a bare carriage return throughout, with no line feed.
    std::string text = std::string("%!PS-Adobe sample outline\r%%Title: ") + kPlantOutline + "\r%%Note:\r";
    const int w = kPlantSide / kPlantColumns;
    for (int c = 0; c < kPlantColumns; ++c) {
        // For column 1: left = 32, right = 64 and foot = 48, so the strip runs 48 0, 64 0, 64 128,
        // 32 128, 32 0, 48 0. Its left edge is the right edge of column 0, which leaves no gap
        // between them.
        const int left = c * w, right = left + w, foot = left + w / 2;
        const int corners[][2] = {{foot, 0}, {right, 0}, {right, kPlantSide}, {left, kPlantSide}, {left, 0}, {foot, 0}};
        for (const auto& p : corners)
            text += std::to_string(p[0]) + " " + std::to_string(p[1]) + "\r";
        text += "N\r";
    }
    return text + "%%EOF\r";
}

// Runs when the section's file step is called, not while the tables are built. On failure it
// replaces error with the name of the file; on success it leaves error alone.
bool WriteFiles(const PackSection::Writer& write, std::string& error)
{
    const std::string text = PlantOutline();
    if (write(kPlantOutline, std::vector<unsigned char>(text.begin(), text.end())))
        return true;
    error = std::string("cannot write ") + kPlantOutline;
    return false;
}

}  // namespace

PackSection PackSections::DecorProps()
{
    PackSection section;
    section.pictures.assign(std::begin(kPictures), std::end(kPictures));
    // The stone's "XDiv" and "YDiv" are text like all property values here, not numbers.
    section.registry = {
        {kTuftKey, BendGrass::kClassName, {}},
        {kHangingTuftKey, BendGrass::kClassName, {{"Down", "1"}}},
        {kWideTuftKey, BendGrass2::kClassName, {}},
        {kShimmerKey, BackAniObject::kClassName, {}},
        {kBackKey, Back::kClassName, {}},
        {kLaterBackKey, Back::kClassName, {}},
        {kFireKey, AniBack::kClassName, {}},
        {kFlowerKey, Flower::kClassName, {{"AniName", "fl01.anm"}}},
        {kPlantKey, DynamicDecorObject::kClassName, {}},
        {kStoneKey, DestructObject::kClassName, {{"AIFile", "stone_block_all_128.ai"}, {"XDiv", "3"}, {"YDiv", "3"}}},
        {kRingKey, Bacila::kClassName, {}},
        {kLeafKey, Liana::kClassName, {}},
        {kSpanLeafKey, LianaHor::kClassName, {}},
        {kRopeKey, RopeHor::kClassName, {}},
    };
    // Only stores the function; nothing is written at this point.
    section.files = WriteFiles;
    return section;
}
