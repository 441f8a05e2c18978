/*
 * Checks the sound slots of game objects. A SoundEffect is made for one id and holds at most one
 * CkSound; the play calls start it, and a stop, a very low volume, a timer or the slot's end
 * releases it. The state is 0 with no sound, 1 after a plain play and 2 for a loop. The slots
 * share a static pool of twelve sounds, so the fixture has to give them back between tests.
 * Volumes by position depend on the SoundManager and the Camera, which it sets up first.
 */
#include "audio/SoundEffect.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "audio/SoundManager.h"
#include "platform/ck/CkSound.h"
#include "support/SoundKit.h"
#include "world/Camera.h"

namespace {

class SoundEffectTest : public SoundKit {
protected:
    void SetUp() override
    {
        SoundKit::SetUp();
        // The bank goes in before the manager, which reads it on construction. Push is short so
        // that it can run out within a test.
        AddAsset("outfile.ckb", SoundFiles::Bank({{"BombLoop", SoundFiles::ToneWav(2.0)},
                                                  {"Push", SoundFiles::ToneWav(0.5)},
                                                  {"Roll", SoundFiles::ToneWav(2.0)}}));
        manager.reset(new SoundManager("/sounds.xml"));
        camera.reset(new Camera(Box2(Vector2(10000.0f, 10000.0f), Vector2(-10000.0f, -10000.0f))));
        camera->SetCameraPos(Vector2(0.0f, 0.0f));
    }

    void TearDown() override
    {
        // Slots release their sounds before the manager goes.
        slots.clear();
        // The pool is static and outlives the fixture; a sound left in it could count against the
        // limit of twelve in the next test.
        SoundEffect::Update();
        camera.reset();
        manager.reset();
        SoundKit::TearDown();
    }

    SoundEffect& Slot(const char* id)
    {
        // Each slot sits behind its own pointer, so references handed out stay valid while the
        // vector grows.
        slots.emplace_back(new SoundEffect(id));
        return *slots.back();
    }

