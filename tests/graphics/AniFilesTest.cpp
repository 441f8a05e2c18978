/*
 * Checks how animation text becomes a frame delay plus an ordered list of picture names, and how
 * unusable input ends the process. The parser tests store text in the fixture's folder under a
 * fixed name and read it back through ReadAniFile; the fatal cases do this inside a death test's
 * child process. The last test works on the real sample pack and on two pieces of global state,
 * the animation table and ex_files, which it empties again before it ends.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "app/files/AssetIndex.h"
#include "graphics/AniFiles.h"
#include "graphics/AnimatedSprite.h"
#include "platform/AssetManager.h"
#include "support/ExitStatus.h"

namespace {

std::vector<unsigned char> Text(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}


class AniFilesTest : public ::testing::Test {
protected:
    // The threadsafe style runs the test binary anew for the child instead of carrying on from a
    // bare fork, so threads already running in the parent cannot upset it.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Each call reuses the name t.anm, so a table of cases works only because a later Add replaces
    // the earlier text.
    AnimatedSprite::AniData Read(const std::string& text)
    {
        folder.Add("t.anm", Text(text));
        AnimatedSprite::AniData data;
        ReadAniFile("t.anm", data);
        return data;
    }

    PictureFolder folder;
};

TEST_F(AniFilesTest, ReadsTheDelayAndTheFramesInOrder)
{
    struct FileCase {
        const char* what;
        const char* text;
        float delay;
        std::vector<std::string> frames;
    };
    const FileCase cases[] = {
        {"keywords in any case", "delay 0.1\nSPRITE a.tga\nSprite b.tga\n", 0.1f, {"a.tga", "b.tga"}},
        {"no final line end", "Delay 0.2\nSprite a.tga", 0.2f, {"a.tga"}},
        {"blank lines, CR LF and other keywords",
         "\r\n\r\nDelay 0.05\r\n\r\nFrame x.tga\r\nSprite a.tgi.32\r\n",
         0.05f,
         {"a.tgi.32"}},
        {"extra tokens and blanks", "  Delay   0.3  junk\n\tSprite a.tga b.tga\n", 0.3f, {"a.tga"}},
        {"a later delay wins", "Delay 0.5\nSprite a.tga\nDelay 0.25\n", 0.25f, {"a.tga"}},
        {"a frame without a picture name", "Delay 0.1\nSprite\nSprite a.tga\n", 0.1f, {"", "a.tga"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AnimatedSprite::AniData data = Read(c.text);
        EXPECT_EQ(data.name, "t.anm");
        EXPECT_FLOAT_EQ(data.delay, c.delay);
        // Copied into a vector because frame_names is a deque and the two types do not compare.
        EXPECT_EQ(std::vector<std::string>(data.frame_names.begin(), data.frame_names.end()), c.frames);
        // One sprite per name, even for an empty name. Reading gives the sprites no texture yet.
        ASSERT_EQ(data.frames.size(), c.frames.size());
        for (const Sprite& frame : data.frames)
            EXPECT_EQ(frame.texture, nullptr);
    }
    // A NUL ends a line too.
    const AnimatedSprite::AniData nul = Read(std::string("Delay 0.1\0Sprite a.tga\0\0Sprite b.tga", 36));
    // The length 36 is 9 + 1 + 12 + 2 + 12; without it the string would stop at the first NUL. The
    // empty line between the two adjacent NULs adds no frame.
    EXPECT_EQ(nul.frame_names, (std::deque<std::string>{"a.tga", "b.tga"}));
}

TEST_F(AniFilesTest, AMissingFileIsFatal)
{
    // The folder holds another valid animation, so the failure must come from the name asked for.
    folder.Add("other.anm", Text("Delay 0.1\nSprite a.tga\n"));
    AnimatedSprite::AniData data;
    EXPECT_EXIT(ReadAniFile("absent.anm", data), ExitedNonZero, "Ani File not found: absent.anm");
}

TEST_F(AniFilesTest, AFileThatCannotBePlayedIsRejected)
{
    struct BadCase {
        const char* text;
        const char* message;
    };
    // The empty text lacks both parts and must report the frames, which fixes the order of the two
    // checks. Infinity is refused although it is above zero, and NaN although it is not below it.
    const BadCase cases[] = {
        {"Delay 0.1\n", "t.anm has no frames"},
        {"", "t.anm has no frames"},
        {"Sprite a.tga\n", "t.anm has no positive frame delay"},
        {"Delay 0\nSprite a.tga\n", "t.anm has no positive frame delay"},
        {"Delay -0.1\nSprite a.tga\n", "t.anm has no positive frame delay"},
        {"Delay nan\nSprite a.tga\n", "t.anm has no positive frame delay"},
        {"Delay inf\nSprite a.tga\n", "t.anm has no positive frame delay"},
        {"Delay fast\nSprite a.tga\n", "t.anm has no positive frame delay"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Add("t.anm", Text(c.text));
        AnimatedSprite::AniData data;
        EXPECT_EXIT(ReadAniFile("t.anm", data), ExitedNonZero, c.message);
    }
}

TEST(AniListTest, TheSamplePackHoldsEveryPreloadedAnimation)
{
    const std::vector<std::string>& names = PreloadedAniNames();
    // The game's own 149 come first; the animations of pick-ups made in
    // play and the forest dragon's follow them.
    ASSERT_GE(names.size(), 149u);
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "barel_clock_bomb.anm");
    EXPECT_EQ(names[148], "balloon.anm");
    for (const char* later : {"life.anm", "almaz_r.anm", "almaz_g.anm", "almaz_b.anm", "almaz_rg.anm", "almaz_bg.anm",
                              "almaz_rb.anm", "dragon_fly.anm", "dragon_turn.anm", "dragon_kicked.anm",
                              "dragon_stand.anm", "dragon_fire.anm", "dragon_death.anm"})
        EXPECT_NE(std::find(names.begin() + 149, names.end(), later), names.end()) << later;

    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    {
        // The inner scope gives the mutex back before the list is loaded.
        std::lock_guard<std::mutex> lock(is_ex_mx);
        ex_files.clear();
    }
    AnimatedSprite::LoadAniList();
    // Each name yields two entries, the plain one and one with the suffix .2.
    EXPECT_EQ(AnimatedSprite::ani_map.size(), 2 * names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // These must be ASSERTs: operator[] below would insert a null entry for an absent name,
        // and it is then dereferenced.
        ASSERT_EQ(AnimatedSprite::ani_map.count(name), 1u);
        ASSERT_EQ(AnimatedSprite::ani_map.count(name + ".2"), 1u);
        const AnimatedSprite::AniData& first = *AnimatedSprite::ani_map[name];
        const AnimatedSprite::AniData& second = *AnimatedSprite::ani_map[name + ".2"];
        EXPECT_EQ(first.name, name);
        EXPECT_EQ(second.name, name + ".2");
        EXPECT_GE(first.frames.size(), 2u);
        EXPECT_EQ(second.frame_names, first.frame_names);
        EXPECT_EQ(second.delay, first.delay);
        // Two independent sets of frame sprites.
        EXPECT_NE(&second.frames[0], &first.frames[0]);
    }
    AnimatedSprite::ClearAniList();
    EXPECT_TRUE(AnimatedSprite::ani_map.empty());
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
}

} // namespace
