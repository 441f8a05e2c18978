/*
 * Drives a boss that runs and jumps between marked points, throws a snowball at each target it
 * reaches, and is hurt by stomps and explosions. Update refreshes the position from the physics
 * body, runs the current state and finishes with Tail, which ages the timers and contact counters.
 * OnCollision refills those counters, and the movement code reads them to tell standing, landing
 * and walls apart. kickCooldown is shared widely: it shields from stomps, adds running speed and
 * makes the picture blink. Stomps and blasts both end in StartDeath once the lives are gone.
 */
#include "bosses/SnowMan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/Circle2.h"
#include "app/log/Globals.h"
#include "bosses/SnowManBall.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

// The body is the picture less these margins: sides, bottom and top.
constexpr float kSideInset = 40.0f;
constexpr float kBottomInset = 3.0f;
constexpr float kTopInset = 30.0f;
constexpr float kCornerRadius = 20.0f;
constexpr float kCameraOffset = 220.0f;
constexpr float kMass = 200.0f;
constexpr float kFriction = 50000.0f;
constexpr uint32_t kMask = 15;
constexpr uint32_t kCategory = 2;
constexpr uint32_t kGroundBit = 1;
constexpr uint32_t kOneWayLines = 0x100000;
// The one-way lines together with bit 4, the hero's category.
constexpr uint32_t kDyingBits = 0x100004;
constexpr int kDyingZ = 10;
constexpr int kBehindZ = -1;
constexpr int32_t kLives = 15;

constexpr float kIntroLift = 100.0f;
const Vector2 kHeroAnchor(87.0f, 0.0f);
const Vector2 kBossAnchor(0.0f, 0.0f);
const Vector2 kFirstStep(300.0f, 0.0f);
const Vector2 kResumeStep(200.0f, 0.0f);

constexpr float kReached = 20.0f;
constexpr float kJumpCooldownRate = 1.05f;
// Jumps only with the hero this far off, toward targets this much higher.
constexpr float kHeroNear = 200.0f;
constexpr float kJumpRise = 30.0f;
constexpr float kJumpSpeed = 820.0f;
constexpr float kQuietJump = 200.0f;
constexpr float kRunSpeed = 350.0f;
constexpr float kKickSpeed = 300.0f;
constexpr float kNearSpeed = 200.0f;
constexpr float kThrowRate = 3.0f;
const Vector2 kThrowOffset(60.0f, -50.0f);
constexpr float kKickRate = 2.0f;
constexpr float kKickDrop = -500.0f;
constexpr float kTurnRate = 3.0f;
constexpr float kBlastRate = 3.0f;
constexpr float kFrameTime = 9.0f;
constexpr float kFastestFrame = 0.03f;

// Contacts: the bottom and sides of the body, within these distances.
constexpr float kFootReach = 10.0f;
constexpr float kSideReach = 5.0f;
constexpr float kLandingSound = -100.0f;
constexpr float kBounceStep = 100.0f;
constexpr float kBounceLift = 5.0f;
constexpr float kDeadPuffDrop = 32.0f;
constexpr float kHeroLift = 4.0f;
constexpr float kBounce = 400.0f;
constexpr float kFling = 200.0f;
constexpr float kFlingUp = 300.0f;
constexpr int kBounces = 3;
constexpr float kDyingTime = 5.0f;
constexpr float kDeadAt = 0.1f;
constexpr float kJumpFrameSpeed = 300.0f;
constexpr float kSinking = 10.0f;

int Frames(const AnimatedSprite& animation)
{
    return static_cast<int>(animation.frames.size());
}

}  // namespace

