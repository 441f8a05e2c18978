/*
 * Checks the manager's one-shot sounds: which calls start one, at what volume, and when it is
 * released. An id must be in the manager's table and in the bank; a sound that starts joins the
 * active ones, thirteen at most. Ended sounds leave them at the next Update, or when a new sound
 * or a count is asked for. While paused they move to a deferred list instead, which the first
 * Update after ResumeAll empties. A Camera, where a test makes one, scales volumes by distance.
 */
#include "audio/SoundManager.h"

#include <memory>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "platform/ck/CkSound.h"
#include "support/ExitStatus.h"
#include "support/SoundKit.h"
#include "world/Camera.h"

namespace {

// Long tones, so that nothing ends while a test counts what plays.
const char* const kBankIds[] = {"Heart", "Pop1", "ButtonClick", "Star", "Apple", "M_LetsGo"};


class SoundManagerTest : public SoundKit {
protected:
    void SetUp() override
    {
        SoundKit::SetUp();
        std::vector<std::pair<std::string, Bytes>> entries;
        for (const char* id : kBankIds)
            entries.emplace_back(id, SoundFiles::ToneWav(3.0));
        AddAsset("outfile.ckb", SoundFiles::Bank(entries));
        manager.reset(new SoundManager("/sounds.xml"));
    }

    void TearDown() override
    {
        camera.reset();
        manager.reset();
        SoundKit::TearDown();
    }

    // A camera whose view is centred on the origin of a large level.
    void CameraAtOrigin()
    {
        camera.reset(new Camera(Box2(Vector2(10000.0f, 10000.0f), Vector2(-10000.0f, -10000.0f))));
        camera->SetCameraPos(Vector2(0.0f, 0.0f));
    }

    std::unique_ptr<SoundManager> manager;
    std::unique_ptr<Camera> camera;
};

TEST_F(SoundManagerTest, ThereIsOneManagerAtATime)
{
    EXPECT_EQ(SoundManager::Instance(), manager.get());
    EXPECT_EQ(manager->GetClassName(), "SoundManager");
    manager.reset();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, TheVolumeFallsWithTheDistanceFromTheCamera)
{
    // Without a camera there is no distance to measure, so the volume stays whole even at 5000.
    EXPECT_EQ(manager->GetVolumeByPos(Vector2(5000.0f, 0.0f)), 1.0f);
    CameraAtOrigin();
    ASSERT_EQ(camera->GetBox().GetCentre(), Vector2(0.0f, 0.0f));
    const struct {
        float distance;
        float factor;
    } cases[] = {{0, 1.0f}, {399, 1.0f}, {400, 1.0f}, {600, 0.5f}, {700, 0.25f}, {800, 0.01f}, {5000, 0.01f}};
    // Full up to 400, then falling in a line: 600 gives 1 - 200 / 400 = 0.5 and 700 gives 0.25.
    // From 800 on the factor stays at 0.01 rather than 0, so a sound with a high volume can still
    // carry.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(manager->GetVolumeByPos(Vector2(c.distance, 0.0f)), c.factor) << c.distance;
        EXPECT_FLOAT_EQ(manager->GetVolumeByPos(Vector2(0.0f, -c.distance)), c.factor) << c.distance;
    }
}

TEST_F(SoundManagerTest, PositionalSoundsPlayAtTheirScaledVolume)
{
    CameraAtOrigin();
    const struct {
        float distance;
        float volume;
        float played;  // 0: nothing starts
    } cases[] = {{100, 0.7f, 0.7f}, {600, 1.0f, 0.5f}, {600, 0.03f, 0.0f}, {800, 1.0f, 0.0f}, {900, 2.0f, 0.02f}};
    // The product decides whether a sound starts: 0.5 * 0.03 = 0.015 and 0.01 * 1.0 are too faint,
    // 0.01 * 2.0 = 0.02 is not.
    for (const auto& c : cases) {
        CkSound* sound = manager->PlayID("Heart", Vector2(c.distance, 0.0f), c.volume);
        ASSERT_EQ(sound != nullptr, c.played > 0.0f) << c.distance << " " << c.volume;
        if (sound) {
            EXPECT_FLOAT_EQ(sound->getVolume(), c.played);
            EXPECT_TRUE(sound->isPlaying());
        }
    }
    EXPECT_EQ(manager->PlayID("Nope", Vector2(), 1.0f), nullptr);
    CkSound* centre = manager->PlayIDSurExt("Pop1", 0.6f, 0.0f);
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(centre->getVolume(), 0.6f);
    // Starting a sound moves its table entry on to the next voice; entry 9 is the one Pop1 used.
    EXPECT_EQ(manager->GetSamples()[9].next_voice, 1);
}

