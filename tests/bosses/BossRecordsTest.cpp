// Boss records that lack the frame points their fights need end the program;
// the fewest they need are enough.
#include <gtest/gtest.h>

#include "BossWorld.h"
#include "support/ExitStatus.h"
#include "support/RunProgram.h"

namespace {

// One boss kind and its boundary: the tests build a record with exactly the needed points, which
// must play, and one with a point less, which must end the program.
struct Case {
    const char* key;
    const char* class_name;
    // The fewest frame points the fight needs.
    int needs;
    // Searched for as a regular expression in the dying process's error output, so special
    // characters here would need escaping.
    const char* message;
};

// The devil stays first: the whole-program test below takes it as kCases[0].
const Case kCases[] = {
    {"satana.tga", "BossDevil", 4, "BossDevil frames size < 4"},
    {"snowman.tga", "SnowMan", 2, "SnowMan frames size < 2"},
    {"big_spider.tga", "BigSpider", 2, "BigSpider frames size < 2"},
    {"hag.tga", "Hag", 3, "Hag frames size < 3"},
    {"pharaoh.tga", "Pharaoh", 3, "Pharaoh frames size < 3"},
    {"pen_boss.tga", "BossPen", 2, "BossPen frames size < 2"},
    {"forest_dragon.tga", "ForestDragon", 2, "ForestDragon frames size < 2"},
};

class BossRecordsTest : public BossWorld {
protected:
    // Per case, a level with the boss on n points and one on one point less.
    void WriteLevels()
    {
        std::vector<std::pair<std::string, std::string>> files;
        for (const Case& c : kCases) {
            files.emplace_back(Name(c, true), Encode(Flat({Boss(c, c.needs)})));
            files.emplace_back(Name(c, false), Encode(Flat({Boss(c, c.needs - 1)})));
        }
        UseOwnFolder(files);
    }

    static std::string Name(const Case& c, bool enough)
    {
        return std::string(c.class_name) + (enough ? "_enough.bin" : "_short.bin");
    }

    // Each point lies 300 right of and 100 above the last: n = 3 gives (600, 300), (900, 400) and
    // (1200, 500).
    static LevelWriter::Object Boss(const Case& c, int n)
    {
        std::vector<Vector2> points;
        for (int i = 0; i < n; ++i)
            points.push_back(Vector2(600.0f + 300.0f * static_cast<float>(i), 300.0f + 100.0f * static_cast<float>(i)));
        return LevelWriter::Placed(c.key, c.key, points, 8);
    }
};

TEST_F(BossRecordsTest, ABossRecordWithTooFewFramePointsIsFatalBeforeTheFight)
{
    WriteLevels();
    // In this style the child process runs the test again from its start, so it writes the levels
    // itself before it reaches the load.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.class_name);
        // The load ends only the child process, so the loop goes on to the next boss.
        EXPECT_EXIT(LoadLevel(0, Name(c, false)), ExitedNonZero, c.message);
    }
}

TEST_F(BossRecordsTest, TheProgramEndsNonZeroOnEnteringAnArenaWhoseDevilHasThreePoints)
{
    UseOwnFolder({{"hell10.bin", Encode(Flat({Boss(kCases[0], 3)}))}});
    // The front end hands over to the level about two seconds in.
    const ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames 400 --level hell10.bin --data '" +
                                      data / "run" + "' --assets '" + assets.path() + "'");
    // A failed start would also end non-zero; the message below ties the exit to the record.
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.stderrText.find("BossDevil frames size < 4"), std::string::npos) << run.stderrText;
}

TEST_F(BossRecordsTest, TheFewestFramePointsAreEnoughToFight)
{
    WriteLevels();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.class_name);
        LoadLevel(0, Name(c, true));
        // Asserted, since front() below needs a non-empty list.
        ASSERT_EQ(game->GetObjects(c.class_name).size(), 1u);
        Steps(180);
        // The fixture's own Boss function hides the class, hence the leading colons.
        const auto* boss = dynamic_cast<const ::Boss*>(game->GetObjects(c.class_name).front());
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->lives, boss->maxLives);
    }
}

}  // namespace
