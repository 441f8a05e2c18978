/*
 * Pins the byte layout of the save record and brings its values into range. Normalize repairs a
 * record in place; IsNormal and OutOfRange run it on a copy and compare bytes, one for a yes or
 * no, the other for the names of the fields that differ. A field newly handled by Normalize
 * therefore needs a row in kCheckedFields too, or OutOfRange will not name it.
 */
#include "player/PlayerRecord.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <type_traits>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the save file is little-endian");
// Trivial copying is what permits comparing records as raw bytes; standard layout is what makes
// offsetof well defined.
static_assert(std::is_trivially_copyable_v<PlayerRecord> && std::is_standard_layout_v<PlayerRecord>);
static_assert(sizeof(PlayerRecord) == 728);
// Moving or resizing a field shifts those after it, and saves already written would be read
// wrongly. The gaps show the sizes: stars runs from 444 to 644, 200 bytes or 50 int32_t values.
static_assert(offsetof(PlayerRecord, version) == 0);
static_assert(offsetof(PlayerRecord, reserved_text) == 4);
static_assert(offsetof(PlayerRecord, cur_level) == 260);
static_assert(offsetof(PlayerRecord, check_point) == 264);
static_assert(offsetof(PlayerRecord, max_level) == 268);
static_assert(offsetof(PlayerRecord, score) == 272);
static_assert(offsetof(PlayerRecord, level_start_score) == 276);
static_assert(offsetof(PlayerRecord, lives) == 280);
static_assert(offsetof(PlayerRecord, energy) == 284);
static_assert(offsetof(PlayerRecord, reserved1) == 288);
static_assert(offsetof(PlayerRecord, ext_float1) == 296);
static_assert(offsetof(PlayerRecord, ext_float2) == 300);
static_assert(offsetof(PlayerRecord, ext_int1) == 304);
static_assert(offsetof(PlayerRecord, ext_int2) == 308);
static_assert(offsetof(PlayerRecord, ext_text1) == 312);
static_assert(offsetof(PlayerRecord, ext_text2) == 376);
static_assert(offsetof(PlayerRecord, sound_on) == 440);
static_assert(offsetof(PlayerRecord, music_on) == 441);
static_assert(offsetof(PlayerRecord, control_slider) == 442);
static_assert(offsetof(PlayerRecord, reserved2) == 443);
static_assert(offsetof(PlayerRecord, stars) == 444);
static_assert(offsetof(PlayerRecord, coins_collected) == 644);
static_assert(offsetof(PlayerRecord, enemies_defeated) == 648);
static_assert(offsetof(PlayerRecord, krug_c) == 652);
static_assert(offsetof(PlayerRecord, secrets_found) == 656);
static_assert(offsetof(PlayerRecord, new_game_count) == 660);
static_assert(offsetof(PlayerRecord, play_time) == 664);
static_assert(offsetof(PlayerRecord, reserved3) == 668);
static_assert(offsetof(PlayerRecord, hslots) == 684);
static_assert(offsetof(PlayerRecord, wslots) == 688);
static_assert(offsetof(PlayerRecord, tcoins) == 692);
static_assert(offsetof(PlayerRecord, free_save_me) == 696);
static_assert(offsetof(PlayerRecord, imm_c) == 700);
static_assert(offsetof(PlayerRecord, acc_c) == 704);
static_assert(offsetof(PlayerRecord, magnet_c) == 708);
static_assert(offsetof(PlayerRecord, always_one) == 712);
static_assert(offsetof(PlayerRecord, shop_video_item) == 715);
static_assert(offsetof(PlayerRecord, reserved_flag) == 716);
static_assert(offsetof(PlayerRecord, rated) == 717);
static_assert(offsetof(PlayerRecord, terms_accepted) == 718);
static_assert(offsetof(PlayerRecord, video_reward_mark) == 719);
static_assert(offsetof(PlayerRecord, lang_id) == 720);
static_assert(offsetof(PlayerRecord, reserved4) == 724);

// A new record starts with -1 for each level, the lowest value Normalize lets stand, which keeps
// it distinct from 0 stars.
PlayerRecord::PlayerRecord()
{
    std::fill(std::begin(stars), std::end(stars), -1);
}

