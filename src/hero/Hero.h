#pragma once

#include <string>

#include "app/Vector2.h"

class File;
class PhysicsHeroObject;

// The hero: the one level object the player steers. Each level has exactly
// one, built from its level-file record.
class Hero {
public:
    // States.
    enum State { kGo = 0, kDying = 1, kFlight = 2, kBellySlide = 3, kWaitRevival = 4 };

    Hero(File& file, const std::string& key);
    ~Hero();
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    // Null while no level exists.
    static Hero* Instance();

    // Dying, or waiting for the save-me offer.
    bool IsDead() const { return state == kDying || state == kWaitRevival; }
    // The hero's body; null until the hero has one.
    PhysicsHeroObject* GetHeroPhysics() { return nullptr; }
    // Revives the hero at its restore point.
    void SaveMe() { state = kGo; }
    // A touch began on the jump pad.
    void OnJumpTouchBeg();
    // Every touch that begins while the level runs; the hero ignores it.
    void OnBegTouch(const Vector2&) {}

    int state = kGo;
    // Set by the level-end object: the hero neither updates nor jumps.
    bool hidden = false;
    bool paused = false;
    // Non-zero while the hero stands on ground.
    int can_jump = 0;
    int no_jump = 0;
    bool jump = false;
    bool double_jump = false;

private:
    bool MayJump() const;

    static Hero* instance;
};