TEST_F(SoundManagerTest, AtMostThirteenOneShotsPlayAtOnce)
{
    std::vector<CkSound*> sounds;
    for (int i = 0; i < 13; ++i) {
        // Thirteen calls over six ids: Heart alone runs three times, so the limit counts sounds,
        // not ids.
        sounds.push_back(manager->playCk(kBankIds[i % 6], 1.0f, 1.0f));
        ASSERT_NE(sounds.back(), nullptr) << i;
    }
    EXPECT_EQ(manager->GetActiveCount(), 13u);
    EXPECT_EQ(manager->playCk("Heart", 1.0f, 1.0f), nullptr);
    EXPECT_EQ(manager->PlayIDSur("Star", 0.0f, false), nullptr);
    // One of them ends: it is released and a new one starts in its place.
    sounds[4]->stop();
    EXPECT_NE(manager->playCk("Heart", 1.0f, 1.0f), nullptr);
    EXPECT_EQ(manager->GetActiveCount(), 13u);
}

TEST_F(SoundManagerTest, FinishedSoundsAreReleasedByTheNextUpdate)
{
    manager->playCk("Heart", 0.5f, 1.0f);
    // At speed 2 the 3 s tone lasts 1.5 s and is gone at 1.6, while Heart at speed 1 runs to 3.0
    // and is gone at 3.1.
    manager->playCk("Pop1", 0.5f, 2.0f);
    EXPECT_EQ(manager->fcSounds(), 2);
    Advance(1.6);
    manager->Update();
    EXPECT_EQ(manager->GetActiveCount(), 1u);
    Advance(1.5);
    manager->Update();
    EXPECT_EQ(manager->GetActiveCount(), 0u);
}

TEST_F(SoundManagerTest, PlayCkSetsVolumeAndSpeed)
{
    CkSound* sound = manager->playCk("Star", 0.25f, 1.5f);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getVolume(), 0.25f);
    EXPECT_EQ(sound->getSpeed(), 1.5f);
    EXPECT_TRUE(sound->isPlaying());
    // An id of the table that the bank lacks starts nothing.
    EXPECT_EQ(manager->playCk("Water", 1.0f, 1.0f), nullptr);
    EXPECT_EQ(manager->GetActiveCount(), 1u);
}

TEST_F(SoundManagerTest, InterfaceSoundsKeepTheLastSevenFilesNewestFirst)
{
    const char* ids[] = {"Star", "Pop2", "ButtonClick1", "Apple", "WindowFly", "HeroJump1", "Heart", "Pesch"};
    for (const char* id : ids)
        manager->PlayIDSur(id, 0.0f, false);
    // Eight ids went in, so Star's file, the oldest, has dropped out. The list holds file names,
    // not ids: HeroJump1 appears as hero_jump0.ogg.mp3. Ids that the bank lacks, such as
    // WindowFly, are listed too.
    const std::deque<std::string> expected = {"Forest.ogg.mp3",   "Heart.ogg.mp3",     "hero_jump0.ogg.mp3",
                                              "WindowFly.ogg.mp3", "Apple.ogg.mp3",     "ButtonClick.ogg.mp3",
                                              "Pop11.ogg.mp3"};
    EXPECT_EQ(manager->GetRecentSounds(), expected);
    manager->PlayIDSur("Nope", 0.0f, false);
    EXPECT_EQ(manager->GetRecentSounds(), expected);
}

TEST_F(SoundManagerTest, SoundOffStartsNothing)
{
    CameraAtOrigin();
    manager->SetSoundVolume(0.0f);
    EXPECT_EQ(manager->GetSoundVolume(), 0.0f);
    EXPECT_EQ(manager->PlayID("Heart", Vector2(), 1.0f), nullptr);
    EXPECT_EQ(manager->PlayIDSur("Heart", 0.0f, false), nullptr);
    EXPECT_EQ(manager->PlayIDSurExt("Heart", 1.0f, 0.0f), nullptr);
    EXPECT_EQ(manager->playCk("Heart", 1.0f, 1.0f), nullptr);
    EXPECT_EQ(manager->PlaySimple("Heart.ogg.mp3", 1.0f), nullptr);
    EXPECT_TRUE(manager->GetRecentSounds().empty());
    // Entry 38 is Heart. Its voice has not moved on, so muted calls leave the table untouched as
    // well as the recent files.
    EXPECT_EQ(manager->GetSamples()[38].next_voice, 0);
    manager->SetSoundVolume(1.0f);
    CkSound* sound = manager->PlayID("Heart", Vector2(), 0.5f);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getVolume(), 0.5f);
}

