#pragma once

#include <deque>
#include <string>

#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "audio/SoundEffect.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "world/LevelHero.h"

class File;
class GameObject;
class PhysicsObject;

// The hero: the one level object the player steers. Each level has exactly
// one, built from its level-file record; the record and the body come
// with its base, the level's view of the hero.
class Hero : public LevelHero {
public:
    enum State { kGo = 0, kDying = 1, kFlight = 2, kBellySlide = 3, kWaitRevival = 4 };
    enum Ani { kStop, kRun, kStand, kJump, kTurn, kDeath, kPush, kZopa, kFly, kAniCount };
    enum BonusKind { kBonusFly, kBonusBoty, kBonusImm, kBonusMagnit, kBonusKrug };

    Hero(File& file, const std::string& key);
    ~Hero() override;
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    // Null while no level exists.
    static Hero* Instance();

    // GameObject and physics hooks.
    void Update() override;
    void Draw() override {}
    void Draw(int z) override;
    void PostDraw() override;
    void DrawShadow() override;
    void UpdatePaused() override;
    int GetObjId() const override { return 1; }
    int GetUpdateLevel() const override { return 0; }
    Box2 GetCameraBox() const override;
    void ReloadSprites() override;
    static constexpr const char* kClassName = "Hero";
    std::string GetClassName() const override { return kClassName; }
    void SwapShadowSprite() override {}

    // Dying, or flying back to the restore point.
    bool IsDead() const override { return state == kDying || state == kWaitRevival; }
    bool IsRestore() const override { return state == kWaitRevival; }
    bool IsZopa() const override { return state == kBellySlide; }
    bool IsFly() const { return state == kFlight; }
    // +1 facing right, -1 facing left.
    float GetFacing() const { return facing; }
    // Stands on something: the can-jump counter runs outside flight and revival.
    bool CanJump() const override { return can_jump != 0 && state != kFlight && state != kWaitRevival; }
    // The screen point of the head-up slot bonus `kind` would occupy.
    Vector2 GetBonusIcoPos(int kind) const;

    // Damage and death.
    void Attack(const Vector2& point);
    void Kill() override;
    void SetImm2() { immune = true; }
    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    // Revives the hero at its restore point; only while it waits there.
    void SaveMe() override;
    // State 4, run by the checkpoint manager.
    void UpdateWaitRestore() override;
    void DrawWaitRestore() override;

    // Movement control.
    bool SetJump(float height, bool own, bool force);
    // A touch began on the jump pad.
    void OnJumpTouchBeg();
    // Every touch that begins while the level runs; the hero ignores it.
    void OnBegTouch(const Vector2&) {}
    void SetCanJump();
    void UnSetCanJump();
    void SetLowSpeed() { low_speed = 3; }
    void SetNoMove() { no_move = 3; }
    void SetNoJump() { no_jump = 3; }
    void SetZopa(bool on, float boost, bool push);
    void SetFly(bool on);
    // Added to the body's velocity once, at the next update.
    void AddImpulse(const Vector2& direction, float strength);
    void Pause() override;
    void Unpause() override;

    // Bonuses: each adds 15 s to its timer.
    void SetBoty();
    void SetImm() { imm_time += kBonusTime; }
    void SetMagnit() { magnit_time += kBonusTime; }
    void SetKrug() { krug_time += kBonusTime; }

    // Side contacts of the body (the left-right block calls them directly).
    void OnCollistionLeft(PhysicsObject* other, const Vector2& p);
    void OnCollistionRight(PhysicsObject* other, const Vector2& p);
    // Non-zero for a few frames after a wall touched that side or the head:
    // crushers tell from them whether the hero is pinned.
    int LeftContact() const { return left_contact; }
    int RightContact() const { return right_contact; }
    int UpContact() const { return up_contact; }

    // A burst of star sparks at a bounce.
    static void ParticleEffectJump(const Vector2& point);
    void StopLoopSound();

    static constexpr float kBonusTime = 15.0f;