SnowMan::SnowMan(File& file, const std::string& key)
    : Boss(file, key),
      PhysicsSmotchBoxObject(GetSpriteBox().min + Vector2(kSideInset, kBottomInset),
                             GetSpriteBox().max - Vector2(kSideInset, kTopInset), kCornerRadius),
      snowball("snow_stone_boss.ai", "snow_stone_boss.tga", 1.0f)
{
    // The first point is the start, and a target always differs from the nearest.
    NeedFrames(2);
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMask, kMask, kCategory, 0);
    collisionEvent.Add(delegates.NewDelegate(this, &SnowMan::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    upright.Lock(*this);

    anchor = 0;
    position = points.front();
    // Puts the body's lower corner, not the picture's, on the first point. Update then derives the
    // picture's position by taking the insets off again.
    MoveOffset(points.front() - GetAABB().min);

    if (ResumesFight()) {
        state = kMoving;
        direction = 1.0f;
        target = position + kResumeStep;
    } else {
        state = kIntro;
        direction = -1.0f;
        // Only a placeholder heading: Intro sets a new target when it ends.
        target = position - kResumeStep;
        RecordFight();
    }
    stateTimer = 1.0f;

    turnTimer = 0.0f;
    ground = prevGround = left = right = 0;
    runAni.Load("snowman_run.anm");
    turnAni.Load("snowman_turn.anm");
    kickedAni.Load("showman_kicked.anm");
    throwAni.Load("snowman_kick.anm");
    jumpAni.Load("snowman_jump.anm");
    deathAni.Load("snowman_death.anm");
    portrait.Load("snowman_run.anm.2", ".hblur2");
    kickCooldown = 0.0f;
    jumpCooldown = 1.0f;

    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &SnowMan::OnExplore));
    blastCooldown = 0.0f;
    bounces = 0;
    lives = maxLives = kLives;
    OnChangeLives();
}

// The box is widened far beyond the body, so the boss counts as near the camera over a very large
// distance.
Box2 SnowMan::GetCameraBox() const
{
    return GetAABB().GetExtBos(Vector2(10024.0f, 10024.0f));
}

