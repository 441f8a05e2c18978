/*
 * Plays the sounds of a bank against a clock that the tests move by hand, then checks their state
 * or the samples of the finished mix. SetUp opens one bank of four sounds for each test, Make
 * takes sounds from it by name, and Advance moves the time that decides when a sound ends. Tests
 * that read the mix call CkShutdown first and MixSamples after it. Whoever destroys the bank
 * inside a test has to clear the pointer, because TearDown goes by it.
 */
#include "platform/ck/CkSound.h"

#include <gtest/gtest.h>

#include "platform/ck/Ck.h"
#include "platform/ck/CkBank.h"
#include "support/SoundKit.h"

namespace {

// A bank of a long and a short tone, in each format the bank takes.
class CkSoundTest : public SoundKit {
protected:
    void SetUp() override
    {
        // The base has to come first, since newBank gives nullptr while the kit is not running.
        SoundKit::SetUp();
        AddAsset("outfile.ckb", SoundFiles::Bank({{"Long", SoundFiles::ToneWav(2.0)},
                                                  {"Short", SoundFiles::ToneWav(0.05, 2, 44100)},
                                                  {"Byte", SoundFiles::ToneWav(0.5, 1, 8000, 8)},
                                                  {"Ogg", SoundFiles::Read(SoundFiles::SamplePack("Menu.ogg.mp3"))}}));
        CkError error;
        bank = CkBank::newBank("outfile.ckb", kCkPathType_Asset, 0, 0, &error);
        ASSERT_NE(bank, nullptr) << error.message;
    }

    void TearDown() override
    {
        // Null here means that SetUp failed or the test destroyed the bank itself; the check
        // prevents a second destroy.
        if (bank)
            bank->destroy();
        SoundKit::TearDown();
    }

    // The caller has to destroy the sound. An unknown name marks the test as failed but does not
    // stop it, so nullptr can still be returned.
    CkSound* Make(const char* name)
    {
        CkSound* sound = CkSound::newBankSound(bank, name);
        EXPECT_NE(sound, nullptr) << name;
        return sound;
    }