    std::unique_ptr<SoundManager> manager;
    std::unique_ptr<Camera> camera;
    std::vector<std::unique_ptr<SoundEffect>> slots;
};

TEST_F(SoundEffectTest, PlayStartsOnceOrLoopsAndIgnoresPlaysWhilePlaying)
{
    SoundEffect& slot = Slot("BombLoop");
    EXPECT_EQ(slot.GetState(), 0);
    EXPECT_FALSE(slot.isPlay());
    slot.Play(1.0f, true);
    ASSERT_NE(slot.GetSound(), nullptr);
    EXPECT_EQ(slot.GetState(), 2);
    EXPECT_TRUE(slot.isPlay());
    EXPECT_EQ(slot.GetSound()->getLoopCount(), -1);
    CkSound* sound = slot.GetSound();
    // A Play on a running sound is dropped whole: neither the volume of 0.3 nor the end of looping
    // gets through.
    slot.Play(0.3f, false);
    EXPECT_EQ(slot.GetSound(), sound);
    EXPECT_EQ(slot.GetState(), 2);
    EXPECT_EQ(sound->getVolume(), 1.0f);
    Advance(5.0);
    EXPECT_TRUE(slot.isPlay());

    SoundEffect& once = Slot("Push");
    once.Play(0.5f, false);
    EXPECT_EQ(once.GetState(), 1);
    EXPECT_EQ(once.GetSound()->getVolume(), 0.5f);
    EXPECT_EQ(once.GetSound()->getLoopCount(), 1);
}

TEST_F(SoundEffectTest, AFinishedSoundIsPlayedAgain)
{
    SoundEffect& slot = Slot("Push");
    slot.Play(1.0f, false);
    CkSound* sound = slot.GetSound();
    // Loop count 1: the sound plays twice.
    Advance(0.9);
    // Push lasts 0.5 s, so two plays end at 1.0 s: still running at 0.9, over at 1.1.
    EXPECT_TRUE(slot.isPlay());
    Advance(0.2);
    EXPECT_FALSE(slot.isPlay());
    EXPECT_EQ(slot.GetState(), 1);
    slot.Play(0.7f, true);
    EXPECT_EQ(slot.GetSound(), sound);
    EXPECT_TRUE(slot.isPlay());
    EXPECT_EQ(slot.GetState(), 2);
    EXPECT_EQ(sound->getVolume(), 0.7f);
}

TEST_F(SoundEffectTest, AVeryLowVolumeReleasesTheSound)
{
    SoundEffect& slot = Slot("Roll");
    slot.Play(1.0f, true);
    ASSERT_EQ(SoundEffect::GetSoundCount(), 1u);
    // A volume this low is acted on even while the sound runs: it releases the sound and frees its
    // place in the pool.
    slot.Play(0.005f, false);
    EXPECT_EQ(slot.GetSound(), nullptr);
    EXPECT_EQ(slot.GetState(), 0);
    EXPECT_EQ(SoundEffect::GetSoundCount(), 0u);
    slot.Play(0.005f, false);
    EXPECT_EQ(slot.GetSound(), nullptr);
}

TEST_F(SoundEffectTest, MovingAwayLowersAndAtLastReleases)
{
    SoundEffect& slot = Slot("Roll");
    slot.PlayPos(Vector2(600.0f, 0.0f), 1.0f, true);
    ASSERT_NE(slot.GetSound(), nullptr);
    EXPECT_FLOAT_EQ(slot.GetSound()->getVolume(), 0.5f);
    const struct {
        float distance;
        float volume;
        float set;  // -1: released
    } cases[] = {{100, 0.8f, 0.8f}, {700, 1.0f, 0.25f}, {900, 2.0f, 0.02f}, {900, 1.0f, -1.0f}};
    // The factor falls from 1 at 400 towards 0 at 800, with a floor of 0.01: 700 gives 1 - 300 /
    // 400 = 0.25. At 900 the floor times 2.0 is 0.02, still kept, while times 1.0 it is 0.01 and
    // releases. That row comes last because the rows share one sound.
    for (const auto& c : cases) {
        slot.MoveTo(Vector2(0.0f, c.distance), c.volume);
        if (c.set < 0.0f) {
            EXPECT_EQ(slot.GetSound(), nullptr) << c.distance;
        } else {
            ASSERT_NE(slot.GetSound(), nullptr) << c.distance;
            EXPECT_FLOAT_EQ(slot.GetSound()->getVolume(), c.set) << c.distance;
        }
    }
}

TEST_F(SoundEffectTest, SoundOffKeepsObjectSoundsSilent)
{
    manager->SetSoundVolume(0.0f);
    SoundEffect& slot = Slot("Roll");
    slot.Play(1.0f, true);
    ASSERT_NE(slot.GetSound(), nullptr);
    // With the sound off a slot still runs its sound at volume 0, whereas the manager's one-shots
    // do not start at all.
    EXPECT_TRUE(slot.isPlay());
    EXPECT_EQ(slot.GetSound()->getVolume(), 0.0f);
    slot.MoveTo(Vector2(100.0f, 0.0f), 1.0f);
    EXPECT_EQ(slot.GetSound()->getVolume(), 0.0f);
    // The release goes by the volume asked for, not by the muted result, or a muted loop would be
    // lost here.
    slot.SetVolume(0.9f);
    ASSERT_NE(slot.GetSound(), nullptr);
    EXPECT_EQ(slot.GetSound()->getVolume(), 0.0f);
    manager->SetSoundVolume(1.0f);
    slot.SetVolume(0.9f);
    EXPECT_EQ(slot.GetSound()->getVolume(), 0.9f);
    slot.SetVolume(0.001f);
    EXPECT_EQ(slot.GetSound(), nullptr);
}

TEST_F(SoundEffectTest, MoveLoopsActAtMostEveryTenthOfASecond)
{
    SoundEffect& slot = Slot("Roll");
    GameEngine::SetDeltaTime(0.5f);
    slot.PlayMoveLoop(Vector2(), 1.0f, 1.5f);
    ASSERT_NE(slot.GetSound(), nullptr);
    EXPECT_EQ(slot.GetState(), 2);
    EXPECT_EQ(slot.GetSound()->getSpeed(), 1.5f);
    // Brings the volume to 0.5 as a mark: the later PlayMoveLoop asks for full volume at the
    // centre, yet 0.5 stays.
    slot.MoveTo(Vector2(600.0f, 0.0f), 1.0f);
    for (int i = 0; i < 2; ++i) {
        // Two steps of 0.04 s make 0.08, still under the tenth; the third makes 0.12 and lets the
        // new speed through.
        GameEngine::SetDeltaTime(0.04f);
        slot.PlayMoveLoop(Vector2(), 1.0f, 2.0f);
        EXPECT_EQ(slot.GetSound()->getSpeed(), 1.5f) << i;
    }
    // Once the tenth of a second has passed only the speed changes.
    GameEngine::SetDeltaTime(0.04f);
    slot.PlayMoveLoop(Vector2(), 1.0f, 2.0f);
    EXPECT_EQ(slot.GetSound()->getSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(slot.GetSound()->getVolume(), 0.5f);
    // A released loop starts again at the next call.
    slot.Stop();
    EXPECT_EQ(slot.GetSound(), nullptr);
    GameEngine::SetDeltaTime(0.04f);
    slot.PlayMoveLoop(Vector2(), 1.0f, 1.0f);
    ASSERT_NE(slot.GetSound(), nullptr);
    EXPECT_TRUE(slot.isPlay());
}

TEST_F(SoundEffectTest, TheStopTimerReleasesTheSound)
{
    SoundEffect& slot = Slot("Roll");
    // The timer runs on the engine's delta time in OnPostUpdate, with no Advance needed: 3 * 0.04
    // = 0.12 passes the 0.1 and cuts the loop.
    slot.PlayTime(1.0f, true, 0.1f);
    for (int i = 0; i < 2; ++i) {
        GameEngine::SetDeltaTime(0.04f);
        slot.OnPostUpdate();
        EXPECT_NE(slot.GetSound(), nullptr) << i;
    }
    GameEngine::SetDeltaTime(0.04f);
    slot.OnPostUpdate();
    EXPECT_EQ(slot.GetSound(), nullptr);
    EXPECT_EQ(slot.GetState(), 0);
    slot.OnPostUpdate();
    EXPECT_EQ(slot.GetSound(), nullptr);
}

TEST_F(SoundEffectTest, TwelveEffectSoundsAtMost)
{
    std::vector<SoundEffect*> playing;
    for (int i = 0; i < 12; ++i) {
        playing.push_back(&Slot("Roll"));
        playing.back()->Play(1.0f, true);
        ASSERT_NE(playing.back()->GetSound(), nullptr) << i;
    }
    EXPECT_FALSE(SoundEffect::canPlayCk());
    SoundEffect& thirteenth = Slot("Roll");
    thirteenth.Play(1.0f, true);
    // With the pool full the slot just stays empty, and it may try again once another slot stops.
    EXPECT_EQ(thirteenth.GetSound(), nullptr);
    EXPECT_EQ(thirteenth.GetState(), 0);
    playing[3]->Stop();
    EXPECT_TRUE(SoundEffect::canPlayCk());
    thirteenth.Play(1.0f, true);
    EXPECT_NE(thirteenth.GetSound(), nullptr);
    // The manager's one-shot sounds are counted apart.
    EXPECT_NE(manager->playCk("Push", 1.0f, 1.0f), nullptr);
}

TEST_F(SoundEffectTest, EndedSoundsStayUntilASlotAsksForOne)
{
    SoundEffect& slot = Slot("Push");
    slot.Play(1.0f, false);
    Advance(1.5);
    EXPECT_FALSE(slot.isPlay());
    EXPECT_EQ(SoundEffect::GetSoundCount(), 1u);
    EXPECT_NE(slot.GetSound(), nullptr);
    // canPlayCk does more than answer: it releases ended sounds first, which empties the slot that
    // held one. Until this call the ended sound still takes a place, so the count has to be
    // checked before it.
    EXPECT_TRUE(SoundEffect::canPlayCk());
    EXPECT_EQ(SoundEffect::GetSoundCount(), 0u);
    EXPECT_EQ(slot.GetSound(), nullptr);
    EXPECT_EQ(slot.GetState(), 0);
}

TEST_F(SoundEffectTest, AReleasedSoundLeavesEverySlotThatHeldIt)
{
    SoundEffect& a = Slot("Roll");
    a.Play(1.0f, true);
    CkSound* sound = a.GetSound();
    SoundEffect::stopCk(sound);
    EXPECT_EQ(a.GetSound(), nullptr);
    EXPECT_EQ(a.GetState(), 0);
    EXPECT_EQ(SoundEffect::GetSoundCount(), 0u);
    SoundEffect::stopCk(nullptr);
}

TEST_F(SoundEffectTest, ASlotReleasesItsSoundWhenItGoes)
{
    {
        SoundEffect slot("Roll");
        slot.Play(1.0f, true);
        EXPECT_EQ(SoundEffect::GetSoundCount(), 1u);
    }
    EXPECT_EQ(SoundEffect::GetSoundCount(), 0u);
}

TEST_F(SoundEffectTest, UnknownIdsAndMissingBankSoundsPlayNothing)
{
    SoundEffect& unknown = Slot("Nope");
    unknown.Play(1.0f, true);
    EXPECT_EQ(unknown.GetSound(), nullptr);
    // Water is in the id table but not in the bank. Either way the slot is left without a sound,
    // and the calls below must do nothing on it.
    SoundEffect& notInBank = Slot("Water");
    notInBank.Play(1.0f, true);
    EXPECT_EQ(notInBank.GetSound(), nullptr);
    EXPECT_FALSE(notInBank.isPlay());
    notInBank.SetPinch(2.0f);
    notInBank.MoveTo(Vector2(), 1.0f);
    notInBank.Stop();
    EXPECT_EQ(SoundEffect::playCk("Nope"), nullptr);
    EXPECT_EQ(SoundEffect::GetSoundCount(), 0u);
}

} // namespace
