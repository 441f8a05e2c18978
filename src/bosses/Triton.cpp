/*
 * Drives the boss as a state machine: Update copies the body's place to the picture, then lets the
 * current state set a velocity and run stateTimer down. The usual round is patrol, rise, throw,
 * sink and patrol again; a stomp breaks into it with a dive, and the last life leads to the dying
 * leap. Draw picks its frames from the same timers, so a changed duration or rate alters both
 * movement and picture. FitToWater refreshes the patrol limits near the end of each Update.
 */
#include "bosses/Triton.h"

#include <ode/objects.h>

#include <cmath>
#include <utility>

#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "bosses/Garpun.h"
#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/ColliderSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
// The body is the picture narrowed by this on each side.
constexpr float kInset = 64.0f;
constexpr float kCornerRadius = 20.0f;
constexpr float kCameraOffset = 300.0f;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kOneWayLines = 1048576;
constexpr int kZLevel = 8;
constexpr int kDyingZ = 10;
constexpr int32_t kLives = 15;
// Camera lift and dialog anchors of the introduction.
constexpr float kIntroLift = 100.0f;
const Vector2 kHeroAnchor(67.0f, 0.0f);
const Vector2 kBossAnchor(0.0f, 23.0f);

// The patrol: first limits beside the start, walls searched this far, kept this far off.
constexpr float kStartLimit = 150.0f;
constexpr float kWallReach = 2000.0f;
constexpr float kWallMargin = 50.0f;
constexpr float kSwimSpeed = 550.0f;
constexpr float kBobSpeed = 120.0f;
constexpr float kBobFrequency = 6.0f;
// Back to the float height: slowly when close, fast when far.
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kSlowReturn = 50.0f;
constexpr float kFastReturn = 300.0f;
// A throw starts only at the float height, at a hero farther than this.
constexpr float kThrowDistance = 150.0f;
constexpr float kTurnRate = 3.0f;
constexpr float kFlashRate = 3.0f;

// The rise and sink: bobbing part, timers and speeds.
constexpr float kBobTime = 0.5f;
constexpr float kRiseTime = 1.5f;
constexpr float kLegRate = 2.0f;
constexpr float kThrowRate = 3.0f;
constexpr float kHarpoonAt = 0.7f;
const Vector2 kHarpoonOffset(0.0f, 24.0f);
constexpr float kLegSwim = 300.0f;
constexpr float kSinkSwim = 200.0f;
constexpr float kBobDip = 150.0f;
constexpr float kLegSpeed = 300.0f * kPi;
constexpr float kWave = 150.0f * kPi;
constexpr float kAfterLeg = 0.3f;

// A stomp: the hero is lifted and bounced; the boss dives.
constexpr float kHeroLift = 4.0f;
constexpr float kBounce = 400.0f;
constexpr float kDiveSpeed = 600.0f;
constexpr float kDiveRate = 2.0f;
constexpr float kSplashAbove = 100.0f;
constexpr float kDyingTime = 5.0f;
constexpr float kDeadAt = 0.1f;
constexpr float kLeap = 300.0f;
// The jump, throw and kick pictures stand this much lower.
const Vector2 kLowered(0.0f, -60.0f);

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

// Speed back to the float height over a distance d.
float ReturnSpeed(float d)
{
    if (d < kNear)
        return kSlowReturn;
    // Grows in a straight line between the two speeds: at 30 away it gives 20 * 250 / 40 + 50 =
    // 175.
    if (d <= kFar)
        return (d - kNear) * (kFastReturn - kSlowReturn) / (kFar - kNear) + kSlowReturn;
    return kFastReturn;
}

// A share of 0 gives the first frame and 1 the last: with 9 frames, 0.5 gives frame 4.
int FrameOf(const AnimatedSprite& animation, float share)
{
    return static_cast<int>(share * (static_cast<float>(animation.frames.size()) - 1.0f));
}

}  // namespace

