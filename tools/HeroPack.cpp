#include "PackSection.h"

#include <string>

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

}  // namespace

// The sample pack's the hero and the ground colliders.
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
        {"ico_fly.png", 64, 64, Family::Ui, true, Look::Disc},
        {"ico_imm.png", 64, 64, Family::Ui, true, Look::Disc},
        {"ico_acc.png", 64, 64, Family::Ui, true, Look::Disc},
        {"ico_magnet.png", 64, 64, Family::Ui, true, Look::Disc},
        {"ico_rg.png", 64, 64, Family::Ui, true, Look::Disc},
        {"cd_ico.png", 64, 64, Family::Ui, true, Look::Disc},
        {"icon_krug.png", 64, 64, Family::Ui, true, Look::Disc},
        {"krug.png", 128, 64, Family::Prop, true, Look::Disc},
        {"glow_pako.tga", 128, 128, Family::Hero, true, Look::Disc},
        // The revive sparks; also the texture of the hero's bonus effect.
        {"star2.tga", 32, 32, Family::Ui, true, Look::Disc},
    };
    section.registry = {
        {kHeroPicture, "Hero", {}},
        {kColliderPicture, "Collider", {}},
        {kMovingColliderPicture, "MovingObjectCollider", {}},
        {kFloorPicture, "DirectionalCollider", {}},
        {kHeroWallPicture, "DirectionalPakomanCollider", {}},
        {kSlopePicture, "AngularCollider", {{"ColliderType", "1"}}},
        {kFallingSlopeKey, "AngularCollider", {{"ColliderType", "2"}}},
    };
    return section;
}
