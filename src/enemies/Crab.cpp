/*
 * Runs a walking enemy as a small state machine: Update advances the state and its timer, and Draw
 * turns the same timer into a shell picture. Stomps, water, blasts, slides and heavy objects come
 * in from outside and switch the state. Dying is final, and the handlers test the state first so
 * that a kill is counted once. A separate water timer outlasts the contact and holds the crab in
 * its shell.
 */
#include "enemies/Crab.h"

#include <algorithm>

#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kWalkSpeed = 80.0f;
constexpr float kHop = 300.0f;
constexpr float kBrake = 300.0f;
constexpr float kWaterRate = 0.3f;
constexpr float kHiddenRate = 0.3f;
// While the water timer runs the shell stays shut at least this long.
constexpr float kWaterShell = 0.5f;
constexpr float kComingOutRate = 3.0f;
constexpr float kDyingRate = 1.0f;
constexpr float kUprightRate = 3.0f;
constexpr float kCloseFactor = 10.0f;
constexpr int kStompsToDie = 3;
constexpr float kDropDyingTime = 4.0f;
constexpr float kKillThrow = 200.0f;
constexpr float kKillSpin = 15.0f;
constexpr float kSlideThrow = 200.0f;
constexpr float kCrushThrow = 300.0f;
constexpr float kBlastThrow = 500.0f;
constexpr int kDeadZ = 10;
constexpr int kDroppedZ = 12;
const Vector2 kDrawLift(0.0f, 7.0f);

}  // namespace

Crab::Crab(File& file, const std::string& key, const TiXmlElement* element) : BaseFragMovingAI(file, key, element)
{
    moveAni.Load("krab_move.anm");
    turnAni.Load("krab_rot.anm");
    hideAni.Load("krab_hide.anm");
    EnableFixedAxis(false);
    userFlags |= SplineWater::kFloats;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Crab::OnExplore));
}

void Crab::Update()
{
    if (!seen)
        return;
    // Goes from 1 to 0 in about 3.3 seconds. It runs before the switch and in every state, so the
    // hidden case below sees this frame's value.
    CountDown(waterTimer, kWaterRate * FrameDeltaTime());
    switch (state) {
    case kWalk:
        Walk();
        break;
    case kHidden:
        UpdateBreakingLinear(kBrake);
        CountDown(stateTimer, kHiddenRate * FrameDeltaTime());
        // Held at 0.5 until the water timer is out, the shell then needs another 0.5 / 0.3, about
        // 1.7 seconds, before it starts to open.
        if (waterTimer != 0.0f && stateTimer < kWaterShell)
            stateTimer = kWaterShell;
        if (stateTimer == 0.0f) {
            state = kComingOut;
            stateTimer = 1.0f;
        }
        break;
    case kComingOut:
        if (ShellStep(stateTimer, kBrake, kComingOutRate)) {
            state = kWalk;
            stateTimer = 1.0f;
            moveAni.SetCurFrame(0);
        }
        break;
    case kDying:
        DyingStep(stateTimer, kDyingRate);
        break;
    default:
        break;
    }
    // A dying crab is left out so that the spin from its throw is not righted.
    if (state != kDying)
        UprightStep(uprightTimer, kUprightRate);
}

void Crab::Walk()
{
    // dir is compared with exactly 1 and -1, so it must hold no other value. The else keeps a crab
    // blocked on both sides from turning twice in one frame.
    UpdateStopInfo(dir == 1.0f ? 1 : -1);
    if (dir == 1.0f && (wallRight || edgeRight))
        dir = -1.0f;
    else if (dir == -1.0f && (wallLeft || edgeLeft))
        dir = 1.0f;
    SetVelocityH(dir * kWalkSpeed);
}

void Crab::Draw()
{
    const float angle = GetAxisAngle();
    const Vector2 at = BoxCentre() + kDrawLift;
    const float last = static_cast<float>(hideAni.frames.size()) - 1.0f;
    AnimatedSprite* shown = &hideAni;
    switch (state) {
    case kWalk:
        shown = &moveAni;
        break;
    case kHidden:
        // Closes within the first tenth of the timer: with nine pictures, 0.94 gives 0.6 * 8,
        // picture 4, and below 0.9 the last one stays. The 0.5 held in water therefore shows a
        // shut shell.
        hideAni.SetCurFrame(static_cast<int>(std::min((1.0f - stateTimer) * kCloseFactor, 1.0f) * last));
        break;
    case kComingOut:
        // The same pictures backwards, as the timer falls from 1 to 0.
        hideAni.SetCurFrame(static_cast<int>(stateTimer * last));
        break;
    default:
        hideAni.SetCurFrame(static_cast<int>(last));
        break;
    }
    shown->DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
}

void Crab::OnPakoNonDownCD(const Vector2& point)
{
    if (state == kWalk && Hero::Instance())
        Hero::Instance()->Attack(point);
}

void Crab::Hide()
{
    state = kHidden;
    stateTimer = 1.0f;
    SetVelocityV(kHop);
}

void Crab::Attack(const Vector2& point)
{
    Hero::ParticleEffectJump(point);
    switch (state) {
    case kWalk:
        // The count is read before it grows: the first three stomps on a walking crab read 0, 1
        // and 2 and hide it, the fourth reads 3. The state must become kHidden before Kill, which
        // ignores any other.
        if (stompCount++ >= kStompsToDie) {
            state = kHidden;
            stateTimer = 1.0f;
            ReportJump(GetPos());
            PlaySound("KrabDead2", point);
            Kill(point);
            break;
        }
        Hide();
        PlaySound("KrabDead1", point);
        ReportJump(GetPos());
        break;
    case kHidden:
        ReportJump(GetPos());
        PlaySound("KrabDead2", point);
        Kill(point);
        break;
    case kComingOut:
        Hide();
        PlaySound("KrabDead1", point);
        ReportJump(GetPos());
        break;
    default:
        break;
    }
}

void Crab::Kill(const Vector2& point)
{
    if (state != kHidden)
        return;
    state = kDying;
    stateTimer = 1.0f;
    ThrowFromStomp(point, kKillThrow, kKillSpin, kDeadZ);
    CountKill();
}

void Crab::Drop(const Vector2& velocity)
{
    state = kDying;
    stateTimer = kDropDyingTime;
    ThrowDead(velocity, velocity.x / 20.0f, kDroppedZ);
    CountKill();
}

void Crab::KillNogi(const Vector2& heroPosition)
{
    if (state == kDying)
        return;
    Drop((heroPosition - BoxCentre()).Normalized() * kSlideThrow);
    ReportNogi(BoxCentre());
}

void Crab::KillMass(const Vector2&, const Vector2& velocity)
{
    if (state == kDying)
        return;
    Drop(CrushThrow(velocity, kCrushThrow));
    ReportStone(BoxCentre());
}

void Crab::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (state == kDying || !BlastReaches(centre, radius))
        return;
    state = kDying;
    stateTimer = kDropDyingTime;
    ReportExplore(BoxCentre());
    ThrowFromBlast(centre, kBlastThrow, kDroppedZ);
    CountKill();
}

void Crab::OnWater(const Vector2&, int)
{
    // A crab that is coming out is not sent back here; it hides on the next call that finds it
    // walking. The timer is renewed whatever the state.
    if (state == kWalk)
        Hide();
    waterTimer = 1.0f;
}
