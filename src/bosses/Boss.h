#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "world/AbstarctFrag.h"
#include "world/LoadedGameObject.h"

class File;
class Hero;
class PhysicsObject;
class Sprite;
class UprightMotor;

// The base of the bosses: a level object and a killable one that only its
// own contact and explosion handlers hurt. It keeps the lives and draws the
// health bar, ends the level through the results window once beaten, marks
// the level as a boss level and counts the boss among its enemies. It also
// holds what every boss does alike: the fight record in the player data, the
// introduction with the boss dialog, the hit blink and flash, and the rule by
// which a touch hurts the hero.
class Boss : public LoadedGameObject, public AbstarctFrag {
public:
    Boss(File& file, const std::string& key);
    ~Boss() override;

    void Update() override {}
    void Draw() override {}
    // The health bar.
    void PostDraw() override;
    std::string GetClassName() const override { return "Boss"; }
    // After a life is lost while lives remain.
    virtual void OnChangeLives() {}

    // One life less; true when that was the last: the music fades and the
    // hero can no longer be hurt.
    bool DecLife();
    // Once: the kill is counted and the results window flies in.
    void OnDead();

    // The hero touched a boss's body (or a fireball) at the point other than
    // by a stomp: whether that hurts it. A hero rising through the air above
    // the body's middle, touched below its head, is not hurt.
    static bool TouchHurts(Hero& hero, const Box2& body, const Vector2& point);

    int32_t lives = 7;
    int32_t maxLives = 7;
    // 1: the bar is slid out to the left.
    float barHide = 1.0f;
    AnimatedSprite portrait;
    bool completed = false;

protected:
    // The rates of the hit blink and the bar's slide.
    static constexpr float kBarRate = 2.0f;

    // Fatal, before the record's points are used, when it has fewer than
    // the fight needs.
    void NeedFrames(size_t count) const;
    // The saved fight is this boss's: no introduction, no dialog.
    bool ResumesFight() const;
    // Writes the fight into the player data, which saves it.
    void RecordFight() const;

    // One frame of the introduction between the hero and the body's box:
    // the camera glides from their midpoint (raised by lift) back to where
    // it was while the timer runs down from 1; the first frame starts the
    // boss dialog at the two anchors (offsets from the boxes' top-left
    // corners) and pauses the hero. True on the frame it ends, when the
    // hero is let go again.
    bool Introduce(float& timer, const Box2& body, float lift, const Vector2& heroOffset, const Vector2& bossOffset);
    // The camera between the hero and the body, raised by lift, at the
    // introduction's progress.
    void GlideCamera(float timer, const Box2& body, float lift);
    static void StartBossDialog(const Vector2& heroAnchor, const Vector2& bossAnchor);

    // 0 or 1: the boss blinks for a second after a stomp.
    static float Blink(float cooldown);
    // The red flash over a frame drawn at its lower-left corner.
    static void DrawFlash(Sprite frame, const Vector2& corner, float flashTimer);
    // The timer falls by rate x the frame time; true once it reads 0.
    static bool RunDown(float& timer, float rate);
    // One frame of a dying state, whose timer falls at 1 a second: "BossDead"
    // plays as it passes 3. Answers the timer as it was before the frame.
    static float DyingStep(float& timer);
    // Tunes the body of a boss that floats and puts it into the physics
    // world: heavy, it meets the level's bodies but passes through the
    // level's lines and the other bodies of its category, is kept upright
    // and floats free of gravity.
    static void JoinAfloat(PhysicsObject& body, UprightMotor& upright);
    // Turns a runner round at a wall met on its running side (that side's
    // contact counter set) unless it is turning already: the counter
    // clears and a turn starts.
    static void TurnAtWall(float& direction, float& turnTimer, int& left, int& right);
    // Adds the bits to the body's exclusion, or takes them away.
    static void Exclude(PhysicsObject& body, uint32_t bits, bool on);
    // A value fell from at least the mark to below it.
    static bool Passes(float before, float after, float mark) { return before >= mark && after < mark; }
    static void Play(const std::string& id, const Vector2& at);
    static void PlayEverywhere(const std::string& id);
    // -1 or +1; 0 counts as +1.
    static float SideOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }

    // Where the camera stood when the introduction began; (0, 0) until then.
    Vector2 introCamera;
};
