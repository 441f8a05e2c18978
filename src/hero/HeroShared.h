#pragma once

// What the hero's sources share: the constants and the small helpers more
// than one part of the hero reads. Only hero/ includes this.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/core/Vector2.h"
#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "world/ComboManager.h"
#include "world/Game.h"
#include "world/LevelWindows.h"

namespace HeroShared {

constexpr float kPi = 3.14159265f;
// Extra downward pull on the hero's body while it is in the air, on top of
// the world's gravity (units per second squared).
constexpr float kAirGravity = 800.0f;
// How hard the body brakes along the ground while no slide boost runs.
constexpr float kBrakeRate = 1500.0f;
// How far the body is lifted off the ground as a jump begins.
constexpr float kLiftOff = 2.0f;
// The can-jump counter after a landing: the frames the hero still counts as
// standing once the ground stops reporting.
constexpr int kGroundFrames = 9;
// What a fine physics step counter is set to for the frames that need it.
constexpr int kFineStep = 2;

// Collision categories the hero tests.
constexpr uint32_t kLevelStructure = 0x1;
constexpr uint32_t kEnemies = 0x2;
constexpr uint32_t kMovableProps = 0x8;
constexpr uint32_t kPickUps = 0x10;
constexpr uint32_t kPlatforms = 0x20;
constexpr uint32_t kOneWay = 0x100000;

// Bits of the user flag word other bodies set for the hero.
constexpr uint32_t kNotGroundFlag = 0x1;
constexpr uint32_t kPushableFlag = 0x20;
constexpr uint32_t kCrusherBlockFlag = 0x80;

// The object kind id of a barrel.
constexpr int kBarrelId = 2;

enum Icon { kIcoFly, kIcoImm, kIcoAcc, kIcoMagnet, kIcoRg, kIcoCd, kIcoKrug, kIconCount };

inline float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

inline float Clamp(float v, float lo, float hi)
{
    return std::min(std::max(v, lo), hi);
}

inline bool Runs(float timer)
{
    return timer > 0.0f;
}

inline void Decrement(int& counter)
{
    if (counter > 0)
        --counter;
}

inline bool WorldStopped()
{
    const Game* game = Game::Instance();
    return game && (game->pause || game->freeze);
}

inline bool TopWindowIs(const char* name)
{
    return LevelWindows::IsShow(name);
}

// The controls act only while the front end plays the level, not while it
// loads, zooms or leaves it. A level run without the front end plays at once.
inline bool InPlay()
{
    return LevelWindows::MapInLoop();
}

inline void PlaySur(const std::string& name)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(name, 1.0f, false);
}

inline void PlayAt(const std::string& name, const Vector2& at, float volume)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(name, at, volume);
}

// A random spin in degrees per second, as the dust and sparks turn.
inline float Spin()
{
    return -100.0f + fRandom(290.0f);
}

inline void ClearJumpCombo()
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->ClearJumpProghres();
}

}  // namespace HeroShared
