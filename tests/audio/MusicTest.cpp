/*
 * Drives the manager's background music in counted frames and reads back its stream, names, fade
 * and volume. PlayBackground records the request and sets the fade to 1; each Frame sets the
 * engine's delta time and then calls Update, which lowers the fade to 0. The old music fades out
 * until 0.5, where the streams are swapped, and the new one fades in from there. The two frame
 * counters, the music volume and a pause act on the same music, so the tests depend on exact frame
 * counts.
 */
#include <memory>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "audio/SoundManager.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkSound.h"
#include "support/ExitStatus.h"
#include "support/SoundKit.h"
#include "world/Game.h"

namespace {

// A power of two, so the fade step of 0.5 / 32 = 1/64 is exact and 64 steps take 1.0 to exactly
// 0.0. That is why many checks can use EXPECT_EQ on floats.
constexpr float kDt = 1.0f / 32.0f;


// The sample pack's music in the assets; frames of 1/32 s, so that the
// two-second cross-fade takes 64 frames.
class MusicTest : public SoundKit {
protected:
    void SetUp() override
    {
        SoundKit::SetUp();
        for (const char* file : {"Menu.ogg.mp3", "Forest.ogg.mp3", "Boss.ogg.mp3"})
            AddSampleAsset(file);
        manager.reset(new SoundManager("/sounds.xml"));
    }

