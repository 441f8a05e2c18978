/*
 * Describes its part of the pack as data: Containers() fills a PackSection with a table of
 * pictures and a table of registry rows and returns it by value. A registry row ties a key to the
 * class name that the object's own class declares, with a list of properties that is empty
 * throughout here. A key need not be a picture in the table above it: the sack and the two barrels
 * are both, while the box keys and the lantern stand only in the registry.
 */
#include "PackSection.h"

#include <string>
#include <vector>

#include "effects/decoration/Lantern.h"
#include "hero/pickups/Meshok.h"
#include "objects/containers/Barrel.h"
#include "objects/containers/BarrelBomb.h"
#include "objects/containers/BombBox.h"
#include "objects/containers/BotyBox.h"
#include "objects/containers/DestrBox.h"
#include "objects/containers/FlyBox.h"
#include "objects/containers/FontanBox.h"
#include "objects/containers/HeartsBox.h"
#include "objects/containers/LifeBox.h"
#include "objects/containers/MagnitBox.h"
#include "objects/containers/ManyBombsBox.h"
#include "objects/containers/PonchikBox.h"
#include "objects/containers/ScoresBox.h"
#include "objects/containers/UndeadBox.h"

// The sample pack's containers: the bonus boxes, the bomb and fountain
// boxes, the coin sack with its web, the barrels and the lantern's chain.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// A picture only; no registry row uses it. The key "box.tgi" below differs from it in the
// extension alone.
constexpr const char* kBox = "box.tga";
// Both a picture and a registry key, as are the two barrels; sharing the constant keeps the two
// tables in step.
constexpr const char* kSack = "meshok_0001.tga";
constexpr const char* kBarrel = "barrel.tga";
// The bomb barrel's key names its picture and holds "bomb", so that it
// carries nothing.
constexpr const char* kBombBarrel = "barrel_bomb.tga";
// A key only. The picture table holds "chain.tga" for the lantern, not a picture of this name.
constexpr const char* kLantern = "lantern.tgi";

// The keys of the boxes, by kind.
constexpr const char* kHeartsKey = "box_heart.tga";
// Easily mixed up with "box_life.tgi" below: this key makes a LifeBox, that one a ScoresBox.
constexpr const char* kLifeKey = "box_lifes.tga";
constexpr const char* kMagnitKey = "box_magnit.tga";
// This key and the next two lead to the same class with no properties, so the key is all that
// tells their rows apart.
constexpr const char* kCoinKey = "box_money.tga";
constexpr const char* kFiveCoinsKey = "box.tgi";
constexpr const char* kTenCoinsKey = "box_life.tgi";
constexpr const char* kBombsKey = "box_bombs.tga";
constexpr const char* kFlyKey = "box_fly.tga";
constexpr const char* kPonchikKey = "box_ponchik.tga";
constexpr const char* kBotyKey = "box_boty.tga";
constexpr const char* kUndeadKey = "box_imm.tga";
constexpr const char* kDestrKey = "box_destr.tga";
constexpr const char* kBombKey = "box_bomb_fuse.tga";
constexpr const char* kFontanKey = "box_fontan.tga";

}  // namespace

PackSection PackSections::Containers()
{
    PackSection section;
    // The two barrels share one size, 64 by 80. The web and the chain are strips 8 wide, and the
    // only rows here with Look::Fill.
    section.pictures = {
        {kBox, 64, 64, Family::Prop, true, Look::Box},
        {"box_hell.tga", 64, 64, Family::Prop, true, Look::Box},
        {"box_hell_none.tga", 64, 64, Family::Prop, true, Look::Box},
        {"box_none.tga", 64, 64, Family::Prop, true, Look::Box},
        {"web_part.tga", 8, 64, Family::Plain, true, Look::Fill},
        {kSack, 64, 64, Family::Prop, true, Look::Disc},
        {"meshok_0003.tga", 64, 64, Family::Prop, true, Look::Disc},
        {kBarrel, 64, 80, Family::Prop, true, Look::Box},
        {kBombBarrel, 64, 80, Family::Prop, true, Look::Box},
        {"chain.tga", 8, 32, Family::Prop, true, Look::Fill},
    };
    // Class names come from the classes' own kClassName, so a changed name is followed here
    // without an edit, and a misspelled class does not compile.
    section.registry = {
        {kHeartsKey, HeartsBox::kClassName, {}},
        {kLifeKey, LifeBox::kClassName, {}},
        {kMagnitKey, MagnitBox::kClassName, {}},
        {kCoinKey, ScoresBox::kClassName, {}},
        {kFiveCoinsKey, ScoresBox::kClassName, {}},
        {kTenCoinsKey, ScoresBox::kClassName, {}},
        {kBombsKey, ManyBombsBox::kClassName, {}},
        {kFlyKey, FlyBox::kClassName, {}},
        {kPonchikKey, PonchikBox::kClassName, {}},
        {kBotyKey, BotyBox::kClassName, {}},
        {kUndeadKey, UndeadBox::kClassName, {}},
        {kDestrKey, DestrBox::kClassName, {}},
        {kBombKey, BombBox::kClassName, {}},
        {kFontanKey, FontanBox::kClassName, {}},
        {kSack, Meshok::kClassName, {}},
        {kBarrel, Barrel::kClassName, {}},
        {kBombBarrel, BarrelBomb::kClassName, {}},
        {kLantern, Lantern::kClassName, {}},
    };
    // No file writer is set: this section consists of its two tables.
    return section;
}