    int state = kGo;
    // What carries the hero this frame; cleared after every update.
    Vector2 carrier_velocity;
    // Set by the level-end object: the hero neither updates nor jumps.
    bool hidden = false;
    int no_move = 0;
    int no_jump = 0;
    int low_speed = 0;
    // 20 while the last ground touched was a falling block.
    int crusher_block = 0;
    bool jump = false;
    bool immune = false;
    // Bonus timers in seconds.
    float imm_time = 0.0f;
    float boty_time = 0.0f;
    float magnit_time = 0.0f;
    // 1 while flying.
    float fly_flag = 0.0f;

private:
    // A star around the restore point while the save-me offer waits.
    struct Spark {
        Vector2 pos;
        Vector2 vel;
        float alpha = 0.0f;
        float alpha_speed = 0.0f;
        float size = 0.0f;
        float size_speed = 0.0f;
        float angle = 0.0f;
        float life = 0.0f;
        float spin = 0.0f;
    };

    // Construction.
    void LoadAnimations();
    void SetUpBody();
    void Subscribe();
    void LoadPictures();
    // Ground movement and jumping.
    void UpdateGo();
    // The input's magnitude and side, by the player's control style.
    void ReadRunInput(float& magnitude, bool& left, bool& right) const;
    void RunStep(bool left, float target, float low, float boots);
    void AnimateGo(float boots);
    bool MayJump() const;
    void JumpFeedback();
    void DustPuffs(const Box2& edge, int count);
    void OnCollistionDown(PhysicsObject* other, const Vector2& p);
    void OnCollistionUp(PhysicsObject* other, const Vector2& p);
    // Belly slide and flight.
    void UpdateZopa();
    void EndZopa();
    // Every killable enemy the sliding body touches is kicked.
    void KickEnemies();
    void UpdateFly();
    void StartEffect();
    void RestoreFlyCamera();
    // Bonuses.
    void UpdateBonuses();
    // Death and revival.
    void UpdateDeath();
    void SetWaitRestoreBeg();
    void RestoreObjects(float progress, bool finish);
    void UpdateSparks(float dt);
    void RestoreCollisions();
    void Die();
    // Drawing.
    void SetAni(int id);
    void MirrorCurrent();
    void DrawGhost();
    void DrawGlow();

    void FineSteps();
    // The impulse request takes effect once.
    void ApplyImpulse();
    void UpdatePosition();
    Vector2 BodyCentre() const { return GetAABB().GetCentre(); }
    Vector2 BodyCorner() const { return GetAABB().min; }

    DelegateProvider delegate_provider;
    AnimatedSprite anis[kAniCount];
    AnimatedSprite current;
    int current_id = -1;
    float hurt_cooldown = 0.0f;
    float hurt_flash = 0.0f;
    float run_speed = 0.0f;
    float air_factor = 0.0f;
    Vector2 fly_control;
    float facing = 1.0f;
    int left_contact = 0;
    int right_contact = 0;
    int up_contact = 0;
    float control_recovery = 1.0f;
    float zopa_boost = 0.0f;
    float zopa_end = 0.0f;
    float turn_progress = 0.0f;
    float stop_pose = 0.0f;
    float jump_pose_delay = 0.0f;
    float push_dir = 0.0f;
    float ring_alpha = 0.0f;
    Vector2 boty_trail;
    float death_timer = 0.0f;
    float death_wait = 0.0f;
    float zopa_dir = 0.0f;
    float fly_blend = -1.0f;
    Vector2 pending_velocity;
    float pending_strength = 0.0f;
    Vector2 impulse;
    float impulse_strength = 0.0f;
    SoundEffect zopa_sound{"PopaLoop"};
    SoundEffect prop_sound{"Prop"};
    AnimatedSprite angel;
    Vector2 angel_start;
    Vector2 restore_point;
    Vector2 angel_pos;
    float restore_speed = 0.0f;
    float restore_progress = 0.0f;
    bool arrived = false;
    std::deque<Spark> sparks;
    Sprite spark_sprite;
    Sprite icons[7];
    Sprite krug;
    std::deque<int> effects;
    Sprite glow;

    static int jump_sound;
    static int attack_sound;
    static int land_toggle;
    static float spark_timer;
};

// The hero, when the body is the hero's own.
Hero* HeroOf(PhysicsObject* body);