    void TearDown() override
    {
        manager.reset();
        SoundKit::TearDown();
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    void Frame()
    {
        GameEngine::SetDeltaTime(kDt);
        manager->Update();
    }

    // Gives -1 when there is no stream, to keep that case apart from a stream playing at volume 0.
    float Volume() const { return manager->GetMusicStream() ? manager->GetMusicStream()->getVolume() : -1.0f; }

    // Plays the music and runs the cross-fade to its end.
    void StartMusic(const std::string& id)
    {
        manager->PlayBackground(id);
        Frames(64);
        ASSERT_NE(manager->GetMusicStream(), nullptr);
        ASSERT_EQ(manager->GetFade(), 0.0f);
    }

    std::unique_ptr<SoundManager> manager;
};

TEST_F(MusicTest, MusicFromSilenceStartsAtTheMidpointAndFadesIn)
{
    manager->PlayBackground("Menu");
    EXPECT_EQ(manager->GetRequestedMusic(), "Menu");
    EXPECT_EQ(manager->GetCurrentMusic(), "");
    EXPECT_EQ(manager->GetFade(), 1.0f);
    Frames(31);
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    Frame();
    ASSERT_NE(manager->GetMusicStream(), nullptr);
    EXPECT_EQ(Volume(), 0.1f);
    EXPECT_TRUE(manager->GetMusicStream()->isPlaying());
    EXPECT_EQ(manager->GetMusicStream()->getLoopCount(), -1);
    EXPECT_EQ(manager->GetCurrentMusic(), "Menu");
    EXPECT_EQ(manager->GetFade(), 0.5f);
    Frame();
    // The 0.1 holds just for the starting frame. From here the volume follows 0.8 * (1 - 2 *
    // fade): with the fade at 31/64 that is 0.8 * 2/64 = 0.025, lower than the start.
    EXPECT_FLOAT_EQ(Volume(), 0.025f);
    Frames(30);
    EXPECT_LT(Volume(), 0.8f);
    Frame();
    EXPECT_EQ(Volume(), 0.8f);
    EXPECT_EQ(manager->GetFade(), 0.0f);
    Frames(10);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, TheWorldsFrameStepDrivesTheFadeInALevel)
{
    Game world;
    manager->PlayBackground("Menu");
    // A second of frames brings the fade to its midpoint, where the music
    // starts; another second brings it in fully.
    Frames(31);
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    EXPECT_FLOAT_EQ(manager->GetFade(), 1.0f - 31 * 0.5f * kDt);
    Frame();
    ASSERT_NE(manager->GetMusicStream(), nullptr);
    EXPECT_EQ(manager->GetFade(), 0.5f);
    EXPECT_EQ(Volume(), 0.1f);
    Frames(32);
    EXPECT_EQ(manager->GetFade(), 0.0f);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, ASecondRequestForTheSameMusicChangesNothing)
{
    manager->PlayBackground("Menu");
    Frames(10);
    const float fade = manager->GetFade();
    manager->PlayBackground("Menu");
    // A repeat must not put the fade back to 1, or a caller asking in every frame would never hear
    // the music.
    EXPECT_EQ(manager->GetFade(), fade);
    EXPECT_EQ(manager->GetCurrentMusic(), "");
}

TEST_F(MusicTest, ANewRequestFadesTheOldMusicOutFirst)
{
    StartMusic("Menu");
    CkSound* menu = manager->GetMusicStream();
    manager->PlayBackground("Forest");
    EXPECT_EQ(manager->GetCurrentMusic(), "Menu");
    Frames(16);
    EXPECT_EQ(manager->GetMusicStream(), menu);
    // On the way out the volume is 0.8 * (2 * fade - 1): 16 frames leave the fade at 0.75, which
    // gives 0.4.
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    Frames(16);
    EXPECT_EQ(manager->GetCurrentMusic(), "Forest");
    EXPECT_EQ(Volume(), 0.1f);
    Frames(32);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, AnUnknownMusicLeavesSilence)
{
    StartMusic("Menu");
    manager->PlayBackground("Angel");
    Frames(64);
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    // The swap at the midpoint takes place even with nothing to play, so Menu is gone and Angel
    // counts as the current music.
    EXPECT_EQ(manager->GetCurrentMusic(), "Angel");
    EXPECT_EQ(manager->GetRequestedMusic(), "Angel");
    manager->PlayBackground("Angel");
    Frames(64);
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
}

TEST_F(MusicTest, TheSilenceCounterDucksToNothingAndTheMusicComesBack)
{
    StartMusic("Menu");
    for (int i = 0; i < 13; ++i) {
        // Update lowers the counter, so it is set again before each frame to hold the ducking. One
        // frame takes off 0.0625: after 12 frames 0.05 is left, and the 13th stops at 0.
        manager->silence_frames = 10;
        Frame();
        EXPECT_FLOAT_EQ(Volume(), std::max(0.8f - 0.0625f * (i + 1), 0.0f)) << i;
    }
    // The window closes: the counter, lowered to 9 in the last refreshed
    // frame, runs out nine frames later.
    Frames(8);
    EXPECT_EQ(Volume(), 0.0f);
    Frame();
    EXPECT_EQ(manager->silence_frames, 0);
    EXPECT_GT(Volume(), 0.0f);
    Frames(12);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, TheLowMusicCounterDucksToPointFour)
{
    StartMusic("Menu");
    for (int i = 0; i < 20; ++i) {
        manager->low_music_frames = 3;
        Frame();
    }
    // Getting here from 0.8 takes 7 frames, so the 20 above also show that 0.4 is the floor. The
    // counter stands at 2 now: one more frame keeps the level, the next brings the counter to 0
    // and the rise begins.
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    Frame();
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    Frame();
    EXPECT_GT(Volume(), 0.4f);
    Frames(6);
    EXPECT_EQ(Volume(), 0.8f);
}

// Fade and ducking end at the music volume's share instead of compounding it.
TEST_F(MusicTest, EveryMusicLevelIsAShareOfTheMusicVolume)
{
    manager->SetMusicVolume(0.5f);
    StartMusic("Menu");
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    Frames(10);
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    for (int i = 0; i < 20; ++i) {
        manager->low_music_frames = 3;
        Frame();
    }
    // The ducked level is half of 0.8 * 0.5, not a fixed 0.4, which would leave the music unducked
    // at this setting.
    EXPECT_FLOAT_EQ(Volume(), 0.2f);
    Frames(20);
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    manager->SetMusicVolume(1.0f);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, MusicOffKeepsEveryStreamSilentButPlaying)
{
    manager->SetMusicVolume(0.0f);
    manager->PlayBackground("Boss");
    for (int i = 0; i < 64; ++i) {
        Frame();
        // -1 until the midpoint, 0 once the stream runs. Boss must start even when muted, or
        // turning the music up later would find nothing to play.
        EXPECT_TRUE(Volume() == -1.0f || Volume() == 0.0f) << i;
    }
    ASSERT_NE(manager->GetMusicStream(), nullptr);
    EXPECT_TRUE(manager->GetMusicStream()->isPlaying());
    manager->silence_frames = 10;
    Frames(20);
    EXPECT_EQ(Volume(), 0.0f);
    manager->SetMusicVolume(1.0f);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, MusicDuckedToNothingComesBackWithSoundOff)
{
    manager->SetSoundVolume(0.0f);
    StartMusic("Menu");
    for (int i = 0; i < 15; ++i) {
        manager->silence_frames = 10;
        Frame();
    }
    EXPECT_EQ(Volume(), 0.0f);
    Frames(30);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, StoppingKeepsOrClearsTheMusicState)
{
    StartMusic("Menu");
    manager->low_music_frames = 3;
    manager->StopAll();
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    EXPECT_EQ(manager->GetCurrentMusic(), "Menu");
    // StopAll drops the stream but keeps the name and the counter; StopBackground below forgets
    // both names and leaves its counter alone.
    EXPECT_EQ(manager->low_music_frames, 3);

    StartMusic("Forest");
    manager->silence_frames = 5;
    manager->StopBackground();
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    EXPECT_EQ(manager->GetCurrentMusic(), "");
    EXPECT_EQ(manager->GetRequestedMusic(), "");
    EXPECT_EQ(manager->GetFade(), 0.0f);
    EXPECT_EQ(manager->silence_frames, 5);

    StartMusic("Boss");
    manager->StopBackFast();
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    EXPECT_EQ(manager->GetRequestedMusic(), "");
    EXPECT_EQ(manager->silence_frames, 0);
    EXPECT_EQ(manager->low_music_frames, 0);
}

TEST_F(MusicTest, NothingChangesWhilePaused)
{
    manager->PlayBackground("Menu");
    Frames(20);
    manager->PauseAll();
    Frames(40);
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    // The 40 paused frames leave the fade at 44/64; 12 frames after the resume bring it to 32/64,
    // where the stream starts.
    EXPECT_FLOAT_EQ(manager->GetFade(), 1.0f - 20 * 0.5f * kDt);
    manager->ResumeAll();
    Frames(12);
    EXPECT_NE(manager->GetMusicStream(), nullptr);
}

TEST_F(MusicTest, AMissingStreamIsSilenceAndABrokenOneIsFatal)
{
    std::remove(Asset("Menu.ogg.mp3").c_str());
    manager->PlayBackground("Menu");
    Frames(64);
    EXPECT_EQ(manager->GetMusicStream(), nullptr);
    EXPECT_EQ(manager->GetCurrentMusic(), "Menu");

    // The threadsafe style runs the test again in a new process up to the EXPECT_EXIT, so the exit
    // ends that child and not the test run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AddAsset("Forest.ogg.mp3", SoundFiles::ToneWav(1.0));
    manager->PlayBackground("Forest");
    EXPECT_EXIT(Frames(64), ExitedNonZero, "Forest.ogg.mp3: not an Ogg Vorbis stream");
}

TEST_F(MusicTest, TheMenuMusicIsHeardInTheMix)
{
    manager->PlayBackground("Menu");
    for (int i = 0; i < 32 * 6; ++i) {
        Frame();
        // Update comes before Advance, so a stream started in frame 32 is first heard after 31/32
        // s of mix.
        Advance(kDt);
    }
    CkShutdown();
    const std::vector<int16_t> mix = SoundFiles::MixSamples(MixPath());
    const size_t second = 2 * 44100;
    ASSERT_EQ(mix.size(), 6 * second);
    // The stream starts in the 32nd frame.
    EXPECT_EQ(SoundFiles::Rms(mix, 0, second * 31 / 32), 0.0);
    EXPECT_GT(SoundFiles::Rms(mix, 3 * second, 6 * second), 0.05);
}

} // namespace
