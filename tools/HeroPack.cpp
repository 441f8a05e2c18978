#include "PackSection.h"

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "objects/colliders/AngularCollider.h"
#include "objects/colliders/Collider.h"
#include "objects/colliders/DirectionalCollider.h"
#include "objects/colliders/DirectionalPakomanCollider.h"
#include "objects/colliders/MovingObjectCollider.h"
#include "objects/colliders/PatchColliderObject.h"
#include "objects/rides/Mash.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// The hero's record picture: the hero draws its animations, not this.
constexpr const char* kHeroPicture = "hero.tga";
// Invisible colliders; their picture boxes give their size.
constexpr const char* kColliderPicture = "collider.tga";
constexpr const char* kMovingColliderPicture = "moving_collider.tga";
constexpr const char* kFloorPicture = "dir_collider.tga";
constexpr const char* kHeroWallPicture = "dir_pako_collider.tga";
constexpr const char* kSlopePicture = "angle_collider.tga";
constexpr const char* kFallingSlopeKey = "angle_collider_down.tga";
// Shaped by their outlines (picture pixels, y up): the sinking platform's
// closed slab, and the rock ledge whose open top line is stood on.
constexpr const char* kMashKey = "mash.tga";
constexpr const char* kLedgeKey = "rock_ledge.tga";
const int kMashOutline[][2] = {{8, 4}, {248, 4}, {256, 36}, {236, 56}, {20, 56}, {0, 36}};
const int kLedgeOutline[][2] = {{0, 40}, {64, 100}, {192, 112}, {256, 64}};

template <size_t N>
std::string OutlineText(const std::string& name, const int (&points)[N][2], bool closed)
{
    std::string text = "%!PS-Adobe sample outline\r%%Title: " + name + "\r%%Note:\r";
    for (const auto& p : points)
        text += std::to_string(p[0]) + " " + std::to_string(p[1]) + "\r";
    return text + (closed ? "N\r" : "n\r") + "%%EOF\r";
}

bool WriteFiles(const PackSection::Writer& write, std::string& error)
{
    const std::pair<std::string, std::string> files[] = {
        {"mash.ai", OutlineText("mash.ai", kMashOutline, true)},
        {"rock_ledge.ai", OutlineText("rock_ledge.ai", kLedgeOutline, false)},
    };
    for (const auto& file : files) {
        if (!write(file.first, std::vector<unsigned char>(file.second.begin(), file.second.end()))) {
            error = "cannot write " + file.first;
            return false;
        }
    }
    return true;
}

// The active-bonus icons stand 26 units from the right edge at a scale of
// 0.88, and the stored-bonus buttons' icons 16 from the left edge at up to
// 0.66: 48 texels keep them whole.
constexpr int kIndicatorIcon = 48;

}  // namespace

// The sample pack's hero, the ground colliders, the sinking platform and
// the rock ledge.
PackSection PackSections::HeroAndColliders()
{
    PackSection section;
    section.pictures = {
        {kHeroPicture, 128, 120, Family::Hero, true, Look::Disc},
        {kColliderPicture, 64, 64, Family::Plain, true, Look::Clear},
        {kMovingColliderPicture, 64, 64, Family::Plain, true, Look::Clear},
        {kFloorPicture, 64, 16, Family::Plain, true, Look::Clear},
        {kHeroWallPicture, 16, 128, Family::Plain, true, Look::Clear},
        {kSlopePicture, 128, 64, Family::Plain, true, Look::Clear},
        {kMashKey, 256, 60, Family::Prop, true, Look::Box},
        {kLedgeKey, 256, 128, Family::Prop, true, Look::Disc},
        {"ico_fly.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"ico_imm.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"ico_acc.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"ico_magnet.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"ico_rg.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"cd_ico.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"icon_krug.png", kIndicatorIcon, kIndicatorIcon, Family::Ui, true, Look::Disc},
        {"krug.png", 128, 64, Family::Prop, true, Look::Disc},
        {"glow_pako.tga", 128, 128, Family::Hero, true, Look::Disc},
        // The revive sparks; also the texture of the hero's bonus effect.
        {"star2.tga", 32, 32, Family::Ui, true, Look::Disc},
    };
    section.registry = {
        {kHeroPicture, Hero::kClassName, {}},
        {kColliderPicture, Collider::kClassName, {}},
        {kMovingColliderPicture, MovingObjectCollider::kClassName, {}},
        {kFloorPicture, DirectionalCollider::kClassName, {}},
        {kHeroWallPicture, DirectionalPakomanCollider::kClassName, {}},
        {kSlopePicture, AngularCollider::kClassName, {{"ColliderType", "1"}}},
        {kFallingSlopeKey, AngularCollider::kClassName, {{"ColliderType", "2"}}},
        {kMashKey, Mash::kClassName, {}},
        {kLedgeKey, PatchColliderObject::kClassName, {}},
    };
    section.files = WriteFiles;
    return section;
}
