#include "PackSection.h"

#include <string>
#include <vector>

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

// Where the hero starts away from the first hill: in view of the presses,
// in view of the containers, and beside the bosses in their arenas.
struct Start {
    const char* level;
    Vector2 corner;
};

const Start kStarts[] = {
    {"egipth07.bin", Vector2(1950.0f, 150.0f)},
    {"pesch03.bin", Vector2(2400.0f, 125.0f)},
    {"water10.bin", Vector2(2390.0f, 575.0f)},
    {"hell10.bin", Vector2(200.0f, 300.0f)},
    {"winter10.bin", Vector2(2200.0f, 205.0f)},
    {"winter05.bin", Vector2(600.0f, 205.0f)},
};

// The hero's picture corner: it drops the few units onto the first hill.
LevelWriter::Object HeroAtStart(const std::string& level)
{
    Vector2 at(200.0f, 125.0f);
    for (const Start& start : kStarts)
        if (level == start.level)
            at = start.corner;
    return LevelWriter::Placed(kHeroPicture, kHeroPicture, {at}, 1);
}

// A one-way floor above the first valley and a slope on the way, and
// ground colliders with a gap between them past the family member, so the
// hero running right meets no step he cannot climb.
void Forest01(LevelWriter& writer)
{
    writer.Add(LevelWriter::Placed(kFloorPicture, kFloorPicture, {Vector2(1900.0f, 300.0f), Vector2(2100.0f, 300.0f)}));
    writer.Add(LevelWriter::Placed(kSlopePicture, kSlopePicture, {Vector2(2900.0f, 100.0f)}));
    for (float x : {3600.0f, 3850.0f}) {
        LevelWriter::Object block = LevelWriter::Placed(kColliderPicture, kColliderPicture, {Vector2(x, 100.0f)});
        block.record.scale = 2.0f;
        writer.Add(block);
    }
}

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
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        writer.Add(HeroAtStart(level));
        if (level == "forest01.bin")
            Forest01(writer);
    };
    return section;
}