void SnowMan::Update()
{
    position = GetAABB().min - Vector2(kSideInset, kBottomInset);
    if (const Camera* camera = Camera::Instance())
        levelBox = Box2(camera->level_max, camera->level_min);
    switch (state) {
    case kIntro:
        Intro();
        break;
    case kMoving:
        // Move returns false on the update that switches to throwing. Tail is skipped then, so the
        // turn just begun and the contact counters keep their full values.
        if (!Move())
            return;
        break;
    case kThrowing:
        Throw();
        break;
    case kKicked:
        Kicked();
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    Tail();
}

void SnowMan::Intro()
{
    if (!Introduce(stateTimer, GetAABB(), kIntroLift, kHeroAnchor, kBossAnchor))
        return;
    state = kMoving;
    stateTimer = 1.0f;
    direction = 1.0f;
    turnTimer = 1.0f;
    runAni.SetFirstFrame();
    target = position + kFirstStep;
}

// Returns true only when the side really changes. A turn also restarts the jump cooldown, so no
// ordinary jump follows it at once.
bool SnowMan::TurnToward(float value)
{
    const float s = SideOf(value);
    if (s == direction)
        return false;
    direction = s;
    turnTimer = 1.0f;
    jumpCooldown = 1.0f;
    return true;
}

// Measures the full distance from the hero's lower circle to the middle of the body's top, not
// just a height. Without a hero it returns exactly kHeroNear, which the tests in Move take as far
// away.
float SnowMan::HeroHeight() const
{
    const Hero* hero = Hero::Instance();
    if (!hero)
        return kHeroNear;
    const Box2 box = GetAABB();
    return (hero->GetDownCircle().centre - Vector2(box.GetCentre().x, box.max.y)).Length();
}

bool SnowMan::Move()
{
    // Within 20 of the target the next one is chosen, but the boss first faces the middle of the
    // level for the throw. Throw turns it toward the new target afterwards.
    if ((position - target).Length() < kReached) {
        target = FindNewPos();
        TurnToward(levelBox.GetCentre().x - position.x);
        kickCooldown = 0.0f;
        state = kThrowing;
        stateTimer = 1.0f;
        return false;
    }
    const float dt = FrameDeltaTime();
    CountDown(jumpCooldown, kJumpCooldownRate * dt);
    const float h = HeroHeight();
    const float rise = target.y - position.y;
    const Vector2 centre = GetAABB().GetCentre();
    // An ordinary jump needs a distant hero, a target more than 30 higher, ground contact and a
    // spent cooldown. The next cooldown is at least 0.5, which takes about 0.48 seconds at 1.05 a
    // second.
    if (h >= kHeroNear && rise > kJumpRise && ground != 0 && jumpCooldown == 0.0f) {
        if (GetVelocity().y < kQuietJump)
            Play("SnowManJumpBeg", centre);
        SetVelocityV(kJumpSpeed);
        // The random part keeps the jumps from falling into a fixed rhythm.
        jumpCooldown = 0.5f + fRandom(0.5f);
    } else if (rise > kJumpRise && ground == 1 && h >= kHeroNear) {
        // Just off a ledge: a jump onward.
        SetVelocityV(kJumpSpeed);
        jumpCooldown = 0.5f + fRandom(0.5f);
        if (GetVelocity().y < kQuietJump)
            Play("SnowManJumpBeg", centre);
    }
    const float extra = ground != 0 && h < kHeroNear ? kNearSpeed : 0.0f;
    // Just after a kick, with the hero near, this is 350 + 300 + 200 = 850. The kick's share fades
    // to nothing as kickCooldown runs out.
    SetVelocityH(direction * (kRunSpeed + kKickSpeed * kickCooldown + extra));
    // True on the first update after a landing, the moment at which it turns back to its target.
    // TurnToward stands last because it changes state and may run only when the other tests hold.
    if (ground != 0 && prevGround == 0 && turnTimer == 0.0f && TurnToward(target.x - position.x))
        runAni.SetFirstFrame();
    // Walls are heeded only on the ground, so brushing one in mid-jump does not turn it round.
    if (ground != 0)
        TurnAtWall(direction, turnTimer, left, right);
    // Comes after both places that can start a turn, so the boss stands still from the first
    // update of it.
    if (turnTimer != 0.0f)
        SetVelocityH(0.0f);
    return true;
}

void SnowMan::Throw()
{
    if (turnTimer != 0.0f)
        return;
    // The timer is exactly 1 only on the first update after the turn, since RunDown below lowers
    // it; that is why a single ball is thrown. For direction -1 the ball starts 60 left of and 50
    // below the centre.
    if (stateTimer == 1.0f) {
        const Vector2 centre = GetAABB().GetCentre();
        if (Game* game = Game::Instance())
            game->Add(new SnowManBall(centre + Vector2(direction * kThrowOffset.x, kThrowOffset.y), direction, snowball));
        Play("SnowManBall", centre);
    }
    if (!RunDown(stateTimer, kThrowRate))
        return;
    state = kMoving;
    TurnToward(target.x - position.x);
}

// Thrown down at 500 and let through the one-way lines, it drops to solid ground. It leaves the
// state only when half a second has passed and it stands on something, so a deep fall lasts
// longer.
void SnowMan::Kicked()
{
    if (stateTimer == 1.0f)
        SetVelocityV(kKickDrop);
    Exclude(*this, kOneWayLines, true);
    SetVelocityH(0.0f);
    if (RunDown(stateTimer, kKickRate) && ground != 0) {
        state = kMoving;
        // Started afresh on recovery, this gives about a second of faster running in which stomps
        // do not count.
        kickCooldown = 1.0f;
        Exclude(*this, kOneWayLines, false);
    }
}

void SnowMan::Dying()
{
    const float before = DyingStep(stateTimer);
    if (Passes(before, stateTimer, kDeadAt))
        OnDead();
}

void SnowMan::Tail()
{
    // Taken before the counters drop. In the air both values reach 0, and a new contact then
    // raises ground alone, which is how Move recognises a landing.
    prevGround = ground;
    // Each counter says how many more updates a past contact still counts, so a short gap between
    // contacts does not read as leaving the ground.
    for (int* counter : {&ground, &left, &right})
        if (*counter != 0)
            --*counter;
    const float dt = FrameDeltaTime();
    if (runAni.cycle)
        CountDown(turnTimer, kTurnRate * dt);
    CountDown(blastCooldown, kBlastRate * dt);
    CountDown(kickCooldown, dt);
    // Faster running shortens the frame time: at 350 it is 9 / 351, about 0.026, and below a speed
    // of 299 it stays at 0.03. The added 1 avoids a division by zero at rest.
    runAni.SetDelay(std::min(kFrameTime / (std::fabs(GetVelocity().x) + 1.0f), kFastestFrame));
}

void SnowMan::OnCollision(PhysicsObject* other, const Vector2& point)
{
    const Box2 box = GetAABB();
    const Vector2 centre = box.GetCentre();
    const uint32_t category = CategoryOf(other);
    // Only a contact within 10 of the body's lower edge counts as ground: with the edge at 100, a
    // point at 108 does and one at 112 does not.
    if ((category & kGroundBit) != 0 && std::fabs(point.y - box.min.y) < kFootReach) {
        // Zero here means it was airborne, so what follows happens once per landing. The counter
        // is refilled only after this block.
        if (ground == 0) {
            if (state == kKicked) {
                if (ParticleSystem* effects = ParticleSystem::Instance())
                    effects->PlayPS("snow_man_popa.psx", "smoke2.tga", point, z_level + 1, 0.0f);
                if (Camera* camera = Camera::Instance())
                    camera->EnableJolting(5.0f, 1.0f);
            }
            if (state == kDying && bounces > 0) {
                z_level = kBehindZ;
                if (ParticleSystem* effects = ParticleSystem::Instance())
                    effects->PlayPS("snowman_dead.psx", "smoke2.tga", Vector2(centre.x, box.min.y - kDeadPuffDrop), 0,
                                    100.0f, 0.0f);
                // The three bounces weaken, leaving the ground at 300, 200 and 100.
                SetVelocityV(static_cast<float>(bounces) * kBounceStep);
                MoveOffset(Vector2(0.0f, kBounceLift));
                Play("BossHit", centre);
                --bounces;
            } else if (state != kDying && GetVelocity().y < kLandingSound) {
                Play("SnowManJumpEnd", centre);
            }
        }
        ground = kContactFrames;
    }
    // One-way lines never count as walls.
    if ((category & kOneWayLines) == 0) {
        if (std::fabs(point.x - box.min.x) < kSideReach)
            left = kContactFrames;
        if (std::fabs(point.x - box.max.x) < kSideReach)
            right = kContactFrames;
    }
    if (state == kKicked || state == kDying)
        return;
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    if (hero->TestDownIntersection(point)) {
        // A stomp during the cooldown is ignored, but the hero is not hurt by it either.
        if (kickCooldown != 0.0f)
            return;
        state = kKicked;
        stateTimer = 1.0f;
        turnTimer = 0.0f;
        jumpCooldown = 1.0f;
        hero->SetJump(kBounce, false, false);
        hero->MoveOffset(Vector2(0.0f, kHeroLift));
        kickCooldown = 1.0f;
        if (ComboManager* combos = ComboManager::Instance())
            combos->OnJumpOnBot(centre);
        Play("SnowManKick", centre);
        // The kicked state is already set, so StartDeath can replace it with dying.
        if (DecLife())
            StartDeath(point);
        return;
    }
    // A hero who is rising, above the centre and unable to jump is spared.
    if (hero->GetVelocity().y < 0.0f || hero->GetAABB().GetCentre().y < centre.y || hero->CanJump())
        hero->Attack(point);
}

// Unlike a stomp, a blast takes a life without interrupting the current state. blastCooldown bars
// another for a third of a second.
void SnowMan::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (state == kKicked || state == kDying)
        return;
    if (!Circle2(centre, radius).TestIntersection(GetAABB()) || blastCooldown != 0.0f)
        return;
    blastCooldown = 1.0f;
    if (DecLife())
        StartDeath(centre);
}

