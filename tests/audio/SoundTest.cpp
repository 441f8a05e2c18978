/*
 * Checks the free functions that start the sound system, replace text and build file names,
 * without a manager or assets.
 */
#include "audio/Sound.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundTest, InitMarksTheSoundSystemStarted)
{
    InitSound();
    EXPECT_EQ(Sound::init_correct, 1);
    DestroySound();
    // DestroySound leaves the flag set, so it does not tell whether the system is still up.
    EXPECT_EQ(Sound::init_correct, 1);
}

TEST(SoundTest, ReplacesEveryOccurrenceOnce)
{
    const struct {
        const char* search;
        const char* replace;
        const char* subject;
        const char* result;
    } cases[] = {
        {".ogg", ".wav", "a.ogg.mp3", "a.wav.mp3"},
        {"a", "aa", "banana", "baanaanaa"},
        {"aa", "a", "aaaa", "aa"},
        {"", "x", "abc", "abc"},
        {"x", "", "xaxbx", "ab"},
        {"abc", "z", "ab", "ab"},
    };
    // Replaced text is not searched again: "aaaa" gives "aa" and not "a", and the row from "a" to
    // "aa" can end.
    for (const auto& c : cases)
        EXPECT_EQ(str_replace2(c.search, c.replace, c.subject), c.result) << c.search << " in " << c.subject;
}

TEST(SoundTest, FileNamesFallBackToTheMusicFolderAndAreBounded)
{
    char out[kSoundFileNameSize];
    BuildSoundFileName("Menu.ogg.mp3", out);
    EXPECT_STREQ(out, "Data\\Audio\\Music\\Menu.ogg.mp3");
    const std::string longName(2000, 'n');
    BuildSoundFileName(longName.c_str(), out);
    // The name is cut to leave room for the closing zero.
    EXPECT_EQ(std::string(out).size(), kSoundFileNameSize - 1);
}

} // namespace
