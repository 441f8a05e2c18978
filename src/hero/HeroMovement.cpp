// The hero on its feet: running by the player's control style, jumping and
// the air jump, and what the body's contacts on each side do to it.

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "player/PlayersManager.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "hero/Hero.h"
#include "hero/HeroShared.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/DisplayEvents.h"

using namespace HeroShared;

namespace {

// Running: speeds in units per second, rates per second squared.
constexpr float kTopSpeed = 430.0f;
constexpr float kAirSpeedBonus = 20.0f;
constexpr float kRunAccel = 2300.0f;
constexpr float kRunBrake = 2500.0f;
// Pulls the body down a slope it runs up, so that it does not take off.
constexpr float kSlopePull = 1930.0f;
// How fast control comes back after a wall stopped the run.
constexpr float kControlRecoveryRate = 8.0f;
// How fast the air factor (extra speed while jumping) rises and falls.
constexpr float kAirFactorRate = 3.0f;
// How much of the push a jump keeps each airborne frame.
constexpr float kAirPushKeep = 0.5f;
constexpr float kLowSpeedFactor = 0.75f;
constexpr float kBootsFactor = 1.5f;
// Below this squared speed the carrier stands still.
constexpr float kCarrierRestSq = 0.0001f;
// How fast the turn animation runs through, per second.
constexpr float kTurnRate = 5.0f;

// Jump heights.
constexpr float kGroundJump = 600.0f;
constexpr float kAirJump = 450.0f;
// No air jump while falling faster than this.
constexpr float kAirJumpFallLimit = -900.0f;
constexpr int kJumpSounds = 3;

// Run animation: the frame delay at rest, quickening with the speed.
constexpr float kRunFrameDelay = 0.06f;
constexpr float kRunFrameQuickening = 2.0f;
// The jump pose: how fast it takes over, and the vertical speed at which it
// shows its first or last frame.
constexpr float kJumpPoseRate = 2.0f;
constexpr float kJumpPoseSpeed = 500.0f;
constexpr float kStopPoseRate = 3.0f;

// Pushing a pushable body: the hero's own speed and mass while it pushes,
// the walking speed up to which it pushes and the speed it hands on.
constexpr float kPushSpeed = 300.0f;
constexpr float kPushMass = 200.0f;
constexpr float kPushWalkLimit = 400.0f;
constexpr float kPushedSpeed = 225.0f;
// A body met with the head from its side is pushed at this speed.
constexpr float kHeadPushSpeed = 297.0f;

// What stops the body at its sides and head.
constexpr uint32_t kWalls = kLevelStructure | kPlatforms;
// How far a wall sets the body back, and how many frames a contact lasts.
constexpr float kWallSetBack = 0.5f;
constexpr int kContactFrames = 3;

// The slider control: the dead zone around its middle and the gain past it.
constexpr float kSliderDeadZone = 0.2f;
constexpr float kSliderGain = 5.0f;

// Landing: the post-jump counter on a springboard surface, the crusher-block
// counter on a falling block, and the fall speed of the loudest landing.
constexpr int kSpringPostJump = 3;
constexpr int kCrusherBlockFrames = 20;
constexpr float kLandLoudSpeed = 500.0f;
constexpr float kLandQuietest = 0.2f;

// Dust: its life and alpha, the spread of a row of puffs past the body's
// edges, their jitter and rise, size and growth; the slide's dust period
// and the speed it needs.
constexpr float kDustLife = 1.0f;
constexpr float kDustAlpha = 0.55f;
constexpr float kDustOverhang = 16.0f;
constexpr float kDustJitter = 32.0f;
constexpr float kDustRise = 16.0f;
constexpr float kPuffSize = 0.5f;
constexpr float kPuffGrowth = 1.0f;
constexpr int kAirJumpPuffs = 20;
constexpr int kBumpPuffs = 10;
constexpr float kSlideDustPeriod = 0.05f;
constexpr float kSlideDustSpeed = 100.0f;
constexpr float kSlideDustRise = 20.0f;
constexpr float kSlideDustSize = 0.1f;
constexpr float kSlideDustSizeSpeed = 2000.0f;
constexpr float kSlideDustGrowth = 2.0f;

// Bumping a boss or a barrel with the head: at most once a period, above a
// rising speed; the bumped body takes a multiple of the speed up to a limit,
// the hero rebounds by a fraction of it.
constexpr float kBumpPeriod = 0.5f;
constexpr float kBumpSpeed = 100.0f;
constexpr float kBumpTransfer = 3.0f;
constexpr float kBossBumpLimit = 600.0f;
constexpr float kBarrelBumpLimit = 500.0f;
constexpr float kBossRebound = -0.125f;
constexpr float kBarrelRebound = -0.25f;
constexpr float kBossBumpVolume = 0.75f;
constexpr float kBarrelBumpVolume = 0.5f;

uint32_t CategoryOf(PhysicsObject* other)
{
    return other->GetObject()->properties.category;
}

void DustPuff(const Vector2& at, int z, const Vector2& velocity, float size, float growth)
{
    ParticleEffectsFactory::Smoke("smoke3.tga.32", at, kDustLife, z, velocity, Vector2(0.0f, 0.0f), kDustAlpha, size,
                                  growth, Spin(), 0);
}

}  // namespace