Triton::Triton(File& file, const std::string& key)
    : Boss(file, key),
      PhysicsSmotchBoxObject(GetSpriteBox().min + Vector2(kInset, 0.0f), GetSpriteBox().max - Vector2(kInset, 0.0f),
                             kCornerRadius)
{
    moveAni.Load("triton_move.anm");
    turnAni.Load("triton_turn.anm");
    jumpAni.Load("triton_jump.anm");
    kickAni.Load("triton_kick.anm");
    attackAni.Load("triton_attack.anm");
    moveShadow = moveAni;
    turnShadow = turnAni;
    jumpShadow = jumpAni;
    kickShadow = kickAni;
    attackShadow = attackAni;
    portrait.Load("triton_move.anm.2", ".hblur2");
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);

    collisionEvent.Add(delegates.NewDelegate(this, &Triton::OnCollision));
    JoinAfloat(*this, upright);

    turnTimer = 0.0f;
    if (ResumesFight()) {
        state = kPatrol;
        swimDir = 1.0f;
    } else {
        state = kIntro;
        swimDir = -1.0f;
        RecordFight();
    }
    stateTimer = 1.0f;

    const Box2 picture = GetSpriteBox();
    // The inset narrows just the width, so picture and body share this centre height, and homeY
    // can be compared with the body's centre later.
    homeY = picture.GetCentre().y;
    z_level = kZLevel;
    bobTime = jumpHeight = flashTimer = hitCooldown = 0.0f;
    prevCentre = introCamera = Vector2(0.0f, 0.0f);
    leftLimit = picture.GetCentre().x + kStartLimit;
    rightLimit = picture.GetCentre().x - kStartLimit;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Triton::OnExplore));
    lives = maxLives = kLives;
    OnChangeLives();
}

Box2 Triton::GetCameraBox() const
{
    return GetSpriteBox().GetExtBos(Vector2(10024.0f, 10024.0f));
}

void Triton::SwapShadowSprite()
{
    std::swap(moveAni, moveShadow);
    std::swap(turnAni, turnShadow);
    std::swap(jumpAni, jumpShadow);
    std::swap(kickAni, kickShadow);
    std::swap(attackAni, attackShadow);
}

float Triton::WorldTime() const
{
    const Game* game = Game::Instance();
    return game ? game->level_time : 0.0f;
}

