/*
 * Plays music streams from asset files and checks their length, looping, sound in the mix and
 * reasons for failure; later tests cover the checks made when a bank is opened, calls without a
 * running kit, and the kit's configuration and start. A stream test puts a file among the assets,
 * opens it with OpenStream and moves the clock with Advance, in frame-sized steps or in one jump.
 * The CkConfig and CkInit tests do without the fixture, because they set or start process-wide
 * state themselves and have to leave it as they found it.
 */
#include <gtest/gtest.h>

#include "platform/ck/Ck.h"
#include "platform/ck/CkBank.h"
#include "platform/ck/CkSound.h"
#include "support/SoundKit.h"

namespace {

using CkStreamTest = SoundKit;

// The sample pack's music: four seconds of chords.
constexpr double kMusicSeconds = 4.0;

// Gives nullptr when the stream cannot be opened, with the reason in error if one was passed. The
// caller has to destroy the stream.
CkSound* OpenStream(const char* name, CkError* error = nullptr)
{
    return CkSound::newStreamSound(name, kCkPathType_Asset, 0, 0, nullptr, error);
}

TEST_F(CkStreamTest, AStreamPlaysItsFileOnceAndEnds)
{
    AddSampleAsset("Menu.ogg.mp3");
    CkSound* stream = OpenStream("Menu.ogg.mp3");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->isPlaying());
    stream->play();
    EXPECT_TRUE(stream->isPlaying());
    // Steps of 1/60 s up to 3.9 s, just short of the four-second end; the 0.2 s after it lead to
    // about 4.1 s.
    for (int frame = 0; frame < 60 * 3.9; ++frame)
        Advance(1.0 / 60.0);
    EXPECT_TRUE(stream->isPlaying());
    Advance(0.2);
    EXPECT_FALSE(stream->isPlaying());
    stream->destroy();
}

TEST_F(CkStreamTest, LoopCountsRepeatTheStream)
{
    AddSampleAsset("Forest.ogg.mp3");
    const struct {
        int loops;
        double ends;  // 0: never
    } cases[] = {{1, 2 * kMusicSeconds}, {2, 3 * kMusicSeconds}, {-1, 0.0}};
    for (const auto& c : cases) {
        CkSound* stream = OpenStream("Forest.ogg.mp3");
        ASSERT_NE(stream, nullptr);
        stream->play();
        stream->setLoopCount(c.loops);
        const double start = clock;
        // Finite cases stop 0.1 s before the expected end, for one loop at 8.0 - 0.1 = 7.9 s. The
        // endless case has no end to approach, so it runs for the length of four passes.
        const double until = c.ends > 0.0 ? c.ends - 0.1 : 4 * kMusicSeconds;
        // Rounding can add one more step of 0.05 s, which still stays short of the end; the 0.2 s
        // below then pass it in either case.
        while (clock - start < until)
            Advance(0.05);
        EXPECT_TRUE(stream->isPlaying()) << c.loops;
        if (c.ends > 0.0) {
            Advance(0.2);
            EXPECT_FALSE(stream->isPlaying()) << c.loops;
        }
        stream->destroy();
    }
}

TEST_F(CkStreamTest, AFeedThatComesLateCarriesOn)
{
    AddSampleAsset("Menu.ogg.mp3");
    CkSound* stream = OpenStream("Menu.ogg.mp3");
    stream->setLoopCount(-1);
    stream->play();
    // Two seconds in one update: more than the queued second.
    Advance(2.0);
    // A stream whose feed came late must not be taken for one that has ended, neither now nor
    // after the next ordinary update.
    EXPECT_TRUE(stream->isPlaying());
    Advance(1.0 / 60.0);
    EXPECT_TRUE(stream->isPlaying());
    stream->destroy();
}