// ---- Side contacts ----

void Hero::OnCollistionLeft(PhysicsObject* other, const Vector2&)
{
    const uint32_t category = CategoryOf(other);
    const float vx = GetVelocity().x;
    if (vx < 0.0f && (category & kWalls)) {
        SetVelocityH(0.0f);
        control_recovery = 0.0f;
        MoveOffset(Vector2(kWallSetBack, 0.0f));
    }
    if (category & (kWalls | kOneWay))
        left_contact = kContactFrames;
    if ((other->userFlags & kPushableFlag) && vx < 0.0f && std::fabs(vx) < kPushWalkLimit) {
        push_dir = -1.0f;
        other->SetVelocityH(-std::min(std::fabs(vx), kPushedSpeed));
    }
}

void Hero::OnCollistionRight(PhysicsObject* other, const Vector2&)
{
    const uint32_t category = CategoryOf(other);
    const float vx = GetVelocity().x;
    if (vx > 0.0f && (category & kWalls)) {
        SetVelocityH(0.0f);
        control_recovery = 0.0f;
        MoveOffset(Vector2(-kWallSetBack, 0.0f));
    }
    if (category & kWalls)
        right_contact = kContactFrames;
    if ((other->userFlags & kPushableFlag) && vx > 0.0f && std::fabs(vx) < kPushWalkLimit) {
        push_dir = 1.0f;
        other->SetVelocityH(std::min(std::fabs(vx), kPushedSpeed));
    }
}

// ---- Ground movement and jumping ----

void Hero::ReadRunInput(float& magnitude, bool& left, bool& right) const
{
    const MyInput* input = MyInput::Instance();
    magnitude = 0.0f;
    left = right = false;
    if (!input)
        return;
    const PlayersManager* player = PlayersManager::Instance();
    if (!player || player->control_slider == 0) {
        magnitude = std::fabs(input->LeftFactor() + input->RightFactor());
        left = input->LeftFactor() != 0.0f;
        right = input->RightFactor() != 0.0f;
        return;
    }
    const float x = 2.0f * (input->factor - 0.5f);
    magnitude = Clamp(kSliderGain * (std::fabs(x) - kSliderDeadZone), 0.0f, 1.0f);
    left = Sign(x) * magnitude < 0.0f;
    right = Sign(x) * magnitude > 0.0f;
}

void Hero::UpdateGo()
{
    const float dt = FrameDeltaTime();
    if (can_jump != 0) {
        air_factor -= kAirFactorRate * dt;
    } else {
        push_dir *= kAirPushKeep;
        air_factor += (jump ? kAirFactorRate : -kAirFactorRate) * dt;
    }
    air_factor = Clamp(air_factor, 0.0f, 1.0f);

    float magnitude;
    bool left, right;
    ReadRunInput(magnitude, left, right);
    const float target = (kTopSpeed + kAirSpeedBonus * air_factor) * magnitude;
    control_recovery = std::min(control_recovery + kControlRecoveryRate * dt, 1.0f);
    const float low = low_speed != 0 ? kLowSpeedFactor : 1.0f;
    UpdateBonuses();
    const float boots = Runs(boty_time) ? kBootsFactor : 1.0f;

    SetVelocityH(carrier_velocity.LengthSq() >= kCarrierRestSq ? carrier_velocity.x : 0.0f);
    if (can_jump == 0)
        SetVelocityV(GetVelocity().y - kAirGravity * dt);

    if ((left || right) && !paused && InPlay() && no_move == 0) {
        RunStep(left, target, low, boots);
    } else {
        const float slowed = run_speed - Sign(run_speed) * kRunBrake * dt;
        run_speed = Sign(slowed) == Sign(run_speed) ? slowed : 0.0f;
        facing = 0.5f * Sign(facing);
    }

    const MyInput* input = MyInput::Instance();
    if (input && input->UpControl() && can_jump != 0)
        OnJumpTouchBeg();
    AnimateGo(boots);
    Decrement(post_jump);
    Decrement(low_speed);
    brakeRate = kBrakeRate;
    brakeRequest = true;

    turn_progress = std::max(turn_progress - kTurnRate * dt, 0.0f);
    if (turn_progress > 0.0f && can_jump != 0) {
        SetAni(kTurn);
        const float base = facing < 0.0f ? 0.5f : 0.0f;
        current.SetCurFrame(static_cast<int>((0.5f * turn_progress + base) *
                                             static_cast<float>(current.frames.size() - 1)));
    }
    UpdatePosition();
}

