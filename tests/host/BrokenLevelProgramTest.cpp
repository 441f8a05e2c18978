// Levels whose records hold numbers the world cannot compute with, entered
// through the program: each is one fatal line and a failure status.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "support/AssetFolderTest.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "tools/LevelWriter.h"

namespace {

// Builds a small level in which one record is spoilt and the others stay valid, so a refusal can
// come from that record alone.
class BrokenLevelProgramTest : public AssetFolderTest {
protected:
    // Flat ground, the hero on it, and a collider block that the test spoils.
    static LevelWriter Level(LevelWriter::Object collider)
    {
        LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        LevelWriter::Object ground = LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(928.0f, -892.0f)});
        ground.record.scale = 30.0f;
        writer.Add(ground);
        writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(300.0f, 100.0f)}, 1));
        // Added third, after the ground and the hero, which makes it the "record 3" of the
        // expected messages.
        writer.Add(collider);
        return writer;
    }

    static LevelWriter::Object Collider()
    {
        return LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(1500.0f, 100.0f)});
    }

    TempDir data;
};

TEST_F(BrokenLevelProgramTest, ARecordOutsideTheWorldsRangeIsOneFatalLineAndAFailureStatus)
{
    // These must stay constexpr: the lambdas below read them without a capture, and a lambda with
    // a capture would not convert to the spoil pointer. NaN compares false with both ends of a
    // range, so a check that asks only whether a value is below or above would let it through.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        void (*spoil)(LevelWriter::Object&);
        const char* says;
    } cases[] = {
        {"a point not a number", [](LevelWriter::Object& o) { o.record.points[0].y = nan; },
         "Level forest01.bin, record 3: point 0 y is nan, not a finite number within -1e+06..1e+06"},
        {"an infinite point", [](LevelWriter::Object& o) { o.record.points[0].x = inf; },
         "Level forest01.bin, record 3: point 0 x is inf, not a finite number within -1e+06..1e+06"},
        {"a huge scale", [](LevelWriter::Object& o) { o.record.scale = 3e38f; },
         "Level forest01.bin, record 3: scale is 3e+38, not a finite number within -1000..1000"},
        {"a collider at x + 3e9", [](LevelWriter::Object& o) { o.record.points[0].x += 3e9f; },
         "Level forest01.bin, record 3: point 0 x is 3e+09, not a finite number within -1e+06..1e+06"},
    };
    // Linked once for all cases without the level, which AddAsset then writes anew for each case.
    LinkSamplePack({"forest01.bin"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh block each time, so the damage of one case does not carry over to the next.
        LevelWriter::Object collider = Collider();
        c.spoil(collider);
        AddAsset("forest01.bin", Level(collider).Encode());
        const ProgramRun run = RunProgram("--headless --dt 0.016666667 --frames 200 --level forest01.bin --data '" +
                                          data.path() + "' --assets '" + assets.path() + "'");
        EXPECT_EQ(run.status, 1);
        // 3e38 is still a finite float, so that case is refused by the range alone. In the last
        // case 1500 is lost beside 3e9, and the message shows 3e+09.
        EXPECT_EQ(run.stderrText, std::string(c.says) + "\n");
    }
}

}  // namespace
