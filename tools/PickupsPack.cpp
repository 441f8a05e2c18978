#include "PackSection.h"

#include <string>
#include <vector>

// The sample pack's coins and pick-up pictures.

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Record pictures: the coins draw their animations instead, so only their
// boxes count.
constexpr const char* kSmallCoin = "monetka2.tga";
constexpr const char* kBigCoin = "monetka3.tga";

constexpr int kCoinZ = 2;

// Two rows of coins over the start, big below and small above.
void Pesch04(LevelWriter& writer)
{
    for (int i = 0; i < 6; ++i) {
        writer.Add(LevelWriter::Placed(kBigCoin, kBigCoin, {Vector2(450.0f + 80.0f * i, 380.0f)}, kCoinZ));
        writer.Add(LevelWriter::Placed(kSmallCoin, kSmallCoin, {Vector2(490.0f + 80.0f * i, 480.0f)}, kCoinZ));
    }
}

}  // namespace

PackSection PackSections::PickupsAndLevelEnd()
{
    PackSection section;
    section.pictures = {
        {kSmallCoin, 64, 64, Family::Prop, true, Look::Clear},
        {kBigCoin, 64, 64, Family::Prop, true, Look::Clear},
        {"bonus_back.png", 128, 128, Family::Plain, true, Look::Disc},
        {"boty_glow.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"imm_glow.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"little_bomb.tga", 64, 64, Family::Prop, true, Look::Disc},
        // The pictures the heart and the life break into.
        {"heart0001.tga", 64, 64, Family::Prop, true, Look::Disc},
        {"life0001.tga", 64, 64, Family::Prop, true, Look::Disc},
    };
    section.registry = {
        {kSmallCoin, "Monetka", {{"Type", "2"}}},
        {kBigCoin, "Monetka", {{"Type", "3"}}},
    };
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "pesch04.bin")
            Pesch04(writer);
    };
    return section;
}