void Hero::RunStep(bool left, float target, float low, float boots)
{
    const float dt = FrameDeltaTime();
    if (DisplayEvents* display = DisplayEvents::Current())
        display->show.Raise(true);
    run_speed = left ? std::max(run_speed - kRunAccel * dt, -target) : std::min(run_speed + kRunAccel * dt, target);
    if (carrier_velocity.x + run_speed != 0.0f)
        SetVelocityH(control_recovery * (carrier_velocity.x + low * boots * run_speed));
    const float side = left ? -1.0f : 1.0f;
    if (facing * side < 0.0f)
        turn_progress = turn_progress != 0.0f ? 1.0f - turn_progress : 1.0f;
    facing = side;
    const bool floating = ring_float != 0 && Runs(krug_time);
    if (can_jump != 0 && GetVelocity().y > 0.0f && !(left && floating))
        SetVelocityV(GetVelocity().y - kSlopePull * dt);
}

void Hero::AnimateGo(float boots)
{
    const float dt = FrameDeltaTime();
    const bool turning = turn_progress != 0.0f;
    const float delay =
        kRunFrameDelay / (1.0f + kRunFrameQuickening * std::fabs(run_speed) / kTopSpeed) / std::sqrt(boots);
    if (std::fabs(facing) == 1.0f && !turning && can_jump != 0) {
        if (push_dir != 0.0f && Sign(push_dir) == Sign(facing)) {
            SetAni(kPush);
            SetVelocityH(kPushSpeed * Sign(GetVelocity().x));
            SetMass(kPushMass);
        } else {
            push_dir = 0.0f;
            SetAni(kRun);
        }
        current.SetDelay(delay);
    } else if (can_jump == 0) {
        jump_pose_delay -= kJumpPoseRate * dt;
        if (jump_pose_delay < 0.0f) {
            SetAni(kJump);
            const float rise = (Clamp(GetVelocity().y / kJumpPoseSpeed, -1.0f, 1.0f) + 1.0f) / 2.0f;
            current.SetCurFrame(static_cast<int>(rise * static_cast<float>(current.frames.size())));
            current.SetDelay(0.0f);
        }
    }
    if (std::fabs(facing) == 0.5f && !turning && can_jump != 0) {
        SetAni(stop_pose != 0.0f ? kStop : kStand);
        if (!paused && !TopWindowIs("DialogWindow"))
            stop_pose = std::max(stop_pose - kStopPoseRate * dt, 0.0f);
    } else {
        stop_pose = 1.0f;
    }
    if (can_jump != 0) {
        Decrement(can_jump);
        jump_pose_delay = 1.0f;
    }
}

bool Hero::MayJump() const
{
    if (WorldStopped() || state != kGo || hidden || paused || !InPlay() || no_jump != 0)
        return false;
    return !TopWindowIs("LevelCompleteWindow") && !TopWindowIs("DialogWindow");
}

void Hero::JumpFeedback()
{
    jump_sound = (jump_sound + 1) % kJumpSounds;
    PlaySur("HeroJump" + std::to_string(jump_sound + 1));
    MoveOffset(Vector2(0.0f, kLiftOff));
    jump_pose_delay = 0.0f;
    can_jump = 0;
    post_jump = 0;
}