void Triton::Update()
{
    const Box2 body = GetAABB();
    // Undoes the constructor's inset: the picture starts 64 to the left of the body.
    position = Vector2(body.min.x - kInset, body.min.y);
    const Vector2 centre = body.GetCentre();
    switch (state) {
    case kIntro:
        if (Introduce(stateTimer, body, kIntroLift, kHeroAnchor, kBossAnchor)) {
            state = kPatrol;
            stateTimer = 1.0f;
            turnTimer = 0.0f;
        }
        break;
    case kPatrol:
        Patrol(centre);
        break;
    case kRise:
        Rise(centre);
        break;
    case kThrow:
        Throw(centre);
        break;
    case kSink:
        Sink();
        break;
    case kHit:
        Dive(centre);
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    // Stored after the state has run, because Dive compares it with the centre of the next frame.
    prevCentre = GetAABB().GetCentre();
    const float dt = FrameDeltaTime();
    if (moveAni.cycle)
        CountDown(turnTimer, kTurnRate * dt);
    collisionEvent.enabled = true;
    FitToWater();
    CountDown(flashTimer, kFlashRate * dt);
    CountDown(hitCooldown, dt);
}

void Triton::Patrol(const Vector2& centre)
{
    if (turnTimer == 0.0f) {
        // The direction is tested as well as the place, so a boss still beyond the limit after
        // turning does not turn again.
        if (centre.x < leftLimit && swimDir == -1.0f) {
            swimDir = 1.0f;
            turnTimer = 1.0f;
        } else if (centre.x > rightLimit && swimDir == 1.0f) {
            swimDir = -1.0f;
            turnTimer = 1.0f;
        }
    }
    const float d = std::fabs(homeY - centre.y);
    // A sine bob is added to a pull toward homeY. Close to that height the pull drops to 50, below
    // the bob's peak of 120, so the bob shows there.
    const float vy = std::sin(kBobFrequency * WorldTime()) * kBobSpeed + Sign(homeY - centre.y) * ReturnSpeed(d);
    const float vx = turnTimer != 0.0f ? 0.0f : swimDir * kSwimSpeed;
    SetVelocity(Vector2(vx, vy));
    // RunDown stands first so that the timer runs on every patrol frame, even during a turn or
    // away from the float height.
    if (!RunDown(stateTimer, 1.0f) || turnTimer != 0.0f || d >= kFar)
        return;
    const Hero* hero = Hero::Instance();
    if (!hero)
        return;
    const float dx = hero->GetPos().x - centre.x;
    if (std::fabs(dx) <= kThrowDistance || swimDir != Sign(dx))
        return;
    state = kRise;
    stateTimer = kRiseTime;
    bobTime = kBobTime;
    // Taken once: the rise and the sink both use this value, so the hero's later moves do not
    // alter the path.
    jumpHeight = hero->GetPos().y - centre.y;
    Play("TritonUp", Vector2(centre.x, centre.y + jumpHeight));
}

// A hero level with the centre would make the wave infinitely fast: the
// divisor is at least 1 in size.
float Triton::RiseHeight() const
{
    if (jumpHeight >= 0.0f)
        return std::fmax(jumpHeight, 1.0f);
    return std::fmin(jumpHeight, -1.0f);
}

// Spends the timer from 1.5 to 0 at rate 2, so 0.75 seconds: a quarter second of bobbing, then
// half a second of climbing.
void Triton::Rise(const Vector2& centre)
{
    const float t = stateTimer;
    Vector2 v;
    if (t >= 1.0f) {
        const float a = (t - 1.0f) / (bobTime + 1e-5f) * kPi;
        // Over the bob, 2a runs from 2 pi to 0, one full sine wave, up first and then down, so it
        // adds no height overall. The tiny addend keeps the division valid for a bobTime of 0.
        v = Vector2(swimDir * kLegSwim, -kBobDip * std::sin(2.0f * a));
    } else {
        // A cosine speed whose sum over time, at rate 2, is H * sin(150 pi * (1 - t) / H), H being
        // RiseHeight. For H = 300 the speed falls from 300 pi to 0 over the leg and the boss
        // climbs about 300.
        v = Vector2(swimDir * kLegSwim, kLegSpeed * std::sin(kPi / 2.0f + kWave / RiseHeight() * (1.0f - t)));
    }
    SetVelocity(v);
    if (!RunDown(stateTimer, kLegRate))
        return;
    state = kThrow;
    stateTimer = 1.0f;
    Play("TritonShot", centre);
}

void Triton::Throw(const Vector2& centre)
{
    SetVelocity(Vector2(0.0f, 0.0f));
    const float before = stateTimer;
    // The result is kept until after the harpoon check, so one long frame that takes the timer
    // from above 0.7 to 0 still throws.
    const bool done = RunDown(stateTimer, kThrowRate);
    // Holds on the one frame where the timer crosses 0.7, a tenth of a second into the throw, so a
    // throw makes one harpoon.
    if (Passes(before, stateTimer, kHarpoonAt)) {
        if (Game* game = Game::Instance())
            game->Add(new Garpun(centre + kHarpoonOffset, swimDir));
    }
    if (!done)
        return;
    state = kSink;
    stateTimer = bobTime + 1.0f;
    Play("TritonDown", centre);
}

void Triton::Sink()
{
    const float t = stateTimer;
    Vector2 v;
    // The climb's formula with the sign turned and time run backward, so the boss goes down by
    // what the climb gained. It relies on jumpHeight and bobTime staying as Patrol set them.
    if (t >= bobTime)
        v = Vector2(swimDir * kSinkSwim, -kLegSpeed * std::sin(kPi / 2.0f + kWave / RiseHeight() * (t - bobTime)));
    else
        v = Vector2(swimDir * kLegSwim, -kBobDip * std::sin(2.0f * kPi * t / (bobTime + 1e-5f)));
    SetVelocity(v);
    if (RunDown(stateTimer, kLegRate)) {
        state = kPatrol;
        stateTimer = kAfterLeg;
    }
}

void Triton::Dive(const Vector2& centre)
{
    SetVelocity(Vector2(0.0f, -kDiveSpeed));
    const Camera* camera = Camera::Instance();
    // Holds when the centre passes the float height on the way down, so the splash comes at the
    // surface. OnCollision raises prevCentre by 100, so a boss stomped a little below the surface
    // splashes too.
    if (camera && prevCentre.y >= homeY && centre.y <= homeY) {
        const Vector2 at(camera->GetBox().GetCentre().x, homeY);
        if (SplineWater::GetSplineWater(at))
            SplineWater::Bulk(at, 50.0f, 300.0f, -20.0f, 50);
    }
    if (RunDown(stateTimer, kDiveRate)) {
        state = kPatrol;
        stateTimer = kAfterLeg;
    }
}

void Triton::Dying()
{
    const float before = DyingStep(stateTimer);
    if (Passes(before, stateTimer, kDeadAt)) {
        OnDead();
        alive = false;
    }
}

void Triton::Die()
{
    state = kDying;
    stateTimer = kDyingTime;
    GetObject()->properties.exclusion |= kHeroCategory | kOneWayLines;
    z_level = kDyingZ;
    SetVelocity(Vector2(0.0f, kLeap));
    // With gravity on, the upward leap turns into a fall.
    dBodySetGravityMode(GetObject()->GetBody(), 1);
}

void Triton::FitToWater()
{
    const Camera* camera = Camera::Instance();
    const ColliderSystem* lines = ColliderSystem::Instance();
    if (!camera || !lines)
        return;
    SplineWater* water = SplineWater::GetSplineWater(Vector2(camera->GetBox().GetCentre().x, homeY));
    if (!water)
        return;
    water->level_offset = 0.0f;
    water->level_speed = 0.0f;
    Vector2 hit;
    // The search starts at the current limit and goes outward. With a wall at x = 100 the limit
    // becomes 150, and the next frame finds the same wall from there; with no hit the limit stays.
    if (lines->FindIntersection(Line2(Vector2(leftLimit, homeY), Vector2(leftLimit - kWallReach, homeY - 1.0f)), hit))
        leftLimit = hit.x + kWallMargin;
    if (lines->FindIntersection(Line2(Vector2(rightLimit, homeY), Vector2(rightLimit + kWallReach, homeY + 1.0f)),
                                hit))
        rightLimit = hit.x - kWallMargin;
}

void Triton::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (state == kHit || state == kDying)
        return;
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    // During the one-second cooldown a landing from above counts as a plain touch and hurts the
    // hero; the dive takes up the first half second of it.
    if (!hero->TestDownIntersection(point) || hitCooldown != 0.0f) {
        hero->Attack(point);
        return;
    }
    hero->MoveOffset(Vector2(0.0f, kHeroLift));
    hero->SetJump(kBounce, false, false);
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(point);
    Hero::ParticleEffectJump(point);
    collisionEvent.enabled = false;
    state = kHit;
    stateTimer = 1.0f;
    hitCooldown = 1.0f;
    SetVelocity(Vector2(0.0f, 0.0f));
    prevCentre.y += kSplashAbove;
    Play("TritonKick", GetAABB().GetCentre());
    // Comes last, because Die overwrites the state, timer and velocity set above.
    if (DecLife())
        Die();
}

