/*
 * Holds the sample pack's sounds against the built-in sound table. A row whose voices are -1 is
 * music in a file of its own; the other rows are ids that the bank must hold. Both kinds are
 * compared as raw bytes to find copies, then decoded and measured for loudness, so a silent file
 * fails as well as a broken one.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/SoundTable.h"
#include "platform/ck/CkBankFile.h"
#include "platform/ck/CkPcm.h"
#include "support/SoundFiles.h"

namespace {

TEST(SoundAssetsTest, TheBankHoldsADistinctSoundForEveryBankId)
{
    const Bytes bank = SoundFiles::Read(SoundFiles::SamplePack("outfile.ckb"));
    std::vector<CkBankFile::Entry> entries;
    std::string error;
    ASSERT_TRUE(CkBankFile::ReadTable(bank.data(), bank.size(), entries, error)) << error;
    std::set<std::string> names;
    std::set<Bytes> sounds;
    for (const CkBankFile::Entry& entry : entries) {
        names.insert(entry.name);
        // The slice is a complete sound file as stored, so it can be decoded by itself and
        // compared with the .wav beside the bank.
        const Bytes bytes(bank.begin() + entry.offset, bank.begin() + entry.offset + entry.size);
        EXPECT_TRUE(sounds.insert(bytes).second) << entry.name << " sounds like another";
        CkPcm pcm;
        ASSERT_TRUE(CkDecodeSound(bytes.data(), bytes.size(), pcm, error)) << entry.name << ": " << error;
        // Pure silence has an RMS of 0; the small floor still admits quiet effects.
        EXPECT_GT(SoundFiles::Rms(pcm.samples, 0, pcm.samples.size()), 0.01) << entry.name;
        // The bank's sources lie beside it.
        EXPECT_EQ(SoundFiles::Read(SoundFiles::SamplePack("sounds/" + entry.name + ".wav")), bytes) << entry.name;
    }
    std::set<std::string> expected;
    for (const SoundXMlD& row : BuiltInSounds())
        if (row.voices != -1)
            expected.insert(row.id);
    // Equality works both ways: an id without a sound fails, and so does a sound without an id.
    EXPECT_EQ(names, expected);
}

TEST(SoundAssetsTest, EveryMusicFileIsAFewSecondsOfOggVorbis)
{
    std::set<Bytes> pieces;
    std::set<std::string> files;
    for (const SoundXMlD& row : BuiltInSounds()) {
        // The order matters: the voices test comes first, so only music names enter the set, and a
        // file shared by several rows is examined once.
        if (row.voices != -1 || !files.insert(row.file).second)
            continue;
        const Bytes bytes = SoundFiles::Read(SoundFiles::SamplePack(row.file));
        // The names end in .mp3, but the content has to be Ogg.
        ASSERT_TRUE(CkIsOgg(bytes.data(), bytes.size())) << row.file;
        EXPECT_TRUE(pieces.insert(bytes).second) << row.file << " is another's copy";
        CkPcm pcm;
        std::string error;
        ASSERT_TRUE(CkDecodeSound(bytes.data(), bytes.size(), pcm, error)) << row.file << ": " << error;
        // Frames over rate is the length in seconds: 88200 frames at 22050 a second are 4.0.
        EXPECT_NEAR(static_cast<double>(pcm.Frames()) / pcm.rate, 4.0, 0.05) << row.file;
        EXPECT_GT(SoundFiles::Rms(pcm.samples, 0, pcm.samples.size()), 0.05) << row.file;
    }
    EXPECT_EQ(files, (std::set<std::string>{"Menu.ogg.mp3", "Forest.ogg.mp3", "Forest2.ogg.mp3",
                                             "Forest3.ogg.mp3", "Boss.ogg.mp3"}));
}

TEST(SoundAssetsTest, TheIndexListsTheSoundFiles)
{
    const Bytes index = SoundFiles::Read(SoundFiles::SamplePack("files.txt"));
    const std::string text(index.begin(), index.end());
    // The newline is part of the search, so a longer name that merely begins alike does not count.
    for (const char* name : {"outfile.ckb\n", "Menu.ogg.mp3\n", "Boss.ogg.mp3\n", "sounds/Heart.wav\n"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

} // namespace