void Hero::OnJumpTouchBeg()
{
    if (!MayJump())
        return;
    if (can_jump != 0) {
        AddToLog("JUMP");
        SetJump(kGroundJump, true, false);
        JumpFeedback();
        double_jump = crusher_block == 0;
        return;
    }
    if (!double_jump || GetVelocity().y <= kAirJumpFallLimit || in_water != 0 || !SetJump(kAirJump, true, false))
        return;
    double_jump = false;
    JumpFeedback();
    const Box2 box = GetAABB();
    DustPuffs(Box2(Vector2(box.max.x + kDustOverhang, box.min.y), Vector2(box.min.x - kDustOverhang, box.min.y)),
              kAirJumpPuffs);
}

void Hero::DustPuffs(const Box2& edge, int count)
{
    for (int i = 0; i < count; ++i) {
        const Vector2 along(edge.min.x + fRandom(edge.GetWidth()), edge.min.y);
        const Vector2 jitter(fRandom(kDustJitter) - kDustJitter / 2.0f,
                             fRandom(kDustJitter) - kDustJitter / 2.0f + kDustRise);
        DustPuff(along + jitter, z_level + 1, Vector2(0.0f, 0.0f), kPuffSize, kPuffGrowth);
    }
}

void Hero::OnCollistionDown(PhysicsObject* other, const Vector2& p)
{
    static float last_dust = GameEngine::GetGameTime();
    if (hidden)
        return;
    const uint32_t category = CategoryOf(other);
    const float now = GameEngine::GetGameTime();
    const Vector2 v = GetVelocity();
    if (state == kBellySlide && now - last_dust >= kSlideDustPeriod && (category & (kLevelStructure | kOneWay)) &&
        std::fabs(v.x) > kSlideDustSpeed) {
        last_dust = now;
        DustPuff(p, z_level + 1, Vector2(0.0f, kSlideDustRise), kSlideDustSize + v.Length() / kSlideDustSizeSpeed,
                 kSlideDustGrowth);
    }
    if (other->userFlags & kCrusherBlockFlag) {
        crusher_block = kCrusherBlockFrames;
        double_jump = false;
    } else {
        crusher_block = 0;
    }
    if (in_water != 0) {
        can_jump = post_jump = 0;
        return;
    }
    if ((category & (kPickUps | kEnemies)) || (other->userFlags & kNotGroundFlag)) {
        if (other->userFlags & kNotGroundFlag)
            post_jump = kSpringPostJump;
        can_jump = 0;
        return;
    }
    if (!Runs(zopa_boost)) {
        brakeRate = kBrakeRate;
        brakeRequest = true;
    }
    ClearJumpCombo();
    if (can_jump == 0) {
        land_toggle ^= 1;
        const float volume = Clamp(-GetVelocity().y / kLandLoudSpeed, kLandQuietest, 1.0f);
        PlayAt(land_toggle == 0 ? "HeroCD1" : "HeroCD2", BodyCentre(), volume);
    }
    jump = false;
    can_jump = kGroundFrames;
    if (Camera* camera = Camera::Instance())
        camera->SetDownCDPos(BodyCorner());
}

void Hero::OnCollistionUp(PhysicsObject* other, const Vector2&)
{
    static float last_bump = GameEngine::GetGameTime();
    const uint32_t category = CategoryOf(other);
    if (category & kWalls)
        up_contact = kContactFrames;
    const float now = GameEngine::GetGameTime();
    const float vy = GetVelocity().y;
    if (now - last_bump >= kBumpPeriod && state != kFlight && vy > kBumpSpeed) {
        const bool boss = category & kEnemies;
        const bool barrel = (category & kMovableProps) && other->GetObjId() == kBarrelId;
        if (boss || barrel) {
            const float limit = boss ? kBossBumpLimit : kBarrelBumpLimit;
            other->SetVelocityV(std::min(std::max(other->GetVelocity().y, kBumpTransfer * vy), limit));
            last_bump = now;
            SetVelocityV(vy * (boss ? kBossRebound : kBarrelRebound));
            PlayAt("Cask", BodyCentre(), boss ? kBossBumpVolume : kBarrelBumpVolume);
            if (!boss) {
                const Box2 box = GetAABB();
                const Box2 head(Vector2(box.max.x + kDustOverhang, box.max.y),
                                Vector2(box.min.x - kDustOverhang, box.max.y));
                DustPuffs(head, kBumpPuffs);
            }
        }
    }
    if (other->userFlags & kPushableFlag) {
        const Vector2 d = other->GetAABB().GetCentre() - position;
        if (std::fabs(d.x) > std::fabs(d.y)) {
            const float side = Sign(GetVelocity().x);
            push_dir = side;
            other->SetVelocityH(kHeadPushSpeed * side);
        }
    }
}