void Triton::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (state == kHit || state == kDying)
        return;
    // flashTimer also spaces out the blasts: after one has hurt the boss, others are ignored for a
    // third of a second.
    if (!Circle2(centre, radius).TestIntersection(GetAABB()) || flashTimer != 0.0f || hitCooldown != 0.0f)
        return;
    flashTimer = 1.0f;
    Play("TritonKick", GetAABB().GetCentre());
    if (DecLife()) {
        hitCooldown = 1.0f;
        Die();
    }
}

void Triton::Draw()
{
    // swimDir changes at the start of a turn, but the pictures keep their old side until the turn
    // ends.
    if (turnTimer == 0.0f) {
        const bool mirrored = swimDir < 0.0f;
        for (AnimatedSprite* a : {&moveAni, &turnAni, &jumpAni, &kickAni, &attackAni})
            a->SetFlip(mirrored, false);
    }
    const float b = Blink(hitCooldown);
    const float r = colour[0], g = colour[1], bl = colour[2], a = colour[3];
    const float t = stateTimer;
    AnimatedSprite* shown = &moveAni;
    Vector2 at = position;
    switch (state) {
    case kPatrol:
        if (turnTimer != 0.0f && moveAni.cycle) {
            turnAni.SetCurFrame(FrameOf(turnAni, turnTimer));
            shown = &turnAni;
        }
        shown->Draw(at, r, g, bl, a * b);
        break;
    case kRise:
    case kSink: {
        // Splits the timer where Rise and Sink do, so the jump picture goes with the climb and the
        // descent.
        const bool bobbing = state == kRise ? t > 1.0f : t < bobTime;
        if (!bobbing) {
            // In the rise t goes from 1 to 0, so the frames run forward to the last at 0.5 and
            // back again.
            jumpAni.SetCurFrame(FrameOf(jumpAni, std::sin(t * kPi)));
            shown = &jumpAni;
            at = at + kLowered;
        }
        shown->Draw(at, r, g, bl, state == kRise ? a : a * b);
        break;
    }
    case kThrow:
        attackAni.SetCurFrame(FrameOf(attackAni, t));
        shown = &attackAni;
        at = at + kLowered;
        shown->Draw(at, r, g, bl, a);
        break;
    case kHit:
    case kDying:
        shown = &kickAni;
        shown->Draw(at, r, g, bl, a * b);
        break;
    case kIntro:
    default: {
        Sprite first = moveAni.frames.empty() ? Sprite() : *moveAni.frames.front();
        first.SetFlip(moveAni.flipX, false);
        first.Draw(at, r, g, bl, a);
        DrawFlash(first, position, flashTimer);
        return;
    }
    }
    DrawFlash(shown->GetCurFrame(), position, flashTimer);
}
