// The belly slide, which kicks the enemies it touches, and the flight the
// propeller bonus gives, with the camera that follows it.

#include <algorithm>
#include <cmath>

#include "app/core/Countdown.h"
#include "app/engine/MyInput.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "hero/HeroShared.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/AbstarctFrag.h"
#include "world/Camera.h"
#include "world/FrameStep.h"

using namespace HeroShared;

namespace {

// The speed a slide started by a push sets off with.
constexpr float kZopaSpeed = 430.0f;
// The slide's loop sound: silent below a speed, then its volume rises over a
// range of speeds from a quieter one, and its pitch with it.
constexpr float kSlideSoundSpeed = 387.0f;
constexpr float kSlideSoundQuiet = 300.0f;
constexpr float kSlideSoundRange = 600.0f;
constexpr float kSlidePitch = 0.7f;
constexpr float kSlidePitchRise = 0.7f;
// The slide brakes this hard once its boost ran out, and ends after slowing
// below a speed for a while.
constexpr float kSlideBrakeRate = 300.0f;
constexpr float kSlideEndSpeed = 200.0f;
constexpr float kSlideEndRate = 5.0f;

// Flight: the body's mass, its top speed, how fast the control turns and the
// climb answers (twice as fast as the steering), how fast it sinks without
// input and how far down the control reaches; how fast a push on the flying
// body fades and how fast the take-off turn blends into flight.
constexpr float kFlightMass = 5.0f;
constexpr float kFlySpeed = 300.0f;
constexpr float kFlyControlRate = 12.0f;
constexpr float kFlyClimbGain = 2.0f;
constexpr float kFlySinkRate = 2.0f;
constexpr float kFlyLowestControl = -0.7f;
constexpr float kFlightPushFade = 2.0f;
constexpr float kFlyBlendRate = 5.0f;

}  // namespace

// ---- Belly slide and flight ----

void Hero::SetZopa(bool on, float boost, bool push)
{
    if (state == kDying || state == kWaitRevival)
        return;
    const bool sliding = state == kBellySlide;
    push_dir = 0.0f;
    // Either form ends a flight as SetFly(false) would: flag, icon and camera.
    if (state == kFlight) {
        fly_flag = 0.0f;
        RestoreFlyCamera();
    }
    if (!on) {
        zopa_sound.Stop();
        zopa_boost = 0.0f;
        brakeRate = kBrakeRate;
        state = kGo;
        if (sliding)
            SetAni(kStop);
        return;
    }
    zopa_boost = boost;
    brakeRate = 0.0f;
    state = kBellySlide;
    zopa_dir = Sign(GetVelocity().x);
    SetAni(kZopa);
    zopa_end = 1.0f;
    if (sliding)
        return;
    zopa_sound.Play(1.0f, true);
    if (!push)
        return;
    float magnitude;
    bool left, right;
    ReadRunInput(magnitude, left, right);
    const float d = (right ? magnitude : 0.0f) - (left ? magnitude : 0.0f);
    if (d != 0.0f && std::fabs(GetVelocity().x) < kZopaSpeed * std::fabs(d))
        SetVelocityH(kZopaSpeed * d);
}

void Hero::UpdateZopa()
{
    const float dt = FrameDeltaTime();
    if (can_jump == 0)
        SetVelocityV(GetVelocity().y - kAirGravity * dt);
    const float vx = std::fabs(GetVelocity().x);
    if (vx < kSlideSoundSpeed || can_jump == 0 || WorldStopped()) {
        zopa_sound.Stop();
    } else {
        const float v = Clamp((vx - kSlideSoundQuiet) / kSlideSoundRange, 0.0f, 1.0f);
        zopa_sound.Play(v, true);
        zopa_sound.SetVolume(v);
        zopa_sound.SetPinch(kSlidePitch + kSlidePitchRise * v);
    }
    GetObject()->properties.exclusion |= kEnemies;
    KickEnemies();
    if (Runs(zopa_boost)) {
        CountDown(zopa_boost, dt);
        brakeRate = 0.0f;
        brakeRequest = false;
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            physics->fineStepA = kFineStep;
    } else {
        brakeRate = kSlideBrakeRate;
        brakeRequest = true;
    }
    bool goes = true;
    if (GetVelocity().Length() >= kSlideEndSpeed) {
        zopa_end = 1.0f;
    } else {
        CountDown(zopa_end, kSlideEndRate * dt);
        goes = Runs(zopa_end);
    }
    if (goes) {
        facing = Sign(GetVelocity().x);
        SetAni(kZopa);
        if (facing != zopa_dir) {
            facing = zopa_dir;
            goes = false;
        }
    }
    if (!goes)
        EndZopa();
    Decrement(can_jump);
    Decrement(low_speed);
    UpdatePosition();
}

