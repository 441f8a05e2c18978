#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "physics/PhysicsHeroObject.h"
#include "world/LoadedGameObject.h"

class File;

// The level's hero as the world and the effects below the hero see it: its
// record, its body, its life and the few controls and counters they use.
// The hero derives from it, so that code below the hero's folder never
// includes the hero's class.
class LevelHero : public LoadedGameObject, public PhysicsHeroObject {
public:
    LevelHero(File& file, const std::string& key, const Vector2& bodyMin, const Vector2& bodyMax);

    // The hero of the current level; null while no level exists.
    static LevelHero* Instance();

    // The hero's body.
    PhysicsHeroObject* GetHeroPhysics() { return this; }

    // Dying, or flying back to the restore point.
    virtual bool IsDead() const = 0;
    virtual bool IsRestore() const = 0;
    virtual bool IsZopa() const = 0;
    virtual bool CanJump() const = 0;
    virtual void Kill() = 0;
    // Revives the hero at its restore point; only while it waits there.
    virtual void SaveMe() = 0;
    // State 4, run by the checkpoint manager.
    virtual void UpdateWaitRestore() = 0;
    virtual void DrawWaitRestore() = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;

    bool paused = false;
    // Non-zero while the hero stands on ground.
    int can_jump = 3;
    // 7 after a launch, 3 on a springboard surface; the water reads it.
    int post_jump = 0;
    // The water sets it to 3 while the hero's centre is under its surface.
    int in_water = 0;
    // The water sets it to 10 while the swim ring keeps the hero afloat.
    int ring_float = 0;
    // One air jump is available.
    bool double_jump = false;
    // The swim ring's timer in seconds.
    float krug_time = 0.0f;
};
