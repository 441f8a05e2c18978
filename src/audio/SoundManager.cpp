/*
 * Owns the sound bank, the sample table, the running one-shot sounds and the single music stream.
 * One-shot calls look up a sample, derive a volume and end in playCk, which puts the sound in
 * active_sounds until fcSounds finds it finished. Music requests only record names and set fade;
 * Update, called each frame, then moves the volume and swaps the stream. All releases outside the
 * destructor go through SafeDestroy, which queues them while the audio is paused.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "audio/Sound.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkBank.h"
#include "platform/ck/CkSound.h"
#include "text/XMLPlug.h"

namespace {

// Music never plays louder than this times the music volume.
constexpr float kMusicLevel = 0.8f;
constexpr float kLowMusicLevel = 0.4f;
constexpr float kNewStreamLevel = 0.1f;
// Ducking and recovery move the music by this much per second.
constexpr float kMusicRate = 2.0f;
// The cross-fade runs from 1 to 0 in two seconds, switching at 0.5.
constexpr float kFadeRate = 0.5f;
// One-shot sounds quieter than this are not started.
constexpr float kAudibleVolume = 0.02f;

// Moves v toward target by at most step.
float Approach(float v, float target, float step)
{
    // Clamping at the target prevents overshoot: 0.5 toward 0.4 with step 0.2 gives 0.4, not 0.3.
    if (v > target)
        return std::max(v - step, target);
    if (v < target)
        return std::min(v + step, target);
    return v;
}

} // namespace

SoundManager::SoundManager(const std::string&)
{
    Current<SoundManager>::Set(this);
    AddToLog("Sound Init Start");
    InitSound();
    OpenBank();
    CopySoundTable();
    AddToLog("Sound Init End");
    fade = 0.0f;
}

// Our own sounds go too, so that a new manager starts from silence.
SoundManager::~SoundManager()
{
    // With the flag down, DropMusicStream destroys the stream at once instead of adding it to the
    // deferred list, which is emptied only here. The bank goes last, after the sounds made from
    // it.
    paused = false;
    for (CkSound* sound : deferred)
        sound->destroy();
    deferred.clear();
    for (auto& entry : active_sounds)
        entry.second->destroy();
    active_sounds.clear();
    DropMusicStream();
    if (bank)
        bank->destroy();
    Current<SoundManager>::Clear(this);
    DestroySound();
}

// A missing bank leaves the game silent; a broken one is fatal.
void SoundManager::OpenBank()
{
    CkError error;
    bank = CkBank::newBank(kBankName, kCkPathType_Asset, 0, 0, &error);
    if (bank)
        return;
    if (error.kind == CkError::kBroken)
        AppError("Broken sound bank %s", error.message.c_str());
    AddToLog("No sound bank: %s: the game plays no sounds\n", error.message.c_str());
}

// Voice counts of 0 and 1 both mean one voice.
void SoundManager::CopySoundTable()
{
    for (const SoundXMlD& entry : XMLPlug::Instance()->sounds) {
        const int32_t voices = entry.voices == 0 || entry.voices == 1 ? 1 : entry.voices;
        samples.emplace_back(entry.file.c_str(), entry.id.c_str(), voices);
    }
}

std::string SoundManager::GetClassName() const
{
    return "SoundManager";
}

CkSound* SoundManager::PlayID(const std::string& id, const Vector2& pos, float volume)
{
    const int index = GetSoundNumID(id);
    return index < 0 ? nullptr : Play(index, pos, volume, false);
}

// Plays at a volume reduced by distance. The voice counter moves on even when the result is too
// quiet to start; the last argument is ignored.
CkSound* SoundManager::Play(int index, const Vector2& pos, float volume, bool)
{
    if (effects_volume == 0.0f || index < 0 || index >= static_cast<int>(samples.size()))
        return nullptr;
    ManagedSample& sample = samples[static_cast<size_t>(index)];
    sample.NextVoice();
    const float v = GetVolumeByPos(pos) * volume;
    if (v < kAudibleVolume)
        return nullptr;
    return playCk(sample.id, v, 1.0f);
}

CkSound* SoundManager::PlayExt(int index, const Vector2& pos, float volume, float, bool)
{
    return Play(index, pos, volume, false);
}

CkSound* SoundManager::PlayIDSur(const std::string& id, float, bool)
{
    const int index = GetSoundNumID(id);
    if (index < 0 || effects_volume == 0.0f)
        return nullptr;
    ManagedSample& sample = samples[static_cast<size_t>(index)];
    // Keeps the newest file names first, up to kRecentSounds. The name is noted before playing, so
    // a sound that then fails to start is listed as well.
    recent_sounds.push_front(sample.file);
    if (recent_sounds.size() > kRecentSounds)
        recent_sounds.pop_back();
    sample.NextVoice();
    return playCk(id, 1.0f, 1.0f);
}

CkSound* SoundManager::PlayIDSurExt(const std::string& id, float volume, float)
{
    const int index = GetSoundNumID(id);
    if (index < 0)
        return nullptr;
    Box2 view;
    // Playing at the centre of the view makes the distance 0 and so avoids any reduction; without
    // a view GetVolumeByPos returns 1 for every position.
    const Vector2 centre = GameEngine::GetViewBox(view) ? view.GetCentre() : Vector2();
    return PlayExt(index, centre, volume, 0.0f, false);
}

CkSound* SoundManager::PlaySimple(const std::string& file, float volume)
{
    return playCk(GetSoundId(file), volume, 1.0f);
}

// Starts a bank sound and keeps ownership: callers may adjust the returned sound but must not
// destroy it, and the pointer lasts only until a later fcSounds finds it ended. Null means effects
// are off, too many sounds are playing, the id is unknown or the bank gave none.
CkSound* SoundManager::playCk(const std::string& id, float volume, float speed)
{
    if (effects_volume == 0.0f)
        return nullptr;
    if (static_cast<size_t>(fcSounds()) > kMaxActiveSounds)
        return nullptr;
    if (GetSoundNumID(id) < 0)
        return nullptr;
    CkSound* sound = CkSound::newBankSound(bank, id.c_str());
    if (!sound)
        return nullptr;
    sound->setVolume(effects_volume * volume);
    sound->setSpeed(speed);
    sound->play();
    active_sounds.emplace_back(id, sound);
    return sound;
}

void SoundManager::SetNextSoundVolume(const std::string& id, float)
{
    GetSoundNumID(id);
}

int SoundManager::GetSoundNumID(const std::string& id) const
{
    // The first match wins when an id occurs twice in the table.
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::string_view(samples[i].id) == id)
            return static_cast<int>(i);
    return -1;
}

std::string SoundManager::GetSoundFileName(const std::string& id) const
{
    const int index = GetSoundNumID(id);
    return index < 0 ? std::string() : samples[static_cast<size_t>(index)].file;
}

std::string SoundManager::GetSoundId(const std::string& file) const
{
    for (const ManagedSample& sample : samples)
        if (std::string_view(sample.file) == file)
            return sample.id;
    return "?????";
}

float SoundManager::GetVolumeByPos(const Vector2& pos) const
{
    Box2 view;
    if (!GameEngine::GetViewBox(view))
        return 1.0f;
    const float d = (view.GetCentre() - pos).Length();
    // Full volume up to 400 units from the view centre, then a linear fall to nothing at 800: d =
    // 600 gives t = -0.5 and a factor of 0.5.
    const float t = (400.0f - d) / 400.0f;
    const float factor = t > 0.0f ? 1.0f : std::max(t + 1.0f, 0.0f);
    // The floor of 0.01 lies below kAudibleVolume, so a far one-shot at volume 1 is not started,
    // while a SoundEffect loop can go on at that level.
    return std::max(factor, 0.01f);
}

// The sound is neither started nor added to active_sounds, so the caller must release it, as
// SoundEffect does through SafeDestroy.
CkSound* SoundManager::makeSound(std::string id)
{
    if (GetSoundNumID(id) < 0)
        return nullptr;
    return CkSound::newBankSound(bank, id.c_str());
}

void SoundManager::PauseAll()
{
    // From here on releases are queued, and Update does nothing until ResumeAll clears the flag.
    paused = true;
    CkSuspend();
}

void SoundManager::ResumeAll()
{
    CkResume();
    paused = false;
}

void SoundManager::StopAll()
{
    for (auto& entry : active_sounds)
        if (entry.second->isPlaying())
            entry.second->stop();
    // Collects the sounds just stopped. The music names are kept, so once both are equal
    // SwitchMusic does not reopen the stream and asking for the same id again does nothing.
    fcSounds();
    DropMusicStream();
}

void SoundManager::SetSoundVolume(float volume)
{
    // Takes effect for sounds started later or given a new volume; those in active_sounds keep the
    // level they started with.
    effects_volume = volume;
}

void SoundManager::SetMusicVolume(float volume)
{
    music_volume = volume;
    if (music_stream)
        music_stream->setVolume(kMusicLevel * volume);
}

// Only requests the change; SwitchMusic makes it when fade has dropped from 1 to 0.5, one second
// later. Repeating the current request does not restart the music.
void SoundManager::PlayBackground(const std::string& id)
{
    if (id == requested_music)
        return;
    current_music = requested_music;
    requested_music = id;
    fade = 1.0f;
}

void SoundManager::StopBackground()
{
    // Both names become empty and therefore equal, so SwitchMusic has nothing to start, and the
    // next PlayBackground counts as a new request.
    current_music.clear();
    requested_music.clear();
    fade = 0.0f;
    DropMusicStream();
}

void SoundManager::StopBackFast()
{
    // Pending ducking is cancelled too, so it does not carry over to the next music.
    low_music_frames = 0;
    silence_frames = 0;
    DropMusicStream();
    current_music.clear();
    requested_music.clear();
    fade = 0.0f;
}

// Call once per frame. Sounds queued during a pause are destroyed in the first update after it,
// before the finished one-shots are collected.
void SoundManager::Update()
{
    if (paused)
        return;
    CkUpdate();
    for (CkSound* sound : deferred)
        sound->destroy();
    deferred.clear();
    fcSounds();
    UpdateMusic(GameEngine::GetDeltaTime());
}

// Releases the finished one-shots and returns how many are left, which playCk uses for its limit.
int SoundManager::fcSounds()
{
    for (auto it = active_sounds.begin(); it != active_sounds.end();) {
        if (it->second->isPlaying()) {
            ++it;
            continue;
        }
        SafeDestroy(it->second);
        it = active_sounds.erase(it);
    }
    return static_cast<int>(active_sounds.size());
}

void SoundManager::SafeDestroy(CkSound* sound)
{
    if (!sound)
        return;
    if (paused)
        deferred.push_back(sound);
    else
        sound->destroy();
}

void SoundManager::UpdateMusic(float dt)
{
    if (fade == 0.0f) {
        if (low_music_frames != 0 || silence_frames != 0)
            DuckMusic(dt);
        // Tested again rather than as an else, because DuckMusic may have just counted the last
        // frame down; recovery then begins in the same update.
        if (low_music_frames == 0 && silence_frames == 0)
            RecoverMusic(dt);
    } else {
        // A cross-fade takes over the volume entirely, and the ducking counters stand still until
        // it is over.
        CrossFade(dt);
    }
    SwitchMusic();
}

// Targets and steps are scaled by the music volume, so that the stream's
// volume, which already carries that factor, never compounds it.
void SoundManager::DuckMusic(float dt)
{
    low_music_frames = std::max(low_music_frames - 1, 0);
    silence_frames = std::max(silence_frames - 1, 0);
    if (!music_stream)
        return;
    // Silence outranks low music when both counters run. At music volume 0.5 the low target is
    // 0.2, and a frame of 0.1 s moves the volume by 2 * 0.1 * 0.5 = 0.1, so 0.4 becomes 0.3.
    const float target = (silence_frames > 0 ? 0.0f : kLowMusicLevel) * music_volume;
    const float v = music_stream->getVolume();
    if (v != target)
        music_stream->setVolume(Approach(v, target, kMusicRate * dt * music_volume));
}

// Back toward full music at 2 per second; nothing to do once there.
void SoundManager::RecoverMusic(float dt)
{
    if (!music_stream)
        return;
    const float full = kMusicLevel * music_volume;
    const float v = music_stream->getVolume();
    // A negative volume counts as 0, and one above the full level drops straight to it.
    if (v != full)
        music_stream->setVolume(std::min(std::max(v, 0.0f) + kMusicRate * dt * music_volume, full));
}

void SoundManager::CrossFade(float dt)
{
    fade = std::max(fade - kFadeRate * dt, 0.0f);
    // The volume follows a V: full at fade 1, zero at 0.5 and full again at 0. At 0.75 it is half
    // the full level, which is 0.4 times the music volume.
    if (music_stream)
        music_stream->setVolume(std::fabs(fade - 0.5f) * 2.0f * music_volume * kMusicLevel);
}

// At the silent midpoint of a cross-fade the old stream goes and the
// requested one starts.
void SoundManager::SwitchMusic()
{
    if (current_music == requested_music || fade > 0.5f)
        return;
    // A long frame may carry fade below 0.5; setting it back gives the new stream its whole second
    // of fading in.
    fade = 0.5f;
    // Marked as current before the stream is opened, so an unknown id or a missing file leaves
    // silence instead of a new attempt every frame.
    current_music = requested_music;
    DropMusicStream();
    const int index = GetSoundNumID(requested_music);
    if (index < 0)
        return;
    const char* file = samples[static_cast<size_t>(index)].file;
    CkError error;
    music_stream = CkSound::newStreamSound(file, kCkPathType_Asset, 0, 0, nullptr, &error);
    if (!music_stream) {
        if (error.kind == CkError::kBroken)
            AppError("Broken music stream %s", error.message.c_str());
        AddToLog("No music stream: %s\n", error.message.c_str());
        return;
    }
    music_stream->setVolume(kNewStreamLevel * music_volume);
    music_stream->play();
    music_stream->setLoopCount(-1);
}

void SoundManager::DropMusicStream()
{
    if (!music_stream)
        return;
    // Stopped explicitly because SafeDestroy may only queue the stream. Clearing the pointer
    // afterwards makes a second call harmless and lets the volume code skip the missing stream.
    music_stream->stop();
    SafeDestroy(music_stream);
    music_stream = nullptr;
}
