/*
 * Checks the table that AddPictureAliases fills, from .tgi names to .tga files: its size, its
 * ends, sample rows, and what happens to entries already present.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/PictureAliases.h"

namespace {

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PictureAliasesTest, TheTableHoldsItsRowsInKeyOrder)
{
    std::map<std::string, std::string> table;
    AddPictureAliases(table);
    ASSERT_EQ(table.size(), 161u);
    // The map sorts by byte value, so the capital V comes before all lower-case names.
    EXPECT_EQ(table.begin()->first, "Vodopad.tgi");
    EXPECT_EQ(table.rbegin()->first, "worm_move0000flip.tgi");
    for (const auto& row : table) {
        EXPECT_TRUE(EndsWith(row.first, ".tgi")) << row.first;
        EXPECT_TRUE(EndsWith(row.second, ".tga")) << row.first;
    }
    struct Row {
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"decor_forest2_block_all_128.tgi", "forest2_block_all_128.tga"},
        {"decor_winter_block_all_128_RU.tgi", "winter_block_all_128_RU.tga"},
        {"pir_back_block_all_128_LD.tgi", "pir_back_block_all_128_LD.tga"},
        {"spline_egipth_block_all_128.tgi", "egipth_block_all_128.tga"},
        {"snail.tgi", "snail_run_0007.tga"},
        {"lantern.tgi", "hook.tga"},
        {"vodopad_lava.tgi", "lava_front.tga"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(table[row.key], row.value);
    // Absent keys are checked with count, since operator[] would insert them. Case matters:
    // Vodopad.tgi exists, vodopad.tgi does not.
    EXPECT_EQ(table.count("vodopad.tgi"), 0u);
    EXPECT_EQ(table.count("spline_pir_back_block_all_128_D.tgi"), 0u);
    EXPECT_EQ(table.count("decor_egipth_block_all_128.tgi"), 0u);
}

TEST(PictureAliasesTest, FillingAgainRestoresTheBuiltInValues)
{
    std::map<std::string, std::string> table = {{"snail.tgi", "other.tga"}, {"mine.tgi", "mine.tga"}};
    AddPictureAliases(table);
    EXPECT_EQ(table["snail.tgi"], "snail_run_0007.tga");
    EXPECT_EQ(table["mine.tgi"], "mine.tga");
    // The 161 built-in rows plus mine.tgi; snail.tgi is overwritten, not added.
    EXPECT_EQ(table.size(), 162u);
}

} // namespace