TEST_F(SoundManagerTest, SimpleSoundsAreFoundByFile)
{
    // PlaySimple takes the file name from the table, not the id that the other calls take.
    CkSound* sound = manager->PlaySimple("ButtonClick.ogg.mp3", 0.3f);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getVolume(), 0.3f);
    EXPECT_EQ(manager->PlaySimple("Nope.ogg.mp3", 1.0f), nullptr);
}

TEST_F(SoundManagerTest, MadeSoundsAreNeitherStartedNorKept)
{
    CkSound* sound = manager->makeSound("M_LetsGo");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(manager->GetActiveCount(), 0u);
    // The caller owns a made sound: it is not among the active ones, so no Update would release
    // it.
    sound->destroy();
    EXPECT_EQ(manager->makeSound("Nope"), nullptr);
    EXPECT_EQ(manager->makeSound("Water"), nullptr);
}

TEST_F(SoundManagerTest, ReleasesWaitWhilePaused)
{
    CkSound* sound = manager->playCk("Heart", 1.0f, 1.0f);
    manager->playCk("Pop1", 1.0f, 1.0f);
    manager->PauseAll();
    EXPECT_TRUE(manager->IsPaused());
    sound->stop();
    // fcSounds sorts out ended sounds as it counts. Paused, the stopped Heart goes to the deferred
    // list instead of being released; StopAll then sends Pop1 the same way, which makes two.
    EXPECT_EQ(manager->fcSounds(), 1);
    EXPECT_EQ(manager->GetDeferredCount(), 1u);
    manager->StopAll();
    EXPECT_EQ(manager->GetActiveCount(), 0u);
    EXPECT_EQ(manager->GetDeferredCount(), 2u);
    // Paused updates do nothing at all.
    Advance(5.0);
    manager->Update();
    EXPECT_EQ(manager->GetDeferredCount(), 2u);
    manager->ResumeAll();
    EXPECT_FALSE(manager->IsPaused());
    // ResumeAll only lifts the pause; the release itself is left to the next Update.
    EXPECT_EQ(manager->GetDeferredCount(), 2u);
    manager->Update();
    EXPECT_EQ(manager->GetDeferredCount(), 0u);
}

TEST_F(SoundManagerTest, SoundsHoldWhileTheKitIsPaused)
{
    CkSound* sound = manager->playCk("Heart", 1.0f, 1.0f);
    manager->PauseAll();
    // Paused time does not use up the tone: after 10 s paused and 2 s running, 1 s of its 3 s is
    // left, which the last 1.5 s cover.
    Advance(10.0);
    EXPECT_TRUE(sound->isPlaying());
    manager->ResumeAll();
    Advance(2.0);
    manager->Update();
    EXPECT_EQ(manager->GetActiveCount(), 1u);
    Advance(1.5);
    manager->Update();
    EXPECT_EQ(manager->GetActiveCount(), 0u);
}

TEST_F(SoundManagerTest, ABrokenBankIsFatalAndNamesTheFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Bytes bank = SoundFiles::Bank({{"Heart", SoundFiles::ToneWav(0.1)}});
    // One byte short, the entry's data reaches past the end of the file, and the constructor ends
    // the program.
    bank.resize(bank.size() - 1);
    AddAsset("outfile.ckb", bank);
    manager.reset();
    EXPECT_EXIT(SoundManager("/sounds.xml"), ExitedNonZero,
                "outfile.ckb: the data of \"Heart\" lies outside the file");
}

TEST_F(SoundManagerTest, WithoutABankTheGameIsSilent)
{
    manager.reset();
    std::remove(Asset("outfile.ckb").c_str());
    manager.reset(new SoundManager(""));
    EXPECT_EQ(manager->playCk("Heart", 1.0f, 1.0f), nullptr);
    EXPECT_EQ(manager->makeSound("Heart"), nullptr);
    // The id table does not come from the bank, so ids still resolve when no sound can be made.
    EXPECT_EQ(manager->GetSoundNumID("Heart"), 38);
}

} // namespace
