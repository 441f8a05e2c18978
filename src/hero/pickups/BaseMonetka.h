#pragma once

#include <string>

#include "audio/SoundEffect.h"

class AnimatedSprite;
class GameObject;
struct Vector2;

// What every coin shares: the pick-up sound, whose volume and pitch rise
// with a quick streak of coins and which plays at most once per 0.02 s
// however many coins are taken at once. Class-wide state only.
class BaseMonetka {
public:
    // One coin was taken now.
    static void PlayMSnd();

    static SoundEffect snd1, snd2, snd3, snd4, snd5;
    // Coins taken in a row less than 0.25 s apart.
    static int m_num;
    // Game time of the previous coin.
    static float m_time;

protected:
    // Type 2 is the small coin; every other type the big one.
    static std::string AnimationOf(int type);
    static int ValueOf(int type);
    // The hero takes the coin at the point: sound, money, score, statistics,
    // and the coin is gone.
    static void Take(GameObject& coin, const Vector2& at, AnimatedSprite& animation, int value);

private:
    // Game time of the last sound actually played; never before the first.
    static float last_play;
    // The sound played last, 0..4.
    static int sound_index;
};
