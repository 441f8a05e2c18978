/*
 * Runs the penguin boss as a set of states. Update hands the frame to the current state's method
 * and then calls Tail, which takes the picture position from the physics body again and ages the
 * contact counters and timers. OnCollision refreshes ground, left and right and turns a stomp into
 * kStunned or kDying; Run reads those counters to decide on jumps, turns and throws. A throw
 * follows a run or a stun and leads back to running, while kDying has no way out. Draw picks the
 * picture from the same state and timers.
 */
#include "bosses/BossPen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "enemies/Druid.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
// The body is the picture less 30 at the sides, 3 below and 40 above.
constexpr float kSideInset = 30.0f;
constexpr float kBottomInset = 3.0f;
constexpr float kTopInset = 40.0f;
constexpr float kCornerRadius = 40.0f;
constexpr float kCameraOffset = 180.0f;
constexpr float kMass = 400.0f;
constexpr float kFriction = 50000.0f;
constexpr uint32_t kMask = 15;
constexpr uint32_t kCategory = 2;
constexpr uint32_t kExclusion = 2;
// Stunned it falls through the one-way lines; dying, through the hero too.
constexpr uint32_t kOneWayLines = 0x100000;
// The bits of kSolidBits less the lowest, so a dying body still meets the plain level lines and
// gets its bounce there.
constexpr uint32_t kDyingBits = 0x10000C;
// What it stands on and bumps into: lines, the hero, things thrown.
constexpr uint32_t kSolidBits = 0x10000D;
constexpr int kDyingZ = 11;
constexpr int32_t kLives = 10;
constexpr int kMinFrames = 2;

// The introduction.
constexpr float kIntroLift = 80.0f;
const Vector2 kHeroAnchor(47.0f, 0.0f);
const Vector2 kBossAnchor(0.0f, 23.0f);
const Vector2 kFreshStep(100.0f, 0.0f);
const Vector2 kFirstRun(450.0f, 0.0f);
const Vector2 kResumeStep(300.0f, 0.0f);

// Running: a target this near is reached; the speed grows with the kick
// cooldown.
constexpr float kReached = 150.0f;
constexpr float kRunSpeed = 400.0f;
constexpr float kKickSpeed = 300.0f;
constexpr float kJumpCooldownRate = 0.5f;
// Jumps only with the hero this far off and not above it, toward targets
// this much higher.
constexpr float kHeroFar = 200.0f;
constexpr float kHeroAbove = 100.0f;
constexpr float kJumpRise = 30.0f;
constexpr float kJumpSpeed = 820.0f;
// Just off a ledge the ground counter reads this.
constexpr int kOffLedge = 1;
constexpr float kTurnRate = 3.0f;
constexpr float kLandedRate = 5.0f;
constexpr float kFrameTime = 9.0f;
constexpr float kFastestFrame = 0.03f;

// Throwing druids: none while more than this many live.
constexpr size_t kMostDruids = 14;
constexpr float kThrowRate = 2.0f;
constexpr float kThrowAt = 0.9f;
const Vector2 kDruidOffset(-50.0f, 0.0f);
constexpr float kDruidSpread = 200.0f;
constexpr float kDruidLift = 800.0f;
const Vector2 kPuffOffset(0.0f, 30.0f);

// Stomps and the end.
constexpr float kStunRate = 1.0f;
constexpr float kStompCooldown = 1.8f;
constexpr float kStompable = 0.5f;
constexpr float kHeroLift = 5.0f;
constexpr float kBounce = 500.0f;
constexpr float kStunnedBounce = 400.0f;
constexpr float kKnockDown = -300.0f;
constexpr float kDeathBounce = 0.8f;
constexpr float kDyingTime = 5.0f;
constexpr float kJumpFrameSpeed = 300.0f;
constexpr float kSinking = 10.0f;
constexpr float kBlinkRate = 50.0f * kPi * 0.3f;
constexpr float kBlinkEdge = -0.2f;

int Frames(const AnimatedSprite& animation)
{
    return static_cast<int>(animation.frames.size());
}

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

}  // namespace

