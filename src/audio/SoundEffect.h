#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"

class CkSound;

// A named sound slot of an object that makes a lasting or repeated noise:
// at most one sound at a time, started once or looping, following its
// owner's position with the volume. All such sounds share a cap of 12.
class SoundEffect {
public:
    static constexpr size_t kMaxSounds = 12;

    explicit SoundEffect(const std::string& id);
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    void Play(float volume, bool loop);
    void PlayPos(const Vector2& pos, float volume, bool loop);
    // Acts at most every 0.1 s of game time: restarts a released loop, or
    // gives a playing one the new speed.
    void PlayMoveLoop(const Vector2& pos, float volume, float speed);
    void PlayTime(float volume, bool loop, float seconds);
    // Runs the stop timer; call once per frame.
    void OnPostUpdate();
    void MoveTo(const Vector2& pos, float volume);
    void SetVolume(float volume);
    void SetPinch(float speed);
    void Stop();
    bool isPlay() const;

    // A new, stopped sound counted against the cap; null at the cap or for
    // an unknown id.
    static CkSound* playCk(const std::string& id);
    static bool canPlayCk();
    // Releases the counted sounds that are no longer playing.
    static void Update();
    // Stops and releases the sound and detaches it from every slot.
    static void stopCk(CkSound* sound);

    // The slot's state: 0 stopped, 1 started once, 2 looping.
    int32_t GetState() const { return state; }
    CkSound* GetSound() const { return current; }
    static size_t GetSoundCount();

private:
    struct BySerial {
        bool operator()(const SoundEffect* a, const SoundEffect* b) const { return a->serial < b->serial; }
    };

    static void CreateSets();
    static float PositionFactor(const Vector2& pos);
    static float EffectsVolume();
    void Detach();

    std::string name;
    int32_t state = 0;
    DelegateProvider provider;
    CDelegate0<void> event;
    float last_start = 0.0f;
    float volume = 0.0f;
    float stop_timer = -1.0f;
    CkSound* current = nullptr;
    uint64_t serial;  // orders the live set by creation, so runs repeat

    static uint64_t next_serial;
    // Made by the first slot and never freed.
    static std::set<SoundEffect*, BySerial>* live_effects;
    static std::vector<CkSound*>* effect_sounds;  // in the order they were made
};
