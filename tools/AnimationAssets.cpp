/*
 * Builds the frame pictures and animation files for the names in the game's preloaded table.
 * RowFor turns a name into a row by laying rule tables over defaults, and FrameNames expands the
 * row into picture names. Write walks the rows in table order, paints and hands over each picture
 * not yet done, then hands over the animation that lists them. The caller's writer does the
 * storing, and a failure in it or in the painter ends the run at once.
 */
#include "AnimationAssets.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "AnmWriter.h"
#include "RgbaPicture.h"
#include "PicturePainter.h"
#include "TgaWriter.h"
#include "graphics/AniFiles.h"

namespace {

using Family = Manifest::Family;

// Seconds a frame: a four-frame animation takes 0.4 s to play through.
constexpr float kDelay = 0.1f;
constexpr int kSide = 64;
constexpr int kLargeSide = 128;
// The hero with a member of his family, drawn at half size.
constexpr int kPairSide = 256;

// Animations whose frames the picture aliases name, or that play longer.
struct Override {
    // Matched against the whole file name, unlike the prefixes of the family and size rules. An
    // override leaves the size and family as those rules set them.
    const char* anm;
    // Goes straight before the number, so any underscore has to be part of it: "run_right" gives
    // run_right0001.tga, "coin3_" gives coin3_0016.tga.
    const char* frame_base;
    int first;
    // A lower bound for names that are also in kFourFrames, since RowFor raises them to
    // kMotionFrames.
    int count;
};

// Two animations may name the same frames, as money1.anm and money3.anm do with coin3_0016.tga and
// coin3_0017.tga. Write then paints them once, for the row that comes first.
const Override kOverrides[] = {
    {"snail_run.anm", "snail_run_", 1, 8},
    {"money1.anm", "coin3_", 16, 2},
    {"money2.anm", "coin2_", 16, 2},
    {"money3.anm", "coin3_", 16, 2},
    {"druid_go_left.anm", "druid_go_left", 1, 2},
    // The flower opens through its eight frames.
    {"fl01.anm", "fl01__flower", 15, 8},
    {"fl02.anm", "fl02__flower", 15, 2},
    {"fl03.anm", "fl03__flower", 15, 2},
    {"fl04.anm", "fl04__flower", 15, 2},
    {"fl05.anm", "fl05__flower", 15, 2},
    {"fl06.anm", "fl06__flower", 15, 2},
    {"pako_go.anm", "run_right", 1, 4},
    {"mummy_go.anm", "mummy_go", 1, 2},
    {"pen_run.anm", "pen_run", 1, 2},
    {"worm_move.anm", "worm_move", 0, 2},
    {"boss_icons.anm", "boss_icons_", 1, 4},
    {"pako_m_icos.anm", "pako_m_icos_", 1, 4},
    {"score_ico.anm", "score_ico_", 1, 4},
    {"help.anm", "help_", 1, 4},
    {"life.anm", "life_", 1, 4},
    {"almaz_r.anm", "almaz_r_", 1, 4},
    {"almaz_g.anm", "almaz_g_", 1, 4},
    {"almaz_b.anm", "almaz_b_", 1, 4},
    {"almaz_rg.anm", "almaz_rg_", 1, 4},
    {"almaz_bg.anm", "almaz_bg_", 1, 4},
    {"almaz_rb.anm", "almaz_rb_", 1, 4},
    // The family waiting at a level's end, their reunion with the hero
    // (played forward, then back) and the pair afterwards.
    {"pako_son.anm", "pako_son_", 1, 4},
    {"pako_girl.anm", "pako_girl_", 1, 4},
    {"pakowomen_stand.anm", "pakowomen_stand_", 1, 4},
    {"pakoson_get.anm", "pakoson_get_", 1, 8},
    {"pako_docher_get.anm", "pako_docher_get_", 1, 8},
    {"pakos_kiss.anm", "pakos_kiss_", 1, 8},
    {"pakoson_loop.anm", "pakoson_loop_", 1, 4},
    {"pako_docher_loop.anm", "pako_docher_loop_", 1, 4},
    {"pakos_kiss_loop.anm", "pakos_kiss_loop_", 1, 4},
    {"pakos_kiss_end.anm", "pakos_kiss_end_", 1, 6},
    // The springboards' plates: eight stroke frames, frame 1 at rest.
    {"big_jumper.anm", "big_jumper_", 1, 8},
    {"big_jumper2.anm", "big_jumper2_", 1, 8},
    // The snowman's run gives the map its boss portrait.
    {"snowman_run.anm", "snowman_run", 1, 4},
};

// Order matters in the table below: a longer prefix has to stand before a shorter one that also
// fits. "boss_icons" comes before "boss_", or the icons would become 128-pixel enemies, and
// "pako_girl" before "pako".
struct FamilyRule {
    const char* prefix;
    Family family;
    int side;
};

// The first rule whose prefix starts the name; enemies otherwise.
const FamilyRule kFamilies[] = {
    {"pakoson_", Family::Hero, kPairSide},   {"pako_docher_", Family::Hero, kPairSide},
    {"pakos_kiss", Family::Hero, kPairSide}, {"pako_son", Family::Hero, kLargeSide},
    {"pako_girl", Family::Hero, kLargeSide}, {"pakowomen", Family::Hero, kLargeSide},
    {"life", Family::Prop, kSide},           {"almaz_", Family::Prop, kSide},
    {"boss_icons", Family::Ui, kSide},   {"pako_m_icos", Family::Ui, kSide},   {"score_ico", Family::Ui, kSide},
    {"help", Family::Ui, kSide},         {"boss_", Family::Enemy, kLargeSide}, {"satana_", Family::Enemy, kLargeSide},
    {"hag_", Family::Enemy, kLargeSide}, {"pako", Family::Hero, kSide},        {"money", Family::Prop, kSide},
    {"mini_coin", Family::Prop, kSide},  {"fly_bonus", Family::Prop, kSide},   {"imm", Family::Prop, kSide},
    {"magnit", Family::Prop, kSide},     {"boty", Family::Prop, kSide},        {"serd", Family::Prop, kSide},
    {"ponchik", Family::Prop, kSide},    {"balloon", Family::Prop, kSide},     {"kirpich", Family::Prop, kLargeSide},
    {"boxbomb", Family::Prop, kSide},    {"barel_", Family::Prop, kSide},      {"fl0", Family::Prop, kSide},
    {"tree", Family::Prop, kSide},       {"water", Family::Prop, kSide},       {"lava", Family::Prop, kSide},
    {"hell_fire", Family::Prop, kLargeSide},  {"flag_man", Family::Prop, kSide},
    {"big_jumper", Family::Prop, kLargeSide},
};

// Enemies whose frames are as large as their record pictures (the rest are
// 64 x 64): the frames are drawn on the enemy's body.
struct SizeRule {
    // Tested at the start of the name only, so "mummy_" does not catch boss_mummy_open.anm, nor
    // "druid_" winter_druid.anm; those have rules of their own.
    const char* prefix;
    int width;
    int height;
};

// These sizes replace the square side taken from kFamilies: satana_smile.anm first gets 128 x 128
// there and ends at 160 x 160.
const SizeRule kEnemySizes[] = {
    {"druid_", 64, 96}, {"winter_druid", 64, 96}, {"skileton_", 64, 96}, {"mummy_", 64, 96},
    {"sheep_", 96, 64}, {"gnom_", 64, 80},
    // The worm family's bands, as wide as their chains.
    {"worm_", 96, 32}, {"crocodile_", 160, 56}, {"pingwin_", 96, 48}, {"rat_", 128, 48},
    // The bosses' frames are drawn over their record pictures.
    {"triton_", 288, 160}, {"satana_", 160, 160}, {"snowman_", 220, 220}, {"showman_", 220, 220},
    {"boss_spider_", 200, 200}, {"hag_", 224, 124}, {"boss_sarkofag", 160, 256}, {"boss_kicked", 160, 256},
    {"boss_mummy_", 160, 256}, {"pen_", 140, 123}, {"dragon_", 240, 176},
};

// Enemy animations that show a motion (a walk, a turn, hiding, dying, a
// spike) in four frames or more; the walks whose frames aliases name keep
// their numbering.
const char* const kFourFrames[] = {
    "snail_turn.anm",    "snail_hide.anm",    "tortoise_move.anm",  "tortoise_turn.anm",     "tortoise_hide.anm",
    "devil_go.anm",      "devil_rot.anm",     "devil_head.anm",     "devil_spike.anm",       "tarakan_run.anm",
    "tarakan_turn.anm",  "tarakan_death.anm", "krab_move.anm",      "krab_rot.anm",          "krab_hide.anm",
    "druid_go_left.anm", "druid_rotate.anm",  "winter_druid.anm",   "winter_druid_turn.anm", "skileton_move.anm",
    "skileton_turn.anm", "mummy_go.anm",      "mummy_rot.anm",      "sheep_move.anm",        "sheep_turn.anm",
    "sheep_kecked.anm",  "sheep_attack.anm",  "sheep_angry.anm",    "gnom_go.anm",           "gnom_rot.anm",
    "pump_left.anm",     "pump_right.anm",    "pump_turn.anm",
    "worm_turn.anm",     "worm_death.anm",    "crocodile_go.anm",   "crocodile_turn.anm",    "crocodile_dead.anm",
    "crocodile_attack.anm", "crocodile_acontusion.anm", "pingwin_slide.anm", "pingwin_death.anm", "rat_run.anm",
    "rat_turn.anm",      "rat_death.anm",     "batman_fly.anm",     "bat_turn.anm",          "bee_move.anm",
    "bee_turn.anm",      "frog_move.anm",     "frog_turn.anm",      "frog_death.anm",        "fish_move.anm",
    "fish_turn.anm",     "spider_move.anm",   "spider_fall.anm",
    // The bosses swim, turn, leap, throw, laugh, run and swing.
    "triton_move.anm",   "triton_turn.anm",   "triton_jump.anm",    "triton_kick.anm",       "triton_attack.anm",
    "satana_smile.anm",  "satana_lol.anm",    "satana_attack.anm",  "satana_kicked.anm",     "satana_death.anm",
    "snowman_turn.anm",  "snowman_jump.anm",  "snowman_kick.anm",   "snowman_death.anm",     "showman_kicked.anm",
    "boss_spider_move.anm", "boss_spider_kicked.anm", "boss_spider_fall.anm",
    "hag_jump.anm",      "hag_turn.anm",      "hag_kicked.anm",     "hag_make_pump.anm",     "hag_stand.anm",
    "boss_sarkofag.anm", "boss_kicked.anm",   "boss_mummy_open.anm", "boss_mummy_death.anm", "boss_mummy_turn_head.anm",
    "boss_mummy_make_mummy.anm",
    "pen_turn.anm",      "pen_kicked.anm",    "pen_jump.anm",       "pen_attack.anm",        "pen_death.anm",
    "dragon_fly.anm",    "dragon_turn.anm",   "dragon_kicked.anm",  "dragon_stand.anm",      "dragon_fire.anm",
    "dragon_death.anm",
};
// A minimum, not a fixed count: an animation that already has more frames keeps them.
constexpr int kMotionFrames = 4;

// The hero's own animations: frames as large as the hero's picture, whose
// body box (39, 3)..(89, 117) they must cover.
const char* const kHeroBodies[] = {"pako_stop.anm", "pako_go.anm",   "pako_stand.anm", "pako_jump.anm",
                                   "pako_turn.anm", "pako_death.anm", "pako_push.anm",  "pako_zopa.anm",
                                   "pako_fly.anm",  "pako_angel.anm"};
// The body box reaches x = 89 and y = 117, so a kSide square of 64 would cut it off.
constexpr int kHeroWidth = 128;
constexpr int kHeroHeight = 120;

// Starting rfind at position 0 lets it match only there, so the rest of the text is not searched.
bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Later steps overwrite earlier ones, so their order is part of the result: defaults, family, hero
// size, enemy size, override, minimum frame count. For druid_go_left.anm this gives an enemy of 64
// x 96 whose override asks for two frames and whose place in kFourFrames makes it four,
// druid_go_left0001.tga to druid_go_left0004.tga.
AnimationAssets::Row RowFor(const std::string& anm)
{
    // Cuts off the four characters of ".anm", so the names have to carry that extension.
    const std::string stem = anm.substr(0, anm.size() - 4);
    // A name that no table knows becomes a 64 x 64 enemy with two frames, numbered 0001 and 0002
    // after the stem and an underscore.
    AnimationAssets::Row row{anm, stem + "_", 1, 2, kDelay, kSide, kSide, Family::Enemy};
    for (const FamilyRule& rule : kFamilies) {
        if (StartsWith(anm, rule.prefix)) {
            row.family = rule.family;
            row.width = row.height = rule.side;
            // Without the break a later, shorter prefix would overwrite the match.
            break;
        }
    }
    // Has to follow the family rules, whose "pako" entry sets these names to 64 x 64.
    for (const char* hero : kHeroBodies) {
        if (anm == hero) {
            row.width = kHeroWidth;
            row.height = kHeroHeight;
        }
    }
    for (const SizeRule& rule : kEnemySizes) {
        if (StartsWith(anm, rule.prefix)) {
            row.width = rule.width;
            row.height = rule.height;
            break;
        }
    }
    for (const Override& o : kOverrides) {
        if (anm == o.anm) {
            row.frame_base = o.frame_base;
            row.first = o.first;
            row.count = o.count;
        }
    }
    // Runs after the overrides, because they assign the count outright and would undo the minimum.
    for (const char* name : kFourFrames) {
        if (anm == name)
            row.count = std::max(row.count, kMotionFrames);
    }
    return row;
}

// A colour step on odd frames and a marker that moves along the bottom.
void MarkFrame(RgbaPicture& picture, int index, int count)
{
    const int w = picture.GetWidth(), h = picture.GetHeight();
    // The index counts from 0, so the second, fourth and later even-placed frames are darkened.
    // Only fully opaque pixels change, which leaves the transparent surround and soft edges alone.
    if (index % 2 == 1)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (picture.Get(x, y).a == 255)
                    picture.Blend(x, y, Rgba{0, 0, 0, 255}, 80);
    // Multiplying before dividing makes the strips meet without gaps and the last one end exactly
    // at the width. At 256 pixels and six frames they run 0 to 42, 42 to 85 and so on up to 213 to
    // 256.
    const int left = index * w / count, right = (index + 1) * w / count;
    // The marker fills the bottom eighth, rows 56 to 63 of a 64-pixel picture. It is drawn after
    // the darkening, so it stays white on odd frames too.
    for (int y = h - h / 8; y < h; ++y)
        for (int x = left; x < right; ++x)
            picture.Blend(x, y, Rgba{255, 255, 255, 255}, 255);
}

} // namespace