    CkBank* bank = nullptr;
};

TEST_F(CkSoundTest, TheBankHoldsItsNamedSoundsOnly)
{
    EXPECT_EQ(bank->getNumSounds(), 4);
    for (const char* name : {"Long", "Short", "Byte", "Ogg"}) {
        CkSound* sound = Make(name);
        if (sound)
            sound->destroy();
    }
    // Names match by exact case, and a null name or bank gives nullptr.
    EXPECT_EQ(CkSound::newBankSound(bank, "long"), nullptr);
    EXPECT_EQ(CkSound::newBankSound(bank, "Heart"), nullptr);
    EXPECT_EQ(CkSound::newBankSound(bank, nullptr), nullptr);
    EXPECT_EQ(CkSound::newBankSound(nullptr, "Long"), nullptr);
}

TEST_F(CkSoundTest, PlayingStartsAtOnceAndLastsAsLongAsTheSound)
{
    CkSound* sound = Make("Long");
    EXPECT_FALSE(sound->isPlaying());
    sound->play();
    EXPECT_TRUE(sound->isPlaying());
    // The two steps bracket the end of the 2.0 s tone: still playing at 1.9 s, over at 2.1 s.
    Advance(1.9);
    EXPECT_TRUE(sound->isPlaying());
    Advance(0.2);
    EXPECT_FALSE(sound->isPlaying());
    // A finished sound plays again from the start.
    sound->play();
    EXPECT_TRUE(sound->isPlaying());
    Advance(1.0);
    EXPECT_TRUE(sound->isPlaying());
    sound->stop();
    EXPECT_FALSE(sound->isPlaying());
    sound->destroy();
}

TEST_F(CkSoundTest, SettingsReadBackExactlyAsSet)
{
    CkSound* sound = Make("Short");
    EXPECT_EQ(sound->getVolume(), 1.0f);
    EXPECT_EQ(sound->getSpeed(), 1.0f);
    EXPECT_EQ(sound->getLoopCount(), 0);
    // The comparison is exact, so volumes must be kept as given: 1.5 and -0.25 may not be clamped,
    // nor 0.8f * 0.37f rounded to a coarser step.
    for (float v : {0.1f, 0.8f * 0.37f, 0.0f, 1.5f, -0.25f}) {
        sound->setVolume(v);
        EXPECT_EQ(sound->getVolume(), v);
    }
    for (float s : {0.5f, 1.2345f, 0.0f, 40.0f}) {
        sound->setSpeed(s);
        EXPECT_EQ(sound->getSpeed(), s);
    }
    for (int n : {-1, 1, 7, 0}) {
        sound->setLoopCount(n);
        EXPECT_EQ(sound->getLoopCount(), n);
    }
    sound->destroy();
}

TEST_F(CkSoundTest, LoopCountsRepeatTheSound)
{
    // A loop count of n means n + 1 passes: with 3, the 0.05 s tone lasts 4 * 0.05 = 0.20 s, which
    // 0.19 and 0.21 bracket.
    const struct {
        int loops;
        double playing;  // still playing after this long
        double ended;    // ended after this long (0: never)
    } cases[] = {{0, 0.04, 0.06}, {1, 0.09, 0.11}, {3, 0.19, 0.21}, {-1, 5.0, 0.0}};
    for (const auto& c : cases) {
        CkSound* sound = Make("Short");
        sound->play();
        // Set after play, so the count has to reach a sound that is already running.
        sound->setLoopCount(c.loops);
        const double start = clock;
        Advance(c.playing);
        EXPECT_TRUE(sound->isPlaying()) << c.loops;
        if (c.ended > 0.0) {
            // The clock has already moved by c.playing, so only the rest is added: 0.06 - 0.04 =
            // 0.02 s for the first case.
            Advance(start + c.ended - clock);
            EXPECT_FALSE(sound->isPlaying()) << c.loops;
        }
        sound->destroy();
    }
}

TEST_F(CkSoundTest, AnEndlessLoopEndsWhenTheLoopCountDoes)
{
    CkSound* sound = Make("Short");
    sound->setLoopCount(-1);
    sound->play();
    Advance(1.0);
    EXPECT_TRUE(sound->isPlaying());
    // The pass under way may still finish, and one second is ample for a tone of 0.05 s.
    sound->setLoopCount(0);
    Advance(1.0);
    EXPECT_FALSE(sound->isPlaying());
    sound->destroy();
}

TEST_F(CkSoundTest, SpeedChangesHowLongASoundLasts)
{
    CkSound* sound = Make("Long");
    sound->setSpeed(2.0f);
    sound->play();
    Advance(0.9);
    EXPECT_TRUE(sound->isPlaying());
    Advance(0.2);
    EXPECT_FALSE(sound->isPlaying());
    sound->destroy();
}

TEST_F(CkSoundTest, SuspendHoldsEverySoundUntilResume)
{
    CkSound* sound = Make("Byte");
    sound->play();
    Advance(0.25);
    CkSuspend();
    CkSuspend();
    Advance(5.0);
    EXPECT_TRUE(sound->isPlaying());
    // A sound started during the suspension counts as playing, but its time only begins to run at
    // the resume.
    CkSound* late = Make("Byte");
    late->play();
    EXPECT_TRUE(late->isPlaying());
    // One resume undoes both suspends.
    CkResume();
    // After the resume the first sound has 0.5 - 0.25 = 0.25 s left, so it plays at 0.2 s and is
    // over at 0.3 s. The late one has its whole 0.5 s ahead and ends before the last check at 0.55
    // s.
    Advance(0.2);
    EXPECT_TRUE(sound->isPlaying());
    Advance(0.1);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(late->isPlaying());
    // Nothing is suspended now, so this call must not disturb the sound that is playing.
    CkResume();
    Advance(0.25);
    EXPECT_FALSE(late->isPlaying());
    sound->destroy();
    late->destroy();
}

TEST_F(CkSoundTest, ABankSoundOutlivesItsBank)
{
    CkSound* sound = Make("Long");
    sound->play();
    bank->destroy();
    bank = nullptr;
    Advance(1.0);
    EXPECT_TRUE(sound->isPlaying());
    Advance(1.1);
    EXPECT_FALSE(sound->isPlaying());
    sound->destroy();
}

TEST_F(CkSoundTest, ShutdownSilencesTheSoundsLeft)
{
    CkSound* sound = Make("Long");
    sound->play();
    // Sounds and bank outlive the kit as objects: play has no effect any more, but getters and
    // destroy must still work.
    CkShutdown();
    EXPECT_FALSE(CkIsInit());
    EXPECT_FALSE(sound->isPlaying());
    sound->play();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(sound->getVolume(), 1.0f);
    sound->destroy();
    bank->destroy();
    bank = nullptr;
}

TEST_F(CkSoundTest, TheMixHoldsWhatPlayed)
{
    Advance(0.5);
    CkSound* sound = Make("Long");
    sound->play();
    Advance(0.5);
    sound->setVolume(0.5f);
    Advance(0.5);
    sound->stop();
    Advance(0.5);
    CkShutdown();
    const std::vector<int16_t> mix = SoundFiles::MixSamples(MixPath());
    const size_t half = 44100;  // samples of half a second, both channels
    ASSERT_EQ(mix.size(), 4 * half);
    EXPECT_EQ(SoundFiles::Rms(mix, 0, half), 0.0);
    // The first 2000 values after a change, 1000 frames or about 23 ms, are left out so that the
    // moment of the change does not blur the level.
    const double loud = SoundFiles::Rms(mix, half + 2000, 2 * half);
    const double quiet = SoundFiles::Rms(mix, 2 * half + 2000, 3 * half);
    EXPECT_GT(loud, 0.05);
    // Comparing the two levels makes the check independent of how loud the tone itself is.
    EXPECT_NEAR(quiet / loud, 0.5, 0.02);
    EXPECT_EQ(SoundFiles::Rms(mix, 3 * half + 2000, 4 * half), 0.0);
    // A mono sound plays alike on both channels.
    for (size_t i = half; i < 3 * half; i += 2)
        ASSERT_EQ(mix[i], mix[i + 1]) << i;
    sound->destroy();
    bank->destroy();
    bank = nullptr;
}

TEST_F(CkSoundTest, SuspendedTimeIsSilenceInTheMix)
{
    CkSound* sound = Make("Long");
    sound->play();
    Advance(0.5);
    CkSuspend();
    Advance(1.0);
    CkResume();
    Advance(0.5);
    CkShutdown();
    const std::vector<int16_t> mix = SoundFiles::MixSamples(MixPath());
    const size_t half = 44100;
    // The suspended second still takes up room in the mix: 0.5 + 1.0 + 0.5 s make four halves.
    // Unlike the volume test, no values are skipped, so the silence must begin and end exactly at
    // the calls.
    ASSERT_EQ(mix.size(), 4 * half);
    EXPECT_GT(SoundFiles::Rms(mix, 0, half), 0.2);
    EXPECT_EQ(SoundFiles::Rms(mix, half, 3 * half), 0.0);
    EXPECT_GT(SoundFiles::Rms(mix, 3 * half, 4 * half), 0.2);
    sound->destroy();
    bank->destroy();
    bank = nullptr;
}

} // namespace
