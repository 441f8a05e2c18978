// The hero on its feet: running by the player's control style, jumping and
// the air jump, and what the body's contacts on each side do to it.

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "app/player/PlayersManager.h"
#include "effects/ParticleEffectsFactory.h"
#include "hero/Hero.h"
#include "hero/HeroShared.h"
#include "physics/flatland/Object.h"
#include "ui/GameInterface.h"
#include "world/Camera.h"
#include "world/FrameStep.h"

using namespace HeroShared;

namespace {

constexpr float kTopSpeed = 430.0f;
constexpr float kRunAccel = 2300.0f;
constexpr float kRunBrake = 2500.0f;
constexpr float kSlopePull = 1930.0f;
constexpr float kGroundJump = 600.0f;
constexpr float kAirJump = 450.0f;
constexpr float kPushSpeed = 300.0f;
constexpr uint32_t kWalls = 0x1 | 0x20;
constexpr uint32_t kOneWay = 0x100000;

uint32_t CategoryOf(PhysicsObject* other)
{
    return other->GetObject()->properties.category;
}

void DustPuff(const Vector2& at, int z, const Vector2& velocity, float size, float growth)
{
    ParticleEffectsFactory::Smoke("smoke3.tga.32", at, 1.0f, z, velocity, Vector2(0.0f, 0.0f), 0.55f, size, growth,
                                  Spin(), 0);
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
        MoveOffset(Vector2(0.5f, 0.0f));
    }
    if (category & (kWalls | kOneWay))
        left_contact = 3;
    if ((other->userFlags & 0x20) && vx < 0.0f && std::fabs(vx) < 400.0f) {
        push_dir = -1.0f;
        other->SetVelocityH(-std::min(std::fabs(vx), 225.0f));
    }
}