std::vector<AnimationAssets::Row> AnimationAssets::Rows()
{
    std::vector<Row> rows;
    for (const std::string& anm : PreloadedAniNames())
        rows.push_back(RowFor(anm));
    return rows;
}

// Write uses this one list both to name the pictures and to fill the animation file, so the two
// cannot disagree. First 15 and count 8 give the numbers 0015 to 0022.
std::vector<std::string> AnimationAssets::FrameNames(const Row& row)
{
    std::vector<std::string> names;
    for (int i = 0; i < row.count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", row.first + i);
        names.push_back(row.frame_base + number + ".tga");
    }
    return names;
}

// The error text is filled in only when painting fails. If the writer returns false the text is
// left as it was, and the caller has to know the reason itself.
bool AnimationAssets::Write(const Writer& write, PicturePainter& painter, const Sink& sink, std::string& error)
{
    // Shared by all rows, not reset for each: the first row to name a frame settles its size,
    // family and pose.
    std::set<std::string> painted;
    for (const Row& row : Rows()) {
        const std::vector<std::string> frames = FrameNames(row);
        for (size_t i = 0; i < frames.size(); ++i) {
            // The insert both tests and records the name. A skipped frame still stands in the list
            // passed to AnmWriter, so a row whose pictures are all shared gets its animation file
            // none the less.
            if (!painted.insert(frames[i]).second)
                continue;
            const Manifest::Look look =
                row.family == Family::Enemy || row.family == Family::Hero ? Manifest::Look::Disc : Manifest::Look::Box;
            // The picture row holds a bare pointer into frames, which outlives the row.
            const Manifest::PictureRow picture{frames[i].c_str(), row.width, row.height, row.family, true, look};
            RgbaPicture frame(row.width, row.height);
            // The place in the animation from 0, not the number in the file name: frame 0015 of a
            // row that starts at 15 has index 0.
            const int index = static_cast<int>(i);
            if (!painter.Paint(picture, frame, error, index, row.count))
                return false;
            if (painter.GetStyle() == PicturePainter::Style::Lettered)
                MarkFrame(frame, index, row.count);
            // Called after the marking, so the sink sees the same pixels that are encoded next. An
            // empty sink is allowed.
            if (sink)
                sink(frames[i], frame);
            if (!write(frames[i], TgaWriter::Encode(frame, true)))
                return false;
        }
        if (!write(row.anm, AnmWriter::Encode(row.delay, frames)))
            return false;
    }
    return true;
}
