/*
 * Gives game objects sound slots that start, follow a position, fade and stop, under one shared
 * limit. Each slot points to at most one sound, while the static effect_sounds list holds every
 * counted sound, including those started through playCk without a slot. Releases go through
 * stopCk, which removes the sound from the list and detaches any slot in live_effects still
 * pointing at it. Owners must call OnPostUpdate each frame for timed sounds to end.
 */
#include "audio/SoundEffect.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "audio/SoundManager.h"
#include "platform/ck/CkSound.h"

namespace {

// Below this a slot lets its sound go.
constexpr float kSilent = 0.01f;
constexpr float kMoveLoopInterval = 0.1f;


} // namespace

uint64_t SoundEffect::next_serial = 0;
std::set<SoundEffect*, SoundEffect::BySerial>* SoundEffect::live_effects = nullptr;
std::vector<CkSound*>* SoundEffect::effect_sounds = nullptr;

SoundEffect::SoundEffect(const std::string& id) : name(id), serial(next_serial++)
{
    CreateSets();
    live_effects->insert(this);
}

SoundEffect::~SoundEffect()
{
    // The slot leaves the live set first, so the detaching walk in stopCk no longer visits it.
    live_effects->erase(this);
    if (current)
        stopCk(current);
}

void SoundEffect::CreateSets()
{
    if (!live_effects)
        live_effects = new std::set<SoundEffect*, BySerial>();
    if (!effect_sounds)
        effect_sounds = new std::vector<CkSound*>();
}

float SoundEffect::PositionFactor(const Vector2& pos)
{
    const SoundManager* manager = SoundManager::Instance();
    // The floor equals kSilent, so a distant sound at volume 1 is kept going at 0.01, whereas at
    // volume 0.5 it yields 0.005 and is let go.
    return std::max(manager ? manager->GetVolumeByPos(pos) : 1.0f, kSilent);
}

float SoundEffect::EffectsVolume()
{
    const SoundManager* manager = SoundManager::Instance();
    return manager ? manager->GetSoundVolume() : 1.0f;
}

void SoundEffect::Play(float volume_, bool loop)
{
    if (volume_ < kSilent) {
        Stop();
        return;
    }
    // A sound still playing is left alone: new volume and loop arguments have no effect until it
    // ends or is stopped.
    if (current && current->isPlaying())
        return;
    // A sound that ended but is still attached is started again instead of taking a new place
    // under the cap.
    if (!current) {
        current = playCk(name);
        if (!current)
            return;
    }
    volume = volume_;
    current->setVolume(EffectsVolume() * volume_);
    current->play();
    current->setLoopCount(loop ? -1 : 1);
    state = loop ? 2 : 1;
}

void SoundEffect::PlayPos(const Vector2& pos, float volume_, bool loop)
{
    Play(PositionFactor(pos) * volume_, loop);
}

void SoundEffect::PlayMoveLoop(const Vector2& pos, float volume_, float speed)
{
    const float now = GameEngine::GetGameTime();
    if (now - last_start <= kMoveLoopInterval)
        return;
    // Recorded before the attempt, so a start that fails is also not retried until the interval
    // has passed.
    last_start = now;
    PlayPos(pos, volume_, true);
    if (current)
        current->setSpeed(speed);
}

void SoundEffect::PlayTime(float volume_, bool loop, float seconds)
{
    Play(volume_, loop);
    stop_timer = seconds;
}

void SoundEffect::OnPostUpdate()
{
    // -1 means no timer is running; an expired timer returns to -1 so that Stop is not repeated
    // every frame.
    if (stop_timer <= -1.0f)
        return;
    stop_timer -= GameEngine::GetDeltaTime();
    if (stop_timer < 0.0f) {
        stop_timer = -1.0f;
        Stop();
    }
}

// The effects volume applies here too, so that sound off keeps loops silent.
void SoundEffect::MoveTo(const Vector2& pos, float volume_)
{
    SetVolume(PositionFactor(pos) * volume_);
}

void SoundEffect::SetVolume(float v)
{
    if (current)
        current->setVolume(EffectsVolume() * v);
    // The test uses the requested volume without the effects volume, so muting effects silences a
    // loop but does not release it.
    if (static_cast<double>(v) < 0.01)
        Stop();
}

void SoundEffect::SetPinch(float speed)
{
    if (current)
        current->setSpeed(speed);
}

void SoundEffect::Stop()
{
    if (current)
        stopCk(current);
    current = nullptr;
    state = 0;
}

bool SoundEffect::isPlay() const
{
    return current && current->isPlaying();
}

CkSound* SoundEffect::playCk(const std::string& id)
{
    // Ended sounds are released first, so they do not use up places under the cap.
    Update();
    SoundManager* manager = SoundManager::Instance();
    if (effect_sounds->size() >= kMaxSounds || !manager)
        return nullptr;
    CkSound* sound = manager->makeSound(id);
    if (sound)
        effect_sounds->push_back(sound);
    return sound;
}

bool SoundEffect::canPlayCk()
{
    Update();
    return effect_sounds->size() < kMaxSounds;
}

// The ended sounds are gathered first, so that releasing them does not
// disturb the walk.
void SoundEffect::Update()
{
    CreateSets();
    std::vector<CkSound*> ended;
    for (CkSound* sound : *effect_sounds)
        if (!sound->isPlaying())
            ended.push_back(sound);
    for (CkSound* sound : ended)
        stopCk(sound);
}

// The single way out for a counted sound. The manager may postpone the destruction while paused,
// but the sound leaves the list at once and so frees its place.
void SoundEffect::stopCk(CkSound* sound)
{
    if (!sound)
        return;
    CreateSets();
    sound->stop();
    if (SoundManager* manager = SoundManager::Instance())
        manager->SafeDestroy(sound);
    else
        sound->destroy();
    effect_sounds->erase(std::remove(effect_sounds->begin(), effect_sounds->end(), sound), effect_sounds->end());
    // Every slot is searched because a kept pointer to a released sound would be used by its next
    // volume, speed or play call.
    for (SoundEffect* slot : *live_effects)
        if (slot->current == sound)
            slot->Detach();
}

void SoundEffect::Detach()
{
    current = nullptr;
    state = 0;
    // Back to 0 so that PlayMoveLoop need not wait out the interval since the last start.
    last_start = 0.0f;
    volume = 0.0f;
    stop_timer = -1.0f;
}

size_t SoundEffect::GetSoundCount()
{
    return effect_sounds ? effect_sounds->size() : 0;
}
