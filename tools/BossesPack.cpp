#include "PackSection.h"

#include <string>
#include <vector>

#include "bosses/BigSpider.h"
#include "bosses/BossDevil.h"
#include "bosses/BossPen.h"
#include "bosses/ForestDragon.h"
#include "bosses/Hag.h"
#include "bosses/Pharaoh.h"
#include "bosses/SnowMan.h"
#include "bosses/Triton.h"

// The sample pack's bosses: their record pictures (their bodies are insets
// of these), their projectiles and threads, the health bar's pictures.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Record pictures: Triton's body is the picture less 64 on each side, the
// snowman's less 40 at the sides, 3 below and 30 above; the devil's capsule
// needs a picture taller than 64; the spider's circle has a radius of 100.
constexpr const char* kTriton = "triton.tga";
constexpr const char* kDevil = "satana.tga";
constexpr const char* kSnowMan = "snowman.tga";
constexpr const char* kSpider = "big_spider.tga";
constexpr int kTritonWidth = 288;
constexpr int kTritonHeight = 160;
constexpr int kDevilSide = 160;
constexpr int kSnowManSide = 220;
constexpr int kSpiderSide = 200;
// The hag's body is the picture less 80 at the sides and 60 at the top.
constexpr const char* kHag = "hag.tga";
constexpr int kHagWidth = 224;
constexpr int kHagHeight = 124;
// The pharaoh hides below the ground line when its middle stands 128 under
// it; its body inside is the picture less 20 at the sides and 70 at the top.
constexpr const char* kPharaoh = "pharaoh.tga";
constexpr int kPharaohWidth = 160;
constexpr int kPharaohHeight = 256;
// The penguin boss's body is the picture less 30 at the sides, 3 below and
// 40 above, with corners of radius 40.
constexpr const char* kPenguin = "pen_boss.tga";
constexpr int kPenguinWidth = 140;
constexpr int kPenguinHeight = 123;
// The dragon's body is the picture less 80 at the sides, 16 below and 80
// above.
constexpr const char* kDragon = "forest_dragon.tga";
constexpr int kDragonWidth = 240;
constexpr int kDragonHeight = 176;

}  // namespace

PackSection PackSections::Bosses()
{
    PackSection section;
    section.pictures = {
        {kTriton, kTritonWidth, kTritonHeight, Family::Enemy, true, Look::Disc},
        {kDevil, kDevilSide, kDevilSide, Family::Enemy, true, Look::Disc},
        {kSnowMan, kSnowManSide, kSnowManSide, Family::Enemy, true, Look::Disc},
        {kSpider, kSpiderSide, kSpiderSide, Family::Enemy, true, Look::Disc},
        {kHag, kHagWidth, kHagHeight, Family::Enemy, true, Look::Disc},
        {kPharaoh, kPharaohWidth, kPharaohHeight, Family::Enemy, true, Look::Box},
        {kPenguin, kPenguinWidth, kPenguinHeight, Family::Enemy, true, Look::Disc},
        {kDragon, kDragonWidth, kDragonHeight, Family::Enemy, true, Look::Disc},
        // The projectiles; the devil's cord and the spider's thread are
        // the rides' and the containers' pictures.
        {"triton_trezubec.tga", 160, 40, Family::Enemy, true, Look::Box},
        {"satana_fireball.tga", 80, 80, Family::Enemy, true, Look::Disc},
        {"snow_stone_boss.tga", 62, 62, Family::Plain, true, Look::Disc},
        {"spider_web.tga", 30, 30, Family::Plain, true, Look::Disc},
        {"fire_ball.tga", 40, 40, Family::Enemy, true, Look::Disc},
    };
    section.registry = {
        {kTriton, Triton::kClassName, {}},
        {kDevil, BossDevil::kClassName, {}},
        {kSnowMan, SnowMan::kClassName, {}},
        {kSpider, BigSpider::kClassName, {}},
        {kHag, Hag::kClassName, {}},
        {kPharaoh, Pharaoh::kClassName, {}},
        {kPenguin, BossPen::kClassName, {}},
        {kDragon, ForestDragon::kClassName, {}},
    };
    return section;
}