void Hero::KickEnemies()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    for (PhysicsObject* other : physics->FindIntersectionD(GetAABB(), kEnemies))
        if (auto* frag = dynamic_cast<AbstarctFrag*>(other))
            frag->KillNogi(BodyCentre());
}

void Hero::EndZopa()
{
    SetZopa(false, 3.0f, false);
    if (ComboManager* combos = ComboManager::Instance())
        combos->ClearNogiProghres();
    const MyInput* input = MyInput::Instance();
    const bool running = input && (input->LeftFactor() != 0.0f || input->RightFactor() != 0.0f);
    if (running) {
        SetAni(kRun);
        return;
    }
    SetAni(kStop);
    facing = facing < 0.0f ? -0.5f : 0.5f;
}

void Hero::SetFly(bool on)
{
    fly_control = Vector2(0.0f, 0.0f);
    if (on) {
        if (state == kDying || state == kBellySlide || state == kWaitRevival)
            return;
        zopa_boost = 0.0f;
        fly_blend = 1.0f;
        fly_flag = 1.0f;
        push_dir = 0.0f;
        StartEffect();
        state = kFlight;
        return;
    }
    if (state != kFlight)
        return;
    push_dir = 0.0f;
    fly_blend = 1.0f;
    zopa_boost = 0.0f;
    control_recovery = 1.0f;
    state = kGo;
    fly_flag = 0.0f;
    RestoreFlyCamera();
}

void Hero::RestoreFlyCamera()
{
    if (Camera* camera = Camera::Instance()) {
        camera->SetMinYFly(true);
        camera->SetDownCDPosFast(BodyCorner());
    }
}

void Hero::UpdateFly()
{
    const float dt = FrameDeltaTime();
    if (WorldStopped())
        prop_sound.Stop();
    else
        prop_sound.Play(1.0f, true);
    UpdateBonuses();
    CountDown(pending_strength, kFlightPushFade * dt);
    SetMass(kFlightMass);
    const Vector2 d = MyInput::Instance() ? MyInput::Instance()->GetFlyDir() : Vector2(0.0f, 0.0f);
    fly_control.x = Clamp(fly_control.x + d.x * kFlyControlRate * dt, -1.0f, 1.0f);
    fly_control.y = Clamp(fly_control.y + kFlyClimbGain * d.y * kFlyControlRate * dt - kFlySinkRate * dt,
                          kFlyLowestControl, 1.0f);
    SetVelocity(fly_control * kFlySpeed + pending_velocity * pending_strength);
    brakeRate = kBrakeRate;
    brakeRequest = true;
    ClearJumpCombo();
    if (Camera* camera = Camera::Instance()) {
        const Vector2 view = camera->view_origin + DXRenderSystem::screen_center;
        camera->SetCameraPos(view + (BodyCentre() - view) * (1.0f - std::max(fly_blend, 0.0f)));
    }
    if (Runs(fly_blend)) {
        CountDown(fly_blend, kFlyBlendRate * dt);
        SetAni(kTurn);
        current.SetCurFrame(static_cast<int>(fly_blend * static_cast<float>(current.frames.size())));
    } else {
        SetAni(kFly);
    }
    UpdatePosition();
}