void SnowMan::StartDeath(const Vector2& from)
{
    state = kDying;
    stateTimer = kDyingTime;
    // Flings it away from the blow, though only the sideways part survives, as the upward speed
    // set last replaces the vertical one. A blow from straight to the left gives (200, 300).
    SetVelocity((GetAABB().GetCentre() - from).Normalized() * kFling);
    Exclude(*this, kDyingBits, true);
    z_level = kDyingZ;
    bounces = kBounces;
    SetVelocityV(kFlingUp);
}

// The point nearest to the boss sorts first and is never picked. With two points the divisor is 1,
// so the result is the other one; a single point would make it zero.
Vector2 SnowMan::FindNewPos() const
{
    std::vector<Vector2> sorted(points.begin(), points.end());
    const Vector2 from = position;
    std::stable_sort(sorted.begin(), sorted.end(), [&from](const Vector2& a, const Vector2& b) {
        return (a - from).LengthSq() < (b - from).LengthSq();
    });
    return sorted[1 + rand2() % static_cast<unsigned>(sorted.size() - 1)];
}

void SnowMan::Draw()
{
    // TurnToward changes direction at once, but the pictures keep their old side until the turn is
    // over. The turning animation is mirrored the opposite way to the others.
    if (turnTimer == 0.0f) {
        const bool mirrored = direction < 0.0f;
        for (AnimatedSprite* a : {&runAni, &kickedAni, &throwAni, &jumpAni})
            a->SetFlip(mirrored, false);
        turnAni.SetFlip(!mirrored, false);
    }
    const float f = Blink(kickCooldown);
    const float alpha = state == kIntro ? colour[3] : colour[3] * f;
    AnimatedSprite* shown = &runAni;
    Vector2 at = position;
    const auto turning = [this]() {
        // With eight frames and 0.25 of the turn left, this shows frame 6.
        turnAni.SetCurFrame(static_cast<int>((1.0f - turnTimer) * static_cast<float>(Frames(turnAni))));
        return &turnAni;
    };
    switch (state) {
    case kIntro: {
        Sprite first = runAni.GetCurFrame();
        first.Draw(at, colour[0], colour[1], colour[2], alpha);
        Flash(first);
        return;
    }
    case kMoving:
        if (ground == 0) {
            // Vertical speed picks the frame: falling at 300 or faster gives the first, rising at
            // 300 or faster the last. With nine frames, the top of the jump shows frame 4.
            const float vy = std::clamp(GetVelocity().y / kJumpFrameSpeed, -1.0f, 1.0f);
            jumpAni.SetCurFrame(static_cast<int>((vy * 0.5f + 0.5f) * static_cast<float>(Frames(jumpAni) - 1)));
            shown = &jumpAni;
        } else if (turnTimer != 0.0f && runAni.cycle) {
            shown = turning();
        }
        break;
    case kThrowing:
        if (turnTimer != 0.0f) {
            if (runAni.cycle)
                shown = turning();
        } else {
            throwAni.SetCurFrame(static_cast<int>((1.0f - stateTimer) * static_cast<float>(Frames(throwAni))));
            shown = &throwAni;
        }
        break;
    case kKicked:
        shown = &kickedAni;
        break;
    case kDying: {
        // The animation is over after the first third of a unit on the timer. Meanwhile the
        // picture climbs from 10 below its place: at stateTimer = 4.9, u is 0.3 and it is 7 below.
        const float u = std::min(3.0f * (kDyingTime - stateTimer), 1.0f);
        deathAni.SetCurFrame(static_cast<int>(u * static_cast<float>(Frames(deathAni) - 1)));
        shown = &deathAni;
        at = at - Vector2(0.0f, (1.0f - u) * kSinking);
        break;
    }
    default:
        break;
    }
    shown->Draw(at, colour[0], colour[1], colour[2], alpha);
    Flash(shown->GetCurFrame());
}

void SnowMan::Flash(const Sprite& frame) const
{
    if (!shadow_build)
        DrawFlash(frame, position, blastCooldown);
}
