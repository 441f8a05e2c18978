#include "Manifest.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "PackSection.h"
#include "platform/TextRasterizer.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;
using TgaKind = Manifest::TgaKind;

// Graphics: what the renderer and the picture loader fall back on.
const Manifest::PictureRow kGraphicsPictures[] = {
    {"white.tga", 16, 16, Family::Plain, false, Look::Fill},  // debug lines and rectangles
    {"empty.tga", 16, 16, Family::Plain, true, Look::Clear},
    {"yabl.tga", 128, 128, Family::Fallback, true, Look::Apple}, // stands in for a missing picture
};

// Graphics: one picture of each kind the picture loader reads from the pack:
// true colour without and with alpha, grey, colour-mapped, JPEG, and a
// colour and alpha pair that stands in for "sample_pair.tga".
const Manifest::PictureRow kGraphicsSamples[] = {
    {"sample_rgb.tga", 64, 32, Family::Ui, false, Look::Box},
    {"sample_rgba.tga", 64, 64, Family::Ui, true, Look::Disc},
    {"sample_pair.jpg.tga", 64, 64, Family::Ui, false, Look::Box},
    {"sample_pair.gif.tga", 64, 64, Family::Plain, false, Look::Disc}, // its red is the alpha
    {"sample_grey.tga", 64, 32, Family::Ui, false, Look::Box, TgaKind::Grey},
    {"sample_indexed.tga", 64, 32, Family::Ui, false, Look::Box, TgaKind::Indexed},
    {"sample_photo.jpg", 64, 32, Family::Ui, false, Look::Box},
};

// Application core: the intro's logo and loading circle, the welcome-bonus
// popup, the achievement service and the clouds of the scene changes.
const Manifest::PictureRow kAppPictures[] = {
    {"pallid-tundra-logo.png", 512, 256, Family::Ui, true, Look::Box},
    {"loading_btn_off.png", 128, 128, Family::Plain, true, Look::Disc},
    {"loading_btn.png", 128, 128, Family::Ui, true, Look::Disc},
    {"icon_coin_0.png", 64, 64, Family::Prop, true, Look::Disc},
    {"big_star_e.png", 192, 192, Family::Ui, true, Look::Disc},
    {"angel_cloud1.tga", 128, 128, Family::Plain, true, Look::Disc},
    {"angel_cloud2.tga", 128, 128, Family::Plain, true, Look::Disc},
};

// Level world: the scenery the sample levels place.
const Manifest::PictureRow kLevelPictures[] = {
    {"spline_ground.tga", 128, 128, Family::Prop, false, Look::Box},
    {"band_edge.tga", 128, 64, Family::Prop, true, Look::Box},
    {"stone_block_all_128.tga", 128, 128, Family::Prop, false, Look::Box},
    {"sky.tga", 256, 256, Family::Plain, false, Look::Box},
    {"tree.tga", 128, 256, Family::Prop, true, Look::Disc},
    {"Ray1.tga", 128, 256, Family::Plain, true, Look::Disc},
    {"hill.tga", 256, 128, Family::Prop, true, Look::Disc},
    {"bush.tga", 128, 64, Family::Prop, true, Look::Disc},
};

// Level world: the effect pictures every level keeps loaded.
const Manifest::PictureRow kKeptEffectPictures[] = {
    {"smoke1.tga", 64, 64, Family::Plain, true, Look::Disc},
    {"fly_glow.tga", 64, 64, Family::Plain, true, Look::Disc},
    {"water0_particle.tga", 32, 32, Family::Plain, true, Look::Disc},
    {"lamp_glow.tga", 128, 128, Family::Plain, true, Look::Disc},
    {"lamp.tga", 64, 64, Family::Prop, true, Look::Disc},
    {"blur_pako.tga", 128, 128, Family::Hero, true, Look::Disc},
    {"gnom_kepka.tga", 64, 64, Family::Enemy, true, Look::Disc},
    {"star1.tga", 32, 32, Family::Plain, true, Look::Disc},
    {"smoke2.tga", 64, 64, Family::Plain, true, Look::Disc},
    {"smoke3.tga", 64, 64, Family::Plain, true, Look::Disc},
    {"smoke6.tga", 64, 64, Family::Plain, true, Look::Disc},
    {"destr_box_smoke1.tga", 64, 64, Family::Prop, true, Look::Disc},
    {"vodopad_particle.tga", 32, 32, Family::Plain, true, Look::Disc},
    {"mummy_particle.tga", 32, 32, Family::Enemy, true, Look::Disc},
    {"worm_particle.tga", 32, 32, Family::Enemy, true, Look::Disc},
};

const Manifest::CopyRow kFontFiles[] = {
    {TextRasterizer::kFontName, TextRasterizer::kSystemFontPath},
};

// One row at a time: GCC's overflow check misreads a range insert of these
// rows in release builds.
template <typename Row, size_t N>
void Append(std::vector<Row>& rows, const Row (&section)[N])
{
    rows.reserve(rows.size() + N);
    for (const Row& row : section)
        rows.push_back(row);
}

bool SameFile(const Manifest::PictureRow& a, const Manifest::PictureRow& b)
{
    return std::string(a.name) == b.name && a.width == b.width && a.height == b.height && a.alpha == b.alpha &&
           a.tga == b.tga;
}

// Two areas may list the same picture; the first row paints it. Rows that
// name one file with different sizes stay, and the generator refuses them.
void DropRepeats(std::vector<Manifest::PictureRow>& rows)
{
    std::vector<Manifest::PictureRow> kept;
    for (const Manifest::PictureRow& row : rows) {
        bool repeat = false;
        for (const Manifest::PictureRow& k : kept)
            repeat = repeat || SameFile(k, row);
        if (!repeat)
            kept.push_back(row);
    }
    rows.swap(kept);
}

} // namespace

const std::vector<Manifest::PictureRow>& Manifest::Pictures()
{
    static const std::vector<PictureRow> rows = [] {
        std::vector<PictureRow> all;
        Append(all, kGraphicsPictures);
        Append(all, kGraphicsSamples);
        Append(all, kAppPictures);
        Append(all, kLevelPictures);
        Append(all, kKeptEffectPictures);
        for (const PackSection& section : PackSections::All())
            all.insert(all.end(), section.pictures.begin(), section.pictures.end());
        DropRepeats(all);
        return all;
    }();
    return rows;
}

const std::vector<Manifest::CopyRow>& Manifest::Copies()
{
    static const std::vector<CopyRow> rows = [] {
        std::vector<CopyRow> all;
        Append(all, kFontFiles);
        return all;
    }();
    return rows;
}

const Manifest::PictureRow* Manifest::FindPicture(const std::string& name)
{
    for (const PictureRow& row : Pictures())
        if (name == row.name)
            return &row;
    return nullptr;
}

Rgba Manifest::ColourOf(Family family)
{
    switch (family) {
    case Family::Plain: return Rgba{255, 255, 255, 255};
    case Family::Fallback: return Rgba{206, 32, 41, 255};
    case Family::Hero: return Rgba{58, 124, 214, 255};
    case Family::Enemy: return Rgba{146, 60, 170, 255};
    case Family::Prop: return Rgba{204, 140, 48, 255};
    case Family::Ui: return Rgba{56, 168, 92, 255};
    }
    return Rgba{255, 255, 255, 255};
}