void PlayerRecord::Normalize()
{
    cur_level = std::clamp(cur_level, 0, kLastLevel);
    // Overwritten, not clamped: whatever the record held, it ends as kLastLevel.
    max_level = kLastLevel;
    for (int32_t& earned : stars)
        earned = std::clamp(earned, -1, 3);
    // In C++ the remainder of a negative number is negative, hence the second step. If there were
    // 5 languages, -1 would become 4 and 7 would become 2.
    lang_id = ((lang_id % kLanguages) + kLanguages) % kLanguages;
    hslots = std::clamp(hslots, kMinSlots, kMaxSlots);
    wslots = std::clamp(wslots, kMinSlots, kMaxSlots);
    lives = std::clamp(lives, 0, kMaxLives);
    for (int32_t* count : {&score, &tcoins, &krug_c, &imm_c, &acc_c, &magnet_c})
        *count = std::clamp(*count, 0, kMaxCount);
    // Despite their names, ext_int1 and ext_int2 are floats and can hold NaN or infinity as well.
    for (float* value : {&ext_float1, &ext_float2, &ext_int1, &ext_int2, &play_time}) {
        if (!std::isfinite(*value))
            *value = 0.0f;
    }
    // Has to follow the loop above: std::max(NaN, 0.0f) returns its first argument, so a NaN would
    // survive.
    play_time = std::max(play_time, 0.0f);
    // Ends a text that fills its whole field. The last byte is cleared even behind an earlier
    // terminator, so a stray byte there makes the record count as not normal.
    ext_text1[kTextSize - 1] = '\0';
    ext_text2[kTextSize - 1] = '\0';
    std::fill(std::begin(always_one), std::end(always_one), uint8_t(1));
}

bool PlayerRecord::IsNormal() const
{
    PlayerRecord normal = *this;
    normal.Normalize();
    return std::memcmp(&normal, this, sizeof normal) == 0;
}

namespace {

// A field's name with the byte range it takes up in the record.
struct Field {
    const char* name;
    size_t offset;
    size_t size;
};

#define TOBB_FIELD(member) {#member, offsetof(PlayerRecord, member), sizeof(PlayerRecord::member)}
// Every field that Normalize may change, and the check point.
const Field kCheckedFields[] = {
    TOBB_FIELD(cur_level), TOBB_FIELD(check_point), TOBB_FIELD(max_level),  TOBB_FIELD(score),
    TOBB_FIELD(lives),     TOBB_FIELD(ext_float1),  TOBB_FIELD(ext_float2), TOBB_FIELD(ext_int1),
    TOBB_FIELD(ext_int2),  TOBB_FIELD(ext_text1),   TOBB_FIELD(ext_text2),  TOBB_FIELD(stars),
    TOBB_FIELD(krug_c),    TOBB_FIELD(play_time),   TOBB_FIELD(hslots),     TOBB_FIELD(wslots),
    TOBB_FIELD(tcoins),    TOBB_FIELD(imm_c),       TOBB_FIELD(acc_c),      TOBB_FIELD(magnet_c),
    TOBB_FIELD(always_one), TOBB_FIELD(lang_id),
};
#undef TOBB_FIELD

} // namespace

std::string PlayerRecord::OutOfRange() const
{
    PlayerRecord normal = *this;
    normal.Normalize();
    // Normalize leaves the check point alone, so only this line makes a nonzero one show up. A
    // record that is otherwise in range but has check_point 2 is reported here although IsNormal
    // answers true.
    normal.check_point = 0;
    const auto* mine = reinterpret_cast<const unsigned char*>(this);
    const auto* fixed = reinterpret_cast<const unsigned char*>(&normal);
    std::string names;
    // Names come out in table order: a normal record with lives and lang_id both set to -1 gives
    // "lives, lang_id", and one with nothing to report gives an empty string.
    for (const Field& field : kCheckedFields) {
        if (std::memcmp(mine + field.offset, fixed + field.offset, field.size) != 0)
            names += (names.empty() ? "" : ", ") + std::string(field.name);
    }
    return names;
}