BossPen::BossPen(File& file, const std::string& key)
    : Boss(file, key),
      PhysicsSmotchBoxObject(GetSpriteBox().min + Vector2(kSideInset, kBottomInset),
                             GetSpriteBox().max - Vector2(kSideInset, kTopInset), kCornerRadius)
{
    // The first point is the start, and a target always differs from the nearest.
    NeedFrames(kMinFrames);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMask, kMask, kCategory, kExclusion);
    collisionEvent.Add(delegates.NewDelegate(this, &BossPen::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    upright.Lock(*this);
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);
    MoveOffset(points.front() - GetAABB().min);

    runAni.Load("pen_run.anm");
    turnAni.Load("pen_turn.anm");
    kickedAni.Load("pen_kicked.anm");
    jumpAni.Load("pen_jump.anm");
    attackAni.Load("pen_attack.anm");
    deathAni.Load("pen_death.anm");
    position = points.front();

    if (ResumesFight()) {
        state = kRunning;
        direction = 1.0f;
        target = position + kResumeStep;
    } else {
        state = kIntro;
        direction = -1.0f;
        target = position - kFreshStep;
        RecordFight();
    }
    stateTimer = 1.0f;
    ground = left = right = throwsLeft = 0;
    turnTimer = 0.0f;
    landed = 1.0f;
    kickCooldown = jumpCooldown = 0.0f;
    throwWait = 1.0f;
    lives = maxLives = kLives;
    // Both branches step sideways from position, so this gives -1 or +1. A 0 would pin the boss in
    // place, since Run multiplies its speed by direction.
    direction = Sign(target.x - position.x);

    portrait.Load("pen_run.anm.2", ".hblur2");
    anchor = 0;
    position = points.front();
    OnChangeLives();
}

Box2 BossPen::GetCameraBox() const
{
    return GetSpriteBox().GetExtBos(Vector2(10000.0f, 10000.0f));
}

