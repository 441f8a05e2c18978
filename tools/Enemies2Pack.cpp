#include "PackSection.h"

#include <string>
#include <vector>

#include "enemies/Batman.h"
#include "enemies/Bee.h"
#include "enemies/Crocodile.h"
#include "enemies/Fish.h"
#include "enemies/Frog.h"
#include "enemies/Penguin.h"
#include "enemies/Rat.h"
#include "enemies/Spider.h"
#include "enemies/Spider2.h"
#include "enemies/Web.h"
#include "enemies/Worm.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using Role = Manifest::Role;

// The worm family reads nothing of the registry; its record pictures are as
// wide as its chains.
struct ChainRow {
    const char* key;
    const char* class_name;
    int width;
    int height;
};

const ChainRow kChains[] = {
    {"worm.tga", Worm::kClassName, 96, 32},
    {"crocodile.tga", Crocodile::kClassName, 160, 56},
    {"pingwin.tga", Penguin::kClassName, 96, 48},
    {"rat_stand.tga", Rat::kClassName, 128, 48},
};

// The enemies on the moving base: a wheel body inside a 64 x 64 picture;
// each sets its own gravity and masks.
struct FlyerRow {
    const char* key;
    const char* class_name;
    const char* picture;
    int inset;
};

const FlyerRow kFlyers[] = {
    {"batman.tga", Batman::kClassName, "batman.tga", 12}, {"bee.tga", Bee::kClassName, "bee.tga", 14},
    {"frog.tga", Frog::kClassName, "frog.tga", 12},       {"fish.tga", Fish::kClassName, "fish.tga", 16},
    {"spider.tga", Spider::kClassName, "spider.tga", 14}, {"spider2.tga", Spider2::kClassName, "spider.tga", 14},
};
constexpr int kFlyerSide = 64;

constexpr const char* kWeb = "web.tga";
constexpr int kWebSide = 128;

}  // namespace

// The second share of the sample pack's enemies: the worm family, the
// flyers, the spiders and the web, with their registry keys and pictures.
PackSection PackSections::Enemies2()
{
    PackSection section;
    for (const ChainRow& row : kChains) {
        section.registry.push_back({row.key, row.class_name, {}});
        section.pictures.push_back({row.key, row.width, row.height, Family::Enemy, true, Look::Disc});
    }
    for (const FlyerRow& row : kFlyers) {
        const int far = kFlyerSide - row.inset;
        section.registry.push_back({row.key,
                                    row.class_name,
                                    {{"XMin", std::to_string(row.inset)},
                                     {"YMin", std::to_string(row.inset)},
                                     {"XMax", std::to_string(far)},
                                     {"YMax", std::to_string(far)},
                                     {"GeomType", "2"},
                                     {"AIType", "0"}}});
        if (std::string(row.key) == row.picture)
            section.pictures.push_back({row.picture, kFlyerSide, kFlyerSide, Family::Enemy, true, Look::Disc});
    }
    section.registry.push_back({kWeb, Web::kClassName, {}});
    const std::vector<Manifest::PictureRow> own = {
        {kWeb, kWebSide, kWebSide, Family::Prop, true, Look::Box},
        {"fish_particle1.tga", 32, 32, Family::Plain, true, Look::Disc, Manifest::TgaKind::TrueColour, Role::Particle},
    };
    section.pictures.insert(section.pictures.end(), own.begin(), own.end());
    return section;
}