TEST_F(CkStreamTest, TheMusicIsAudibleInTheMix)
{
    AddSampleAsset("Boss.ogg.mp3");
    Advance(0.5);
    CkSound* stream = OpenStream("Boss.ogg.mp3");
    stream->setVolume(0.8f);
    stream->play();
    stream->setLoopCount(-1);
    // Six seconds of a four-second file, so the mix contains the point where the music starts
    // over.
    for (int frame = 0; frame < 60 * 6; ++frame)
        Advance(1.0 / 60.0);
    CkShutdown();
    const std::vector<int16_t> mix = SoundFiles::MixSamples(MixPath());
    // Counts the values of both channels, so one second is 88200 of them.
    const size_t second = 2 * 44100;
    // Half a second before the stream plus six seconds of it. The size must match exactly, so
    // rounding in the 360 small steps may not add or lose frames in the mix.
    ASSERT_EQ(mix.size(), static_cast<size_t>(6.5 * second));
    EXPECT_EQ(SoundFiles::Rms(mix, 0, second / 2), 0.0);
    // Every second of it, the loop's start included, carries the chords.
    for (size_t s = 0; s < 6; ++s)
        EXPECT_GT(SoundFiles::Rms(mix, second / 2 + s * second, second / 2 + (s + 1) * second), 0.05) << s;
    stream->destroy();
}

TEST_F(CkStreamTest, StreamsAreOggVorbisWhateverTheirName)
{
    AddAsset("Tone.ogg.mp3", SoundFiles::ToneWav(1.0));
    const Bytes ogg = SoundFiles::Read(SoundFiles::SamplePack("Menu.ogg.mp3"));
    AddAsset("Cut.ogg.mp3", Bytes(ogg.begin(), ogg.begin() + 100));
    AddAsset("Music.wav", ogg);
    // The kind separates a file that is there but unusable (kBroken) from one that cannot be
    // reached (kMissing); a name that climbs out of the assets folder counts as the latter.
    // Music.wav opens because its content is Ogg Vorbis, while the tone fails despite its name.
    const struct {
        const char* name;
        CkError::Kind kind;
        const char* reason;
    } cases[] = {
        {"Music.wav", CkError::kNone, ""},
        {"Tone.ogg.mp3", CkError::kBroken, "Tone.ogg.mp3: not an Ogg Vorbis stream"},
        {"Cut.ogg.mp3", CkError::kBroken, "Cut.ogg.mp3: not a readable Ogg Vorbis stream"},
        {"Missing.ogg.mp3", CkError::kMissing, "Missing.ogg.mp3: No such file or directory"},
        {"../Menu.ogg.mp3", CkError::kMissing, "../Menu.ogg.mp3: the name leads outside the assets folder"},
    };
    for (const auto& c : cases) {
        CkError error;
        CkSound* stream = OpenStream(c.name, &error);
        EXPECT_EQ(stream != nullptr, c.kind == CkError::kNone) << c.name;
        EXPECT_EQ(error.kind, c.kind) << c.name;
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << c.name << ": " << error.message;
        if (stream)
            stream->destroy();
    }
}

TEST_F(CkStreamTest, BanksAreCheckedWhenOpened)
{
    Bytes broken = SoundFiles::Bank({{"Heart", SoundFiles::ToneWav(0.1)}, {"Pop1", SoundFiles::ToneWav(0.1)}});
    // The lost 10 bytes come from the end of the file, where the samples of the last sound lie, so
    // Heart stays whole and the message has to name Pop1.
    broken.resize(broken.size() - 10);
    AddAsset("cut.ckb", broken);
    // One unreadable entry makes the whole bank fail at opening, not later when that sound is
    // asked for.
    AddAsset("bad.ckb", SoundFiles::Bank({{"Heart", SoundFiles::ToneWav(0.1)}, {"Pop1", Bytes(100, 7)}}));
    AddAsset("old.ckb", Bytes(1000, 0));
    AddAsset("empty.ckb", SoundFiles::Bank({}));
    const struct {
        const char* name;
        CkError::Kind kind;
        const char* reason;
    } cases[] = {
        {"empty.ckb", CkError::kNone, ""},
        {"cut.ckb", CkError::kBroken, "cut.ckb: the data of \"Pop1\" lies outside the file"},
        {"bad.ckb", CkError::kBroken, "bad.ckb: \"Pop1\": neither a WAVE nor an Ogg Vorbis file"},
        {"old.ckb", CkError::kBroken, "old.ckb: not a sound bank of this program"},
        {"none.ckb", CkError::kMissing, "none.ckb: No such file or directory"},
    };
    for (const auto& c : cases) {
        CkError error;
        CkBank* bank = CkBank::newBank(c.name, kCkPathType_Asset, 0, 0, &error);
        EXPECT_EQ(bank != nullptr, c.kind == CkError::kNone) << c.name;
        EXPECT_EQ(error.kind, c.kind) << c.name;
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << c.name << ": " << error.message;
        if (bank)
            bank->destroy();
    }
}

