#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"
#include "app/events/Current.h"
#include "audio/ManagedSample.h"

class CkBank;
class CkSound;

// The one way the game plays sound: one-shot sounds by id from the bank,
// with a volume that falls with the distance from the camera, and the music
// stream with its cross-fade and ducking. Made once at start-up; lives
// until the program ends.
class SoundManager : public BaseManager {
public:
    static constexpr const char* kBankName = "outfile.ckb";

    // The path is not read.
    explicit SoundManager(const std::string& path);
    ~SoundManager() override;

    static SoundManager* Instance() { return Current<SoundManager>::Get(); }
    std::string GetClassName() const override;

    // One-shot sounds; each answers the sound it started, or null.
    CkSound* PlayID(const std::string& id, const Vector2& pos, float volume);
    CkSound* Play(int index, const Vector2& pos, float volume, bool);
    CkSound* PlayExt(int index, const Vector2& pos, float volume, float, bool);
    // An interface sound, without position; remembered in the recent list.
    CkSound* PlayIDSur(const std::string& id, float, bool);
    // Played at the camera's centre, so at the full given volume.
    CkSound* PlayIDSurExt(const std::string& id, float volume, float);
    CkSound* PlaySimple(const std::string& file, float volume);
    // The one place where a one-shot sound is made.
    CkSound* playCk(const std::string& id, float volume, float speed);
    void SetNextSoundVolume(const std::string& id, float volume);

    // Index of the first sample with that id (exact case), or -1.
    int GetSoundNumID(const std::string& id) const;
    // Empty when there is no such id.
    std::string GetSoundFileName(const std::string& id) const;
    // "?????" when no sample has that file.
    std::string GetSoundId(const std::string& file) const;
    // 1 within 400 units of the camera's centre, falling to 0 at 800,
    // never below 0.01; 1 without a camera.
    float GetVolumeByPos(const Vector2& pos) const;
    // A new, stopped bank sound for the id; null for an unknown id.
    CkSound* makeSound(std::string id);

    void PauseAll();
    void ResumeAll();
    void StopAll();
    // Sound and music switches: 1.0 on, 0.0 off.
    void SetSoundVolume(float volume);
    float GetSoundVolume() const { return effects_volume; }
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return music_volume; }

    // Music: the switch fades over the following updates.
    void PlayBackground(const std::string& id);
    void StopBackground();
    void StopBackFast();

    // Once per frame: the kit's update, releases, the music.
    void Update();
    // Releases the one-shot sounds that ended; answers how many are left.
    int fcSounds();
    // Releases the sound, or keeps it for the first update after a resume.
    void SafeDestroy(CkSound* sound);

    const std::deque<ManagedSample>& GetSamples() const { return samples; }
    const std::deque<std::string>& GetRecentSounds() const { return recent_sounds; }
    size_t GetActiveCount() const { return active_sounds.size(); }
    // The one-shot sounds still held, oldest first, with their ids.
    const std::deque<std::pair<std::string, CkSound*>>& GetActiveSounds() const { return active_sounds; }
    size_t GetDeferredCount() const { return deferred.size(); }
    CkSound* GetMusicStream() const { return music_stream; }
    const std::string& GetCurrentMusic() const { return current_music; }
    const std::string& GetRequestedMusic() const { return requested_music; }
    float GetFade() const { return fade; }
    bool IsPaused() const { return paused; }

    // Ducking: windows and the head-up display refresh these every frame
    // they need the music lowered to 0.4 or silenced.
    int32_t low_music_frames = 0;
    int32_t silence_frames = 0;

private:
    static constexpr size_t kRecentSounds = 7;
    static constexpr size_t kMaxActiveSounds = 12;  // at most this many before a new one

    void OpenBank();
    void CopySoundTable();
    void UpdateMusic(float dt);
    void DuckMusic(float dt);
    void RecoverMusic(float dt);
    void CrossFade(float dt);
    void SwitchMusic();
    void DropMusicStream();

    std::deque<ManagedSample> samples;
    float effects_volume = 1.0f;
    float music_volume = 1.0f;
    std::string current_music;
    std::string requested_music;
    float fade = 0.0f;
    std::deque<std::string> recent_sounds;
    std::deque<std::pair<std::string, CkSound*>> active_sounds;
    CkBank* bank = nullptr;
    CkSound* music_stream = nullptr;
    bool paused = false;
    std::vector<CkSound*> deferred;
};
