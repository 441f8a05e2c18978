#include "PackSection.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// An outline file and the picture it cuts, in a grid of pieces.
struct OutlineRow {
    const char* file;
    const char* picture;
    int columns;
    int rows;
};

// The outlines of the pictures that shatter; a picture the pack lacks is
// cut as if it were 64 x 64.
const OutlineRow kOutlines[] = {
    {"stone_block_all_128.ai", "stone_block_all_128.tga", 3, 3},
    {"box_dest.ai", "box_dest.tga", 3, 3},
    {"barrel.ai", "barrel.tga", 2, 3},
    {"barrel_bomb.ai", "barrel.tga", 3, 3},
    {"little_bomb.ai", "little_bomb.tga", 2, 2},
    {"drop_bridge.ai", "drop_bridge.tga", 4, 1},
    {"kaluchka.ai", "kaluchka.tga", 2, 2},
    {"serd0000.ai", "heart0001.tga", 2, 2},
    {"sasul1.ai", "sasul1.tga", 1, 3},
    {"tarakan_death_0023.ai", "tarakan_death_0023.tga", 2, 2},
    {"skileton_move_10000.ai", "skileton_move_10000.tga", 2, 3},
    {"pump_left_.ai", "pump_left_.tga", 2, 2},
    {"satana_fireball.ai", "satana_fireball.tga", 2, 2},
    {"snow_stone_boss.ai", "snow_stone_boss.tga", 3, 3},
    {"spider_web.ai", "spider_web.tga", 3, 3},
};

constexpr int kDefaultSize = 64;

// Grid point (i, j) of a w x h picture: inner points are shifted a little so
// that the pieces look broken rather than sawn.
std::pair<int, int> GridPoint(int i, int j, const OutlineRow& row, int w, int h)
{
    int x = w * i / row.columns;
    int y = h * j / row.rows;
    if (i > 0 && i < row.columns)
        x += ((i * 7 + j * 3) % 5 - 2) * w / (row.columns * 12);
    if (j > 0 && j < row.rows)
        y += ((i * 5 + j * 11) % 5 - 2) * h / (row.rows * 12);
    return {x, y};
}

// Each strip lists its corners and repeats the first one before its close
// line, as outline editors write them; lines end with CR.
std::string OutlineText(const OutlineRow& row)
{
    const Manifest::PictureRow* picture = Manifest::FindPicture(row.picture);
    const int w = picture ? picture->width : kDefaultSize;
    const int h = picture ? picture->height : kDefaultSize;
    std::string text = "%!PS-Adobe sample outline\r%%Title: " + std::string(row.file) + "\r%%Note:\r";
    for (int j = 0; j < row.rows; ++j) {
        for (int i = 0; i < row.columns; ++i) {
            const std::pair<int, int> corners[] = {GridPoint(i, j, row, w, h), GridPoint(i + 1, j, row, w, h),
                                                   GridPoint(i + 1, j + 1, row, w, h), GridPoint(i, j + 1, row, w, h),
                                                   GridPoint(i, j, row, w, h)};
            for (const auto& c : corners)
                text += std::to_string(c.first) + " " + std::to_string(c.second) + "\r";
            text += "N\r";
        }
    }
    return text + "%%EOF\r";
}

bool WriteOutlines(const PackSection::Writer& write, std::string& error)
{
    for (const OutlineRow& row : kOutlines) {
        const std::string text = OutlineText(row);
        if (!write(row.file, std::vector<unsigned char>(text.begin(), text.end()))) {
            error = std::string("cannot write ") + row.file;
            return false;
        }
    }
    return true;
}

}  // namespace

// The sample pack's outline files of the pictures that shatter, and the
// breakable boxes' pictures.
PackSection PackSections::Shattering()
{
    PackSection section;
    section.pictures = {
        {"box_dest.tga", 64, 64, Manifest::Family::Prop, true, Manifest::Look::Box},
        {"box_bomb.tga", 64, 64, Manifest::Family::Prop, true, Manifest::Look::Box},
    };
    section.files = WriteOutlines;
    return section;
}
