#pragma once

#include <cstdint>
#include <string>

#include "player/LevelTable.h"

// The player's persistent data as one fixed 728-byte record: also, byte for
// byte (little-endian), the layout of the save file. Every member holds its
// new-record value from construction.
struct PlayerRecord {
    static constexpr int kLevels = LevelTable::kCount;
    static constexpr int kLastLevel = kLevels - 1;
    static constexpr int kStarSlots = 50;
    static_assert(kLevels <= kStarSlots, "the save holds a star slot for every level");
    static constexpr int kTextSize = 64;
    static constexpr int kLanguages = 11;
    // The ranges of the counts: slots the shop sells, lives the display
    // holds, and a ceiling for scores, coins and stored bonuses far below
    // where adding to them could overflow.
    static constexpr int kMinSlots = 3;
    static constexpr int kMaxSlots = 8;
    static constexpr int kMaxLives = 99;
    static constexpr int kMaxCount = 999999999;

    PlayerRecord();

    // Brings every field read from outside the game into its range: level
    // indices 0..kLastLevel, stars -1..3, the language id 0..10, slots 3..8, lives
    // 0..99, scores, coins and bonus counts 0..kMaxCount, finite boss values
    // and a finite play time not below 0, terminated texts; all levels open
    // and the three marker bytes set.
    void Normalize();
    // Every field is already as Normalize leaves it.
    bool IsNormal() const;
    // The fields a save file may not hold as they are: those Normalize
    // changes, and a check point other than the 0 the game writes; their
    // names, comma-separated, or empty for a whole record.
    std::string OutOfRange() const;

    int32_t version = 1;              // save counter
    char reserved_text[256] = {};
    int32_t cur_level = 0;
    int32_t check_point = 0;          // always written as 0
    int32_t max_level = kLastLevel;   // highest unlocked level
    int32_t score = 0;
    int32_t level_start_score = 0;
    int32_t lives = 15;
    int32_t energy = 5;
    int32_t reserved1[2] = {};
    float ext_float1 = 0;             // boss checkpoint values
    float ext_float2 = 0;
    float ext_int1 = 0;
    float ext_int2 = 0;
    char ext_text1[kTextSize] = {};
    char ext_text2[kTextSize] = {};
    uint8_t sound_on = 1;
    uint8_t music_on = 1;
    uint8_t control_slider = 0;       // 1 slider, 0 buttons
    uint8_t reserved2 = 0;
    int32_t stars[kStarSlots];        // -1 = not completed
    int32_t coins_collected = 0;      // statistics, all time
    int32_t enemies_defeated = 0;
    int32_t krug_c = 0;               // stored ring bonuses
    int32_t secrets_found = 0;
    int32_t new_game_count = 0;
    float play_time = 0;              // seconds
    int32_t reserved3[4] = {};
    int32_t hslots = 3;               // heart slots
    int32_t wslots = 3;               // water slots
    int32_t tcoins = 1000;            // coins
    int32_t free_save_me = 0;
    int32_t imm_c = 0;                // stored immortality bonuses
    int32_t acc_c = 0;                // stored boots bonuses
    int32_t magnet_c = 0;             // stored magnet bonuses
    uint8_t always_one[3] = {1, 1, 1};
    uint8_t shop_video_item = 0;      // mark of the shop's video-reward item
    uint8_t reserved_flag = 0;        // carried by the text form only
    uint8_t rated = 0;
    uint8_t terms_accepted = 0;
    uint8_t video_reward_mark = 0;    // cleared by the shop and coin windows
    int32_t lang_id = 0;
    int32_t reserved4 = 0;
};
