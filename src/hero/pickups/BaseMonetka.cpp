/*
 * Turns a taken coin into a sound, a display event, score and a statistic, using static state that
 * all coins share. Take runs these steps in order and marks the coin dead. PlayMSnd counts the
 * streak before it decides on the sound, so a silent coin still lengthens the streak.
 */
#include "hero/pickups/BaseMonetka.h"

#include <limits>

#include "app/engine/GameEngine.h"
#include "world/ScoreSystem.h"
#include "world/Game.h"
#include "world/GameObject.h"

namespace {

constexpr float kStreakGap = 0.25f;
constexpr float kSoundGap = 0.02f;
// A long streak alternates between these two.
constexpr int kStreakTop = 20;
constexpr float kBaseVolume = 0.2f;
constexpr float kVolumeStep = 0.02f;
constexpr float kBasePitch = 0.9f;
constexpr float kPitchStep = 0.01f;
constexpr int kSmallType = 2;
constexpr int kSmallValue = 25;
constexpr int kBigValue = 50;

}  // namespace

SoundEffect BaseMonetka::snd1("Pop1");
SoundEffect BaseMonetka::snd2("Pop2");
SoundEffect BaseMonetka::snd3("Pop3");
SoundEffect BaseMonetka::snd4("Pop4");
SoundEffect BaseMonetka::snd5("Pop5");
int BaseMonetka::m_num = 0;
float BaseMonetka::m_time = 0.0f;
// Minus infinity makes the first gap endless, so the first coin sounds even at game time 0.
float BaseMonetka::last_play = -std::numeric_limits<float>::infinity();
int BaseMonetka::sound_index = 0;

void BaseMonetka::PlayMSnd()
{
    const float t = GameEngine::GetGameTime();
    // Coins at 1.00, 1.01 and 1.10 s give 0, 1 and 2: the second is silent, and the third plays at
    // volume 0.24 and pitch 0.92.
    m_num = t - m_time < kStreakGap ? m_num + 1 : 0;
    m_time = t;
    if (t - last_play <= kSoundGap)
        return;
    last_play = t;
    sound_index = (sound_index + 1) % 5;
    // A count of 21 drops to 19, so volume moves between 0.58 and 0.60 instead of growing.
    if (m_num > kStreakTop)
        m_num = kStreakTop - 1;
    SoundEffect* const sounds[] = {&snd1, &snd2, &snd3, &snd4, &snd5};
    SoundEffect& sound = *sounds[sound_index];
    sound.Play(kBaseVolume + kVolumeStep * static_cast<float>(m_num), false);
    sound.SetPinch(kBasePitch + kPitchStep * static_cast<float>(m_num));
}

std::string BaseMonetka::AnimationOf(int type)
{
    return type == kSmallType ? "money2.anm" : "money3.anm";
}

int BaseMonetka::ValueOf(int type)
{
    return type == kSmallType ? kSmallValue : kBigValue;
}

void BaseMonetka::Take(GameObject& coin, const Vector2& at, AnimatedSprite& animation, int value)
{
    PlayMSnd();
    if (DisplayEvents* display = DisplayEvents::Current())
        display->coin_taken.Raise(at, animation, value);
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->Add(at, static_cast<unsigned>(value));
    coin.alive = false;
    if (Game* game = Game::Instance())
        game->IncCC_I(coin.obj_num);
}