void Hero::OnCollistionRight(PhysicsObject* other, const Vector2&)
{
    const uint32_t category = CategoryOf(other);
    const float vx = GetVelocity().x;
    if (vx > 0.0f && (category & kWalls)) {
        SetVelocityH(0.0f);
        control_recovery = 0.0f;
        MoveOffset(Vector2(-0.5f, 0.0f));
    }
    if (category & kWalls)
        right_contact = 3;
    if ((other->userFlags & 0x20) && vx > 0.0f && std::fabs(vx) < 400.0f) {
        push_dir = 1.0f;
        other->SetVelocityH(std::min(std::fabs(vx), 225.0f));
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
    magnitude = Clamp(5.0f * (std::fabs(x) - 0.2f), 0.0f, 1.0f);
    left = Sign(x) * magnitude < 0.0f;
    right = Sign(x) * magnitude > 0.0f;
}

void Hero::UpdateGo()
{
    const float dt = FrameDeltaTime();
    if (can_jump != 0) {
        air_factor -= 3.0f * dt;
    } else {
        push_dir *= 0.5f;
        air_factor += (jump ? 3.0f : -3.0f) * dt;
    }
    air_factor = Clamp(air_factor, 0.0f, 1.0f);

    float magnitude;
    bool left, right;
    ReadRunInput(magnitude, left, right);
    const float target = (kTopSpeed + 20.0f * air_factor) * magnitude;
    control_recovery = std::min(control_recovery + 8.0f * dt, 1.0f);
    const float low = low_speed != 0 ? 0.75f : 1.0f;
    UpdateBonuses();
    const float boots = Runs(boty_time) ? 1.5f : 1.0f;

    SetVelocityH(carrier_velocity.LengthSq() >= 0.0001f ? carrier_velocity.x : 0.0f);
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

    turn_progress = std::max(turn_progress - 5.0f * dt, 0.0f);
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
    if (GameInterface* hud = GameInterface::Instance())
        hud->Show(true);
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
    const float delay = 0.06f / (1.0f + 2.0f * std::fabs(run_speed) / kTopSpeed) / std::sqrt(boots);
    if (std::fabs(facing) == 1.0f && !turning && can_jump != 0) {
        if (push_dir != 0.0f && Sign(push_dir) == Sign(facing)) {
            SetAni(kPush);
            SetVelocityH(kPushSpeed * Sign(GetVelocity().x));
            SetMass(200.0f);
        } else {
            push_dir = 0.0f;
            SetAni(kRun);
        }
        current.SetDelay(delay);
    } else if (can_jump == 0) {
        jump_pose_delay -= 2.0f * dt;
        if (jump_pose_delay < 0.0f) {
            SetAni(kJump);
            const float rise = (Clamp(GetVelocity().y / 500.0f, -1.0f, 1.0f) + 1.0f) / 2.0f;
            current.SetCurFrame(static_cast<int>(rise * static_cast<float>(current.frames.size())));
            current.SetDelay(0.0f);
        }
    }
    if (std::fabs(facing) == 0.5f && !turning && can_jump != 0) {
        SetAni(stop_pose != 0.0f ? kStop : kStand);
        if (!paused && !TopWindowIs("DialogWindow"))
            stop_pose = std::max(stop_pose - 3.0f * dt, 0.0f);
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
    jump_sound = (jump_sound + 1) % 3;
    PlaySur("HeroJump" + std::to_string(jump_sound + 1));
    MoveOffset(Vector2(0.0f, 2.0f));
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
    if (!double_jump || GetVelocity().y <= -900.0f || in_water != 0 || !SetJump(kAirJump, true, false))
        return;
    double_jump = false;
    JumpFeedback();
    const Box2 box = GetAABB();
    DustPuffs(Box2(Vector2(box.max.x + 16.0f, box.min.y), Vector2(box.min.x - 16.0f, box.min.y)), 20);
}

void Hero::DustPuffs(const Box2& edge, int count)
{
    for (int i = 0; i < count; ++i) {
        const Vector2 along(edge.min.x + fRandom(edge.GetWidth()), edge.min.y);
        const Vector2 jitter(fRandom(32.0f) - 16.0f, fRandom(32.0f) - 16.0f + 16.0f);
        DustPuff(along + jitter, z_level + 1, Vector2(0.0f, 0.0f), 0.5f, 1.0f);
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
    if (state == kBellySlide && now - last_dust >= 0.05f && (category & (0x1 | kOneWay)) && std::fabs(v.x) > 100.0f) {
        last_dust = now;
        DustPuff(p, z_level + 1, Vector2(0.0f, 20.0f), 0.1f + v.Length() / 2000.0f, 2.0f);
    }
    if (other->userFlags & 0x80) {
        crusher_block = 20;
        double_jump = false;
    } else {
        crusher_block = 0;
    }
    if (in_water != 0) {
        can_jump = post_jump = 0;
        return;
    }
    if ((category & (0x10 | kEnemies)) || (other->userFlags & 0x1)) {
        if (other->userFlags & 0x1)
            post_jump = 3;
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
        const float volume = Clamp(-GetVelocity().y / 500.0f, 0.2f, 1.0f);
        PlayAt(land_toggle == 0 ? "HeroCD1" : "HeroCD2", BodyCentre(), volume);
    }
    jump = false;
    can_jump = 9;
    if (Camera* camera = Camera::Instance())
        camera->SetDownCDPos(BodyCorner());
}

void Hero::OnCollistionUp(PhysicsObject* other, const Vector2&)
{
    static float last_bump = GameEngine::GetGameTime();
    const uint32_t category = CategoryOf(other);
    if (category & kWalls)
        up_contact = 3;
    const float now = GameEngine::GetGameTime();
    const float vy = GetVelocity().y;
    if (now - last_bump >= 0.5f && state != kFlight && vy > 100.0f) {
        const bool boss = category & kEnemies;
        const bool barrel = (category & 0x8) && other->GetObjId() == 2;
        if (boss || barrel) {
            const float limit = boss ? 600.0f : 500.0f;
            other->SetVelocityV(std::min(std::max(other->GetVelocity().y, 3.0f * vy), limit));
            last_bump = now;
            SetVelocityV(vy * (boss ? -0.125f : -0.25f));
            PlayAt("Cask", BodyCentre(), boss ? 0.75f : 0.5f);
            if (!boss) {
                const Box2 box = GetAABB();
                DustPuffs(Box2(Vector2(box.max.x + 16.0f, box.max.y), Vector2(box.min.x - 16.0f, box.max.y)), 10);
            }
        }
    }
    if (other->userFlags & 0x20) {
        const Vector2 d = other->GetAABB().GetCentre() - position;
        if (std::fabs(d.x) > std::fabs(d.y)) {
            const float side = Sign(GetVelocity().x);
            push_dir = side;
            other->SetVelocityH(297.0f * side);
        }
    }
}