// The state's method must run before Tail: a contact that sets ground to 5 is then read as 5, 4,
// 3, 2 and 1 over five updates before the boss counts as airborne.
void BossPen::Update()
{
    switch (state) {
    case kIntro:
        Intro();
        break;
    case kRunning:
        Run();
        break;
    case kStunned:
        Stunned();
        break;
    case kThrowing:
        Throwing();
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    Tail();
}

void BossPen::Intro()
{
    SetVelocityH(0.0f);
    if (!Introduce(stateTimer, GetAABB(), kIntroLift, kHeroAnchor, kBossAnchor))
        return;
    target = position + kFirstRun;
    state = kRunning;
    stateTimer = 1.0f;
    direction = 1.0f;
    turnTimer = 1.0f;
    runAni.SetFirstFrame();
}

// Leaves the timers alone when the side is unchanged, so a turn under way is not restarted. A new
// turn takes a third of a second once it runs, and jumpCooldown, falling at half speed in Run,
// about two seconds.
void BossPen::TurnToward(float value)
{
    const float s = value < 0.0f ? -1.0f : 1.0f;
    if (s == direction)
        return;
    direction = s;
    turnTimer = 1.0f;
    jumpCooldown = 1.0f;
}

void BossPen::Run()
{
    const Box2 box = GetAABB();
    const Vector2 centre = box.GetCentre();
    if ((position - target).Length() < kReached && ground != 0) {
        target = FindNewPos();
        TurnToward(target.x - centre.x);
    }
    const float dt = FrameDeltaTime();
    CountDown(jumpCooldown, kJumpCooldownRate * dt);

    const Hero* hero = Hero::Instance();
    // Without a hero h stays at kHeroFar and heroAbove false, so both hero tests pass and the boss
    // still jumps.
    float h = kHeroFar;
    bool heroAbove = false;
    if (hero) {
        h = (hero->GetDownCircle().centre - Vector2(centre.x, box.max.y)).Length();
        const Vector2 heroCentre = hero->GetAABB().GetCentre();
        heroAbove = std::fabs(heroCentre.x - centre.x) < kHeroAbove && heroCentre.y > centre.y;
    }
    const float rise = target.y - position.y;
    // With position.y at 100 and a target at 160 the rise is 60, above 30, so it jumps once
    // jumpCooldown is 0. When ground reads 1, the last frame before it counts as airborne, the
    // cooldown is ignored, or it would drop off the ledge instead of leaping.
    if (h >= kHeroFar && rise > kJumpRise && !heroAbove && ground != 0 &&
        (jumpCooldown == 0.0f || ground == kOffLedge)) {
        SetVelocityV(kJumpSpeed);
        jumpCooldown = 0.5f + fRandom(0.5f);
        Play("PenJump", centre);
    }
    // After the throw that follows a stun kickCooldown is near 0.5, which gives 400 + 300 * 0.5 =
    // 550; the speed then sinks to 400 as the cooldown ends.
    SetVelocityH(direction * (kRunSpeed + kKickSpeed * kickCooldown));
    if (ground != 0)
        TurnAtWall(direction, turnTimer, left, right);
    if (turnTimer != 0.0f)
        SetVelocityH(0.0f);

    // RunDown stands first in the chain so the wait keeps falling while the other conditions block
    // a throw. Once it has run out, the throw comes as soon as the rest allow it.
    if (!RunDown(throwWait, 1.0f) || ground == 0 || kickCooldown != 0.0f || turnTimer != 0.0f)
        return;
    if (hero && (hero->IsDead() || hero->IsRestore()))
        return;
    const Game* game = Game::Instance();
    if (game && game->GetObjects("Druid").size() > kMostDruids) {
        throwWait = 1.0f;
        return;
    }
    state = kThrowing;
    stateTimer = 1.0f;
    throwsLeft = 1;
    throwWait = 2.0f + fRandom(2.0f);
    Play("PenTuz", centre);
}

void BossPen::Stunned()
{
    Exclude(*this, kOneWayLines, true);
    if (!RunDown(stateTimer, kStunRate))
        return;
    // Must be undone before leaving the state, or the boss would go on falling through one-way
    // lines while it runs.
    Exclude(*this, kOneWayLines, false);
    state = kThrowing;
    stateTimer = 1.0f;
    throwsLeft = 1;
    // By now kickCooldown has fallen from 1.8 to about 0.8; raising it to 1 makes it reach
    // kStompable about when the half-second throw ends.
    kickCooldown = 1.0f;
    Play("PenTuz", GetAABB().GetCentre());
}

void BossPen::Throwing()
{
    SetVelocityH(0.0f);
    const float before = stateTimer;
    const bool done = RunDown(stateTimer, kThrowRate);
    // The timer crosses 0.9 in a single update however long the frame is, so one druid leaves per
    // throw, about 0.05 seconds in at a rate of 2.
    if (before > kThrowAt && stateTimer <= kThrowAt) {
        const Vector2 c = GetAABB().GetCentre();
        Play("PenShot", c);
        Druid* druid = new Druid(c + kDruidOffset, z_level - 1);
        druid->SetVelocity(Vector2(fRandom(kDruidSpread) - kDruidSpread / 2.0f, kDruidLift + fRandom(kDruidSpread)));
        druid->drawn = druid->seen = true;
        if (Game* game = Game::Instance())
            game->Add(druid);
        if (ParticleSystem* effects = ParticleSystem::Instance())
            effects->PlayPS2("pen_effect.psx", "smoke2.tga", c + kPuffOffset, z_level - 1, 0.0f, 2.0f, 1.0f);
    }
    if (!done)
        return;
    --throwsLeft;
    state = throwsLeft > 0 ? kThrowing : kRunning;
    stateTimer = 1.0f;
}

void BossPen::Dying()
{
    DyingStep(stateTimer);
    if (stateTimer == 0.0f)
        OnDead();
}

void BossPen::Tail()
{
    position = GetAABB().min - Vector2(kSideInset, kBottomInset);
    for (int* counter : {&ground, &left, &right})
        if (*counter != 0)
            --*counter;
    const float dt = FrameDeltaTime();
    // The turn waits for runAni.cycle, the same condition under which Draw shows turnAni, so no
    // part of the turn passes unseen.
    if (runAni.cycle)
        CountDown(turnTimer, kTurnRate * dt);
    CountDown(kickCooldown, dt);
    // The added 1 avoids a division by zero at rest. At speed 400 the delay is 9 / 401, about
    // 0.022; below 299 min holds it at 0.03, which makes that constant the longest delay.
    runAni.SetDelay(std::min(kFrameTime / (std::fabs(GetVelocity().x) + 1.0f), kFastestFrame));
    CountDown(landed, kLandedRate * dt);
}

void BossPen::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (state == kStunned && hero) {
        hero->MoveOffset(Vector2(0.0f, kHeroLift));
        hero->SetJump(kStunnedBounce, false, false);
        return;
    }
    const Vector2 centre = GetAABB().GetCentre();
    const Vector2 d = point - centre;
    const Vector2 n = d * (1.0f / (d.Length() + 1e-7f));
    if ((CategoryOf(other) & kSolidBits) != 0) {
        if (n.x > std::fabs(n.y))
            right = kContactFrames;
        if (-n.x > std::fabs(n.y))
            left = kContactFrames;
        if (-n.y > std::fabs(n.x)) {
            // landed reaches 0 a fifth of a second after the last ground contact, so short gaps in
            // the contact make no landing sound.
            if (ground == 0 && state != kDying && landed == 0.0f)
                Play("PenEndJump", centre);
            ground = kContactFrames;
            landed = 1.0f;
            if (state == kDying) {
                // A fall at 300 becomes a rise at 240. The full exclusion set below then lets the
                // body pass through everything, so it bounces once.
                SetVelocityV(kDeathBounce * std::fabs(GetVelocity().y));
                Play("BossHit", centre);
                GetObject()->properties.exclusion = 0xFFFFFFFFu;
                return;
            }
        }
    }
    if (!hero)
        return;
    const bool stomp = hero->TestDownIntersection(point);
    // A stomp while kickCooldown is still 0.5 or more fails here and returns at the test below, so
    // neither the boss nor the hero is hurt.
    if (stomp && kickCooldown < kStompable && state != kDying) {
        Hero::ParticleEffectJump(point);
        state = kStunned;
        stateTimer = 1.0f;
        kickCooldown = kStompCooldown;
        Exclude(*this, kOneWayLines, true);
        hero->MoveOffset(Vector2(0.0f, kHeroLift));
        hero->SetJump(kBounce, false, false);
        if (ComboManager* combos = ComboManager::Instance())
            combos->OnJumpOnBot(point);
        SetVelocityV(kKnockDown);
        Play("PenKick", centre);
        // kStunned is already set at this point; when the last life goes, kDying replaces it and
        // the exclusion widens to the hero.
        if (DecLife()) {
            state = kDying;
            stateTimer = kDyingTime;
            Exclude(*this, kDyingBits, true);
            z_level = kDyingZ;
        }
        return;
    }
    if (state == kDying || stomp)
        return;
    if (TouchHurts(*hero, GetAABB(), point)) {
        hero->Attack(point);
        TurnToward(FindNewPos().x - centre.x);
    }
    if (n.x > 0.0f)
        right = kContactFrames;
    else if (n.x < 0.0f)
        left = kContactFrames;
}

