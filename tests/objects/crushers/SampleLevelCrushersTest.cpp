#include <string>

#include "objects/crushers/LavaStone.h"
#include "objects/crushers/Press.h"
#include "objects/crushers/Sasul.h"
#include "objects/crushers/UDBlock.h"
#include "support/HeroWorld.h"

namespace {

using SampleLevelCrushersTest = HeroWorld;

// The sample pack's levels of the crushers' worlds hold them, and they act.
TEST_F(SampleLevelCrushersTest, TheSampleLevelsPlaceTheCrushersAndTheyAct)
{
    const struct {
        int level;
        const char* file;
        const char* class_name;
        size_t count;
    } cases[] = {
        {16, "egipth07.bin", "Press", 3},      {16, "egipth07.bin", "DropBlock", 2},
        {16, "egipth07.bin", "UDBlock", 1},    {16, "egipth07.bin", "LRBlock", 1},
        {16, "egipth07.bin", "ButtonObject", 1}, {16, "egipth07.bin", "Door", 2},
        {16, "egipth07.bin", "Trap", 2},       {16, "egipth07.bin", "Kirpich", 1},
        {21, "winter07.bin", "Sasul", 4},      {21, "winter07.bin", "UDBlock", 1},
        {38, "hell02.bin", "LavaStone", 5},
    };
    int loaded = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.class_name);
        if (loaded != c.level) {
            LoadLevel(c.level);
            loaded = c.level;
            ASSERT_EQ(levels->GetCurLevelData().file_name, c.file);
        }
        EXPECT_EQ(game->GetObjects(c.class_name).size(), c.count);
    }
    // In view of the hero's start the presses strike within two seconds.
    LoadLevel(16);
    int striking = 0;
    for (int f = 0; f < 120; ++f) {
        Frame();
        for (GameObject* object : game->GetObjects("Press"))
            striking += static_cast<Press*>(object)->GetState() == Press::kStriking;
    }
    EXPECT_GT(striking, 0);
    // The lava stones leap within their first rest of two seconds.
    LoadLevel(38);
    bool flew = false;
    for (int f = 0; f < 150 && !flew; ++f) {
        Frame();
        for (GameObject* object : game->GetObjects("LavaStone"))
            flew = flew || static_cast<LavaStone*>(object)->IsFlying();
    }
    EXPECT_TRUE(flew);
}

}  // namespace
