#include "PackSection.h"

#include <string>
#include <vector>

#include "enemies/Crab.h"
#include "enemies/Devil.h"
#include "enemies/Druid.h"
#include "enemies/Gnom.h"
#include "enemies/Mummy.h"
#include "enemies/Pump.h"
#include "enemies/Ship.h"
#include "enemies/Skeleton.h"
#include "enemies/Snail.h"
#include "enemies/Tarakan.h"
#include "enemies/TestFlyingFrag.h"
#include "enemies/TestMovingFrag.h"
#include "enemies/Tortoise.h"
#include "enemies/WinterDruid.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// One enemy key of the registry: its record picture, the body inside that
// picture (centred, so the animations drawn on the body's centre stand on
// the ground) and its settings.
struct EnemyRow {
    const char* key;
    const char* class_name;
    const char* picture;
    int width;
    int height;
    int geom_type;
    // The body's box inside the picture.
    int x_min;
    int y_min;
    int x_max;
    int y_max;
    std::vector<std::pair<std::string, std::string>> extra;
};

// Walkers stand on the wheel of form 0 or the rounded box of form 1; the
// flying test enemy is a wheel alone.
const std::vector<EnemyRow>& Enemies()
{
    static const std::vector<EnemyRow> rows = {
        {"test_moving_frag.tga", TestMovingFrag::kClassName, "test_moving_frag.tga", 64, 64, 0, 10, 2, 54, 62, {}},
        {"test_flying_frag.tga",
         TestFlyingFrag::kClassName,
         "test_flying_frag.tga",
         64, 64, 2, 8, 8, 56, 56,
         {{"AIType", "1"}}},
        {"snail.tga", Snail::kClassName, "snail.tga", 64, 64, 1, 4, 2, 60, 62, {}},
        {"tortoise.tga", Tortoise::kClassName, "tortoise.tga", 64, 64, 1, 4, 2, 60, 62, {}},
        {"devil.tga", Devil::kClassName, "devil.tga", 64, 64, 1, 8, 2, 56, 62, {}},
        {"tarakan.tga", Tarakan::kClassName, "tarakan.tga", 64, 64, 1, 4, 4, 60, 60, {}},
        {"krab.tga", Crab::kClassName, "krab.tga", 64, 64, 1, 4, 4, 60, 60, {}},
        {"druid.tga", Druid::kClassName, "druid.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"winter_druid.tga", WinterDruid::kClassName, "winter_druid.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"skileton.tga", Skeleton::kClassName, "skileton.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"mummy.tga", Mummy::kClassName, "mummy.tga", 64, 96, 0, 12, 2, 52, 94, {}},
        {"sheep.tga", Ship::kClassName, "sheep.tga", 96, 64, 1, 6, 2, 90, 62, {}},
        {"gnom.tga", Gnom::kClassName, "gnom.tga", 64, 80, 0, 14, 2, 50, 78, {}},
        {"gnom_pusher.tga", Gnom::kClassName, "gnom.tga", 64, 80, 0, 14, 2, 50, 78, {{"Push", "1"}}},
        {"pump.tga", Pump::kClassName, "pump.tga", 64, 64, 1, 8, 4, 56, 60, {}},
    };
    return rows;
}

// The short stone post that blocks and pens are built of.
constexpr const char* kPost = "stone_post.tga";
constexpr int kPostSize = 32;

}  // namespace

// The sample pack's enemies: their registry keys with bodies inside their
// record pictures and the pictures the enemies load themselves.
PackSection PackSections::Enemies()
{
    PackSection section;
    for (const EnemyRow& row : ::Enemies()) {
        PackSection::RegistryRow reg{row.key,
                                     row.class_name,
                                     {{"XMin", std::to_string(row.x_min)},
                                      {"YMin", std::to_string(row.y_min)},
                                      {"XMax", std::to_string(row.x_max)},
                                      {"YMax", std::to_string(row.y_max)},
                                      {"GeomType", std::to_string(row.geom_type)}}};
        reg.settings.insert(reg.settings.end(), row.extra.begin(), row.extra.end());
        section.registry.push_back(reg);
        if (std::string(row.key) == row.picture)
            section.pictures.push_back({row.picture, row.width, row.height, Family::Enemy, true, Look::Disc});
    }
    const std::vector<Manifest::PictureRow> own = {
        // The run-time pump's picture and the pictures the outlines cut.
        {"pump_right_.tga", 64, 64, Family::Enemy, true, Look::Disc},
        {"pump_left_.tga", 64, 64, Family::Enemy, true, Look::Disc},
        {"tarakan_death_0023.tga", 64, 64, Family::Enemy, true, Look::Disc},
        {"skileton_move_10000.tga", 64, 96, Family::Enemy, true, Look::Disc},
        {"pump_particle.tga", 32, 32, Family::Enemy, true, Look::Disc},
        // A flung gnome, and the ground strips of a sunk one.
        {"gnom_empty.tga", 64, 80, Family::Enemy, true, Look::Disc},
        {"gnom_show.tga", 128, 32, Family::Enemy, true, Look::Box},
        {"gnom_show2.tga", 128, 32, Family::Enemy, true, Look::Box},
        {kPost, kPostSize, kPostSize, Family::Prop, false, Look::Box, Manifest::TgaKind::TrueColour,
         Manifest::Role::Ground},
    };
    section.pictures.insert(section.pictures.end(), own.begin(), own.end());
    return section;
}