// Sorts a copy by distance, leaving the level's order alone, and skips index 0, the nearest. With
// four points it draws 1 plus 0 to 2, one of the three farther ones. With a single point the
// modulo would be by zero, hence kMinFrames.
Vector2 BossPen::FindNewPos() const
{
    std::vector<Vector2> sorted(points.begin(), points.end());
    const Vector2 from = position;
    std::stable_sort(sorted.begin(), sorted.end(), [&from](const Vector2& a, const Vector2& b) {
        return (a - from).LengthSq() < (b - from).LengthSq();
    });
    return sorted[1 + rand2() % static_cast<unsigned>(sorted.size() - 1)];
}

void BossPen::Draw()
{
    if (turnTimer == 0.0f) {
        const bool mirrored = direction < 0.0f;
        for (AnimatedSprite* a : {&runAni, &turnAni, &kickedAni, &attackAni, &jumpAni})
            a->SetFlip(mirrored, false);
    }
    const float f = kickCooldown == 0.0f || std::sin(kickCooldown * kBlinkRate) > kBlinkEdge ? 1.0f : 0.0f;
    const float alpha = colour[3] * f;
    AnimatedSprite* shown = &runAni;
    Vector2 at = position;
    switch (state) {
    case kIntro: {
        Sprite first = runAni.frames.empty() ? Sprite() : *runAni.frames.front();
        first.SetFlip(runAni.flipX, false);
        first.Draw(at, colour[0], colour[1], colour[2], alpha);
        return;
    }
    case kRunning:
        if (ground == 0 && landed == 0.0f) {
            // Vertical speeds from -300 to 300 are spread over the jump frames: with 11 of them a
            // fast fall shows frame 0, the peak frame 5 and a fast rise frame 10.
            const float vy = std::clamp(GetVelocity().y / kJumpFrameSpeed, -1.0f, 1.0f);
            jumpAni.SetCurFrame(static_cast<int>((vy * 0.5f + 0.5f) * static_cast<float>(Frames(jumpAni) - 1)));
            shown = &jumpAni;
        } else if (turnTimer != 0.0f && runAni.cycle) {
            const int n = std::max(Frames(turnAni), 1);
            Sprite still = turnAni.frames.empty() ? Sprite()
                                                  : *turnAni.frames[static_cast<size_t>(
                                                        static_cast<int>((1.0f - turnTimer) * static_cast<float>(n)) % n)];
            still.SetFlip(turnAni.flipX, false);
            still.Draw(at, colour[0], colour[1], colour[2], alpha);
            return;
        }
        break;
    case kStunned:
        shown = &kickedAni;
        break;
    case kThrowing:
        attackAni.SetCurFrame(
            static_cast<int>((1.0f - stateTimer) * static_cast<float>(Frames(attackAni)) * 2.0f));
        shown = &attackAni;
        break;
    case kDying: {
        // u reaches 1 once a third of a unit has gone from the timer; until then the picture is
        // drawn up to 10 lower and rises into place.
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
}
