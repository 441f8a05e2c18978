/*
 * Lists the pictures and the registry rows of its objects and hands both back in one PackSection.
 * Pictures() builds the picture table in two steps, first the tile pictures, which share one size
 * and look, then the single pictures with their own. Crushers() adds the registry, which maps each
 * key to a class name with no properties. The tiled blocks' keys are not pictures themselves;
 * their look comes as separate frame pictures.
 */
#include "PackSection.h"

#include <string>
#include <vector>

#include "objects/crushers/ButtonObject.h"
#include "objects/crushers/Door.h"
#include "objects/crushers/DropBlock.h"
#include "objects/crushers/Kirpich.h"
#include "objects/crushers/LRBlock.h"
#include "objects/crushers/LavaStone.h"
#include "objects/crushers/Press.h"
#include "objects/crushers/Sasul.h"
#include "objects/crushers/Trap.h"
#include "objects/crushers/UDBlock.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// The registry keys of the crushers and timed hazards.
constexpr const char* kPressKey = "press1.tga";
// Has no picture row of its own. Without its extension it is the stem of nine frame pictures,
// "drop_block1_u.tga" to "drop_block1_c.tga", just as "press1" is for the press.
constexpr const char* kDropBlockKey = "drop_block1.tga";
// Neither moving block key is the stem of a frame set: the frames for moving blocks start with
// "pe_moving_block" and "pir_moving_block".
constexpr const char* kUpDownKey = "moving_block_ud.tga";
constexpr const char* kLeftRightKey = "moving_block_lr.tga";
// The picture table spells this name out again, so a change here must be made there too.
constexpr const char* kButtonKey = "ButtonOff.tga";
// Used for both the picture row and the registry row, so the two cannot drift apart.
constexpr const char* kDoorKey = "door1.tga";
// Spelled out a second time in the picture table, like the button's key; change both together.
constexpr const char* kTrapKey = "trap_down.tga";
constexpr const char* kStoneBlockKey = "kirpich.tga";
// Also the picture the icicle's outline cuts.
constexpr const char* kIcicleKey = "sasul1.tga";
constexpr const char* kLavaStoneKey = "lava_stone.tga";

// The nine frame pictures of each tiled block: one 64-unit tile each.
const char* const kFramePictures[] = {
    "press1_u.tga",           "press1_d.tga",           "press1_ul.tga",          "press1_ur.tga",
    "press1_l.tga",           "press1_r.tga",           "press1_dl.tga",          "press1_dr.tga",
    "press1_c.tga",           "drop_block1_u.tga",      "drop_block1_d.tga",      "drop_block1_ul.tga",
    "drop_block1_ur.tga",     "drop_block1_l.tga",      "drop_block1_r.tga",      "drop_block1_dl.tga",
    "drop_block1_dr.tga",     "drop_block1_c.tga",      "pe_moving_block_u.tga",  "pe_moving_block_d.tga",
    "pe_moving_block_ul.tga", "pe_moving_block_ur.tga", "pe_moving_block_l.tga",  "pe_moving_block_r.tga",
    "pe_moving_block_dl.tga", "pe_moving_block_dr.tga", "pe_moving_block_c.tga",  "pir_moving_block_u.tga",
    "pir_moving_block_d.tga", "pir_moving_block_ul.tga", "pir_moving_block_ur.tga", "pir_moving_block_l.tga",
    "pir_moving_block_r.tga", "pir_moving_block_dl.tga", "pir_moving_block_dr.tga", "pir_moving_block_c.tga",
};
// The width and height of each frame picture. The other pictures give their own sizes.
constexpr int kTile = 64;

// Gives 44 rows: four sets of nine frames, then the eight single pictures.
std::vector<Manifest::PictureRow> Pictures()
{
    std::vector<Manifest::PictureRow> rows;
    // A name added to kFramePictures gets its row here without further change, always as an
    // opaque-looking choice of the same family, size and look as the rest.
    for (const char* name : kFramePictures)
        rows.push_back({name, kTile, kTile, Family::Prop, false, Look::Box});
    // The button's two states share one size, 128 by 32, and so do the trap's, but the pressed
    // button is in another family than the released one.
    const std::vector<Manifest::PictureRow> others = {
        {"ButtonOn.tga", 128, 32, Family::Ui, true, Look::Box},
        {"ButtonOff.tga", 128, 32, Family::Prop, true, Look::Box},
        {kDoorKey, 64, 256, Family::Prop, false, Look::Box},
        {"trap_down.tga", 128, 32, Family::Prop, true, Look::Box},
        {"trap_up.tga", 128, 32, Family::Prop, true, Look::Box},
        {kStoneBlockKey, 128, 128, Family::Prop, true, Look::Box},
        {kIcicleKey, 48, 128, Family::Prop, true, Look::Box},
        {kLavaStoneKey, 64, 64, Family::Fallback, true, Look::Disc},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}

}  // namespace

// The sample pack's presses, falling and moving blocks, button and doors,
// spike trap, stone block, icicles and lava stones.
PackSection PackSections::Crushers()
{
    PackSection section;
    section.pictures = Pictures();
    // Each key appears once and each class once, so here a key alone decides what is made.
    section.registry = {
        {kPressKey, Press::kClassName, {}},
        {kDropBlockKey, DropBlock::kClassName, {}},
        {kUpDownKey, UDBlock::kClassName, {}},
        {kLeftRightKey, LRBlock::kClassName, {}},
        {kButtonKey, ButtonObject::kClassName, {}},
        {kDoorKey, Door::kClassName, {}},
        {kTrapKey, Trap::kClassName, {}},
        {kStoneBlockKey, Kirpich::kClassName, {}},
        {kIcicleKey, Sasul::kClassName, {}},
        {kLavaStoneKey, LavaStone::kClassName, {}},
    };
    return section;
}