TEST_F(CkStreamTest, NothingIsMadeWithoutTheKit)
{
    AddSampleAsset("Menu.ogg.mp3");
    AddAsset("outfile.ckb", SoundFiles::Bank({{"Heart", SoundFiles::ToneWav(0.1)}}));
    // Both assets exist and are sound, so the stopped kit is the only reason left for the calls
    // below to fail, and kNoKit has to say so.
    CkShutdown();
    CkError error;
    EXPECT_EQ(CkBank::newBank("outfile.ckb", kCkPathType_Asset, 0, 0, &error), nullptr);
    EXPECT_EQ(error.kind, CkError::kNoKit);
    EXPECT_EQ(OpenStream("Menu.ogg.mp3", &error), nullptr);
    EXPECT_EQ(error.kind, CkError::kNoKit);
    // The global calls do nothing without the kit.
    CkUpdate();
    CkSuspend();
    CkResume();
    EXPECT_FALSE(CkIsInit());
}

TEST(CkConfigTest, NewConfigurationsTakeTheProgramsChoices)
{
    CkConfig before(nullptr);
    EXPECT_FALSE(before.noDevice);
    EXPECT_TRUE(before.waveOutput.empty());
    ASSERT_TRUE(before.clock);
    // The setters are static and act on configurations constructed afterwards, which is why a new
    // object is made after each round of calls.
    CkConfig::SetHeadless(true);
    CkConfig::SetWaveOutput("out.wav");
    CkConfig::SetClock([] { return 12.5; });
    int activity = 0;
    CkConfig after(&activity);
    EXPECT_EQ(after.activity, &activity);
    EXPECT_TRUE(after.noDevice);
    EXPECT_EQ(after.waveOutput, "out.wav");
    EXPECT_EQ(after.clock(), 12.5);
    // These choices outlast the test, so they are put back; otherwise later tests in the same
    // process would start with them. A null clock brings back the default one, as the last check
    // shows by no longer getting 12.5.
    CkConfig::SetHeadless(false);
    CkConfig::SetWaveOutput("");
    CkConfig::SetClock(nullptr);
    CkConfig reset(nullptr);
    EXPECT_FALSE(reset.noDevice);
    EXPECT_NE(reset.clock(), 12.5);
}

TEST(CkInitTest, TheKitStartsOnceAndWithoutASoundCard)
{
    CkConfig config(nullptr);
    EXPECT_FALSE(CkInit(nullptr));
    // The test environment has no card (and only the wave driver): the kit
    // mixes on its own.
    ASSERT_TRUE(CkInit(&config));
    EXPECT_TRUE(CkIsInit());
    // Starting a running kit succeeds without counting: the single CkShutdown below is enough to
    // end it.
    EXPECT_TRUE(CkInit(&config));
    CkShutdown();
    EXPECT_FALSE(CkIsInit());

    // A mix file that cannot be created makes the start fail, and the kit must not be left half
    // started.
    config.waveOutput = "/nonexistent-folder/mix.wav";
    EXPECT_FALSE(CkInit(&config));
    EXPECT_FALSE(CkIsInit());
}

} // namespace
