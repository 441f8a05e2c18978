/*
 * Runs a boss fight as a state machine: Update refreshes cornerPos from the physics body, then
 * calls the handler of the current state, which spends stateTimer. Choose picks a target and Hop
 * chases a moving point along an arc to it, with Pumps as a possible break halfway; landing leads
 * back to Choose. OnCollision and OnExplore take lives from outside that cycle. A stomp diverts it
 * through Knocked, whose afterKick flag alters the next choice and hop, while Die ends it for
 * good. Draw turns the same state and timers into a picture.
 */
#include "bosses/Hag.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/core/Circle2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "enemies/Pump.h"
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
// The body is the picture less 80 at each side and 60 at the top.
constexpr float kSideInset = 80.0f;
constexpr float kTopInset = 60.0f;
constexpr float kCornerRadius = 32.0f;
constexpr float kCameraOffset = 150.0f;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kEverything = 0xFFFFFFFFu;
constexpr int kDyingZ = 10;
constexpr int32_t kLives = 15;
constexpr int kMinFrames = 3;

// The introduction: camera lift and dialog anchors.
constexpr float kIntroLift = 90.0f;
const Vector2 kHeroAnchor(97.0f, 0.0f);
const Vector2 kBossAnchor(-10.0f, 3.0f);

// Choosing: the waits before the hop, with a turn and without, and the
// extra haste after a knock-down.
constexpr float kTurnRate = 1.0f;
constexpr float kSettleRate = 3.0f;
constexpr float kKickHaste = 3.0f;
// Settling on the hop's start: slowly when near, fast when far.
constexpr float kSettleNear = 10.0f;
constexpr float kSettleFar = 50.0f;
constexpr float kSettleSlow = 50.0f;
constexpr float kSettleFast = 200.0f;

// The hop: its pace over the ground, the arc (a dip after a knock-down),
// and the chase of the path point.
constexpr float kHopPace = 400.0f;
constexpr float kArc = 15.0f;
constexpr float kChaseNear = 20.0f;
constexpr float kChaseFar = 100.0f;
constexpr float kChaseSlow = 100.0f;
constexpr float kChaseFast = 1000.0f;
// A hop may stop for pumps as its timer passes the middle.
constexpr float kMiddle = 0.5f;
constexpr float kResumeHop = 0.49f;
constexpr unsigned kStopChances = 10;
constexpr unsigned kStopFrom = 6;
constexpr size_t kMostPumps = 5;
constexpr uint32_t kDynamicBlockers = 1;

// The ghost trail.
constexpr float kTrailRate = 20.0f;
constexpr float kTrailSpacing = 20.0f;
constexpr float kGhostLife = 0.4f;
constexpr float kGhostAlpha = 0.3f;

// Pumps: three per stop, made below her, thrown away from her face.
constexpr float kPumpRate = 0.75f;
constexpr float kPumpSteps = 3.48f;
const Vector2 kPumpOffset(20.0f, -120.0f);

// A blast's red flash fades in a third of a second.
constexpr float kFlashRate = 3.0f;

// Knocked down and dying.
constexpr float kKnockedDrop = -450.0f;
constexpr float kKnockedRate = 2.0f;
constexpr float kHeroLift = 4.0f;
constexpr float kBounce = 400.0f;
constexpr float kPush = 200.0f;
constexpr float kPushUp = 300.0f;
constexpr float kDyingDrop = -500.0f;
constexpr float kDyingTime = 5.0f;
constexpr float kDeadAt = 0.1f;

// Speed toward a point over a distance d: slow within near, fast beyond
// far, in between on a line.
float Approach(float d, float near, float far, float slow, float fast)
{
    if (d < near)
        return slow;
    // The line meets both flat parts, so the speed never jumps. With the hop's values, a distance
    // of 60 gives (60 - 20) * 900 / 80 + 100 = 550.
    if (d <= far)
        return (d - near) * (fast - slow) / (far - near) + slow;
    return fast;
}

int Frames(const AnimatedSprite& animation)
{
    // Signed, so that taking one from an empty animation's count gives -1 rather than a huge
    // number.
    return static_cast<int>(animation.frames.size());
}

// Ascending by the key, swapping every later smaller entry into place.
void ExchangeSort(std::vector<Vector2>& points, const std::function<float(const Vector2&)>& key)
{
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (key(points[j]) < key(points[i]))
                std::swap(points[i], points[j]);
}

}  // namespace

Vector2 Hag::lastTrail;

Hag::Hag(File& file, const std::string& key)
    : Boss(file, key),
      PhysicsSmotchBoxObject(GetSpriteBox().min + Vector2(kSideInset, 0.0f),
                             GetSpriteBox().max - Vector2(kSideInset, kTopInset), kCornerRadius)
{
    // A target is never one of the two nearest points.
    NeedFrames(kMinFrames);
    jumpAni.Load("hag_jump.anm");
    turnAni.Load("hag_turn.anm");
    kickedAni.Load("hag_kicked.anm");
    makePumpAni.Load("hag_make_pump.anm");
    standAni.Load("hag_stand.anm");
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);

    collisionEvent.Add(delegates.NewDelegate(this, &Hag::OnCollision));
    JoinAfloat(*this, upright);

    // Both ends start at the same point, so the first hop has no length and its timer runs out
    // almost at once; the first real target then comes from Choose.
    jumpStart = jumpTarget = points.front();
    lowest = points.front().y;
    for (const Vector2& p : points)
        lowest = std::min(lowest, p.y);
    if (ResumesFight()) {
        state = kHop;
    } else {
        state = kIntro;
        RecordFight();
    }
    stateTimer = 1.0f;
    facing = 1.0f;
    turning = afterKick = false;
    trailTimer = flashTimer = hitCooldown = 0.0f;
    const Box2 body = GetAABB();
    // Undoes the insets of the constructor's body: a body starting at x = 300 belongs to a picture
    // starting at 220. The height needs no change, as nothing is cut off at the bottom.
    cornerPos = position = Vector2(body.min.x - kSideInset, body.min.y);

    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Hag::OnExplore));
    lives = maxLives = kLives;
    portrait.Load("hag_stand.anm.2", ".hblur2");
    OnChangeLives();
}

Box2 Hag::GetCameraBox() const
{
    return GetSpriteBox().GetExtBos(Vector2(10000.0f, 10000.0f));
}

void Hag::Update()
{
    // Read before the state runs, so that distances are measured from where the physics left her
    // and not from last frame's place.
    const Box2 body = GetAABB();
    cornerPos = position = Vector2(body.min.x - kSideInset, body.min.y);
    bool pumpStopBegan = false;
    switch (state) {
    case kIntro:
        if (Introduce(stateTimer, body, kIntroLift, kHeroAnchor, kBossAnchor)) {
            state = kHop;
            stateTimer = 1.0f;
        }
        break;
    case kChoose:
        Choose();
        break;
    case kHop:
        pumpStopBegan = !Hop();
        break;
    case kPumps:
        Pumps();
        break;
    case kKnocked:
        Knocked();
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    const float dt = FrameDeltaTime();
    CountDown(flashTimer, kFlashRate * dt);
    // The frame a pump stop begins leaves the hit cooldown as it is.
    if (!pumpStopBegan)
        CountDown(hitCooldown, dt);
}

void Hag::MoveToward(const Vector2& q, float speed)
{
    const Vector2 d = q - cornerPos;
    // The tiny addend keeps the division valid when she is exactly on the point; the velocity is
    // then zero.
    SetVelocity(d * (speed / (d.Length() + 1e-7f)));
}

void Hag::Choose()
{
    // Exactly 1 marks the first frame of the state, so the target is picked once per visit. Code
    // that enters kChoose must set the timer to 1.0f itself, or the old target stays.
    if (stateTimer == 1.0f) {
        turning = false;
        // After a knock-down the rush starts where she lies: the target of
        // the hop the stomp broke off may be far from her.
        jumpStart = afterKick ? cornerPos : jumpTarget;
        jumpTarget = FindNewPos();
        // A turn is shown only when the facing really changes. With the target straight above or
        // below, she keeps her facing and does not turn.
        if (cornerPos.x < jumpTarget.x) {
            turning = facing != -1.0f;
            facing = -1.0f;
        } else if (cornerPos.x > jumpTarget.x) {
            turning = facing != 1.0f;
            facing = 1.0f;
        }
    }
    // A turn slows the wait to rate 1 against 3 without one; after a knock-down these become 4 and
    // 6.
    const float rate = (turning ? kTurnRate : kSettleRate) + (afterKick ? kKickHaste : 0.0f);
    if (RunDown(stateTimer, rate)) {
        state = kHop;
        stateTimer = 1.0f;
        return;
    }
    // The chase in Hop may end a little off its target, so the wait is also used to drift onto the
    // start of the next hop.
    const float d = (jumpStart - cornerPos).Length();
    MoveToward(jumpStart, Approach(d, kSettleNear, kSettleFar, kSettleSlow, kSettleFast));
}

bool Hag::Hop()
{
    // The timer's rate is taken from the distance, so long and short hops have the same pace: 800
    // units give 400 / 800 = 0.5. The small addend covers a hop of no length, and a rush after a
    // knock-down goes twice as fast.
    const float dist = (jumpStart - jumpTarget).Length();
    const float rate = kHopPace / (dist + 0.0001f) * (afterKick ? 2.0f : 1.0f);
    const float before = stateTimer;
    const bool landed = RunDown(stateTimer, rate);
    const Vector2 centre = Centre();
    // Comparing the timer before and after the step catches the middle even when no frame lands on
    // it exactly.
    if (before >= kMiddle && stateTimer <= kMiddle && !afterKick) {
        const Hero* hero = Hero::Instance();
        const bool heroDead = hero && hero->IsDead();
        const bool blocked = !PhysicsSystem::Instance()->FindIntersectionD(GetAABB(), kDynamicBlockers).empty();
        const Game* game = Game::Instance();
        // Counted before the stop, so five pumps still allow three more, up to eight in all.
        const bool fewPumps = !game || game->GetObjects("Pump").size() <= kMostPumps;
        // Remainders 6 to 9 of 10 pass, four chances in ten, and the number is drawn only if the
        // hero lives and the way is free.
        if (!heroDead && !blocked && rand2() % kStopChances >= kStopFrom && fewPumps) {
            state = kPumps;
            stateTimer = 1.0f;
            Play("HagStop", centre);
            return false;
        }
    }
    if (landed) {
        state = kChoose;
        stateTimer = 1.0f;
        Play("HagStop", centre);
        turning = afterKick = false;
    }
    const float u = std::max(stateTimer, 0.0f);
    const float k = afterKick ? -kArc : kArc;
    // As u falls from 1 to 0 the point slides from start to target, and the sine lifts it most at
    // the middle. The height grows with the root of the distance: 400 units give 20 * 15 * 0.5 =
    // 150, and 1600 give 300. After a knock-down the same amount is taken away.
    Vector2 path = jumpTarget + (jumpStart - jumpTarget) * u +
                   Vector2(0.0f, std::sqrt(dist) * k * std::sin(u * kPi) * 0.5f);
    path.y = std::max(path.y, lowest);
    const float d = (path - cornerPos).Length();
    MoveToward(path, Approach(d, kChaseNear, kChaseFar, kChaseSlow, kChaseFast));
    Trail();
    return true;
}

void Hag::Trail()
{
    CountDown(trailTimer, kTrailRate * FrameDeltaTime());
    const Vector2 centre = Centre();
    ParticleManager* particles = ParticleManager::Instance();
    // Both limits must be met: a twentieth of a second since the last ghost and more than 20 units
    // from it. A timer already at zero stays there, so a slow stretch delays the ghost only until
    // she has moved far enough.
    if (trailTimer != 0.0f || (centre - lastTrail).Length() <= kTrailSpacing || !particles)
        return;
    trailTimer = 1.0f;
    // The frame Draw last selected, so the ghost repeats the pose that was on screen.
    const Sprite frame = jumpAni.GetCurFrame();
    OrrinParticle* ghost = OrrinParticle::Alloc();
    // The ghost is placed by its centre while cornerPos is a corner, hence the half size.
    const Vector2 half(frame.width * 0.5f, frame.height * 0.5f);
    ghost->InitVel(frame.name, cornerPos + half, Vector2(0.0f, 0.0f), kGhostLife, kGhostAlpha, -1.0f, 1.0f, 0.0f);
    ghost->sprite = frame;
    ghost->sprite.SetFlip(facing > 0.0f, false);
    ghost->z = z_level - 1;
    particles->Add(ghost);
    lastTrail = centre;
}

void Hag::Pumps()
{
    SetVelocity(Vector2(0.0f, 0.0f));
    const float before = stateTimer;
    const bool done = RunDown(stateTimer, kPumpRate);
    // A pump is made whenever the whole part of timer * 3.48 changes. From 1 to 0 it goes 3, 2, 1,
    // 0, so the three come at about 0.86, 0.57 and 0.29.
    if (static_cast<int>(before * kPumpSteps) != static_cast<int>(stateTimer * kPumpSteps)) {
        const Vector2 centre = Centre();
        Play("HagPump", centre);
        // The minus signs follow the reversed meaning of facing: at -1, with the target to her
        // right, a centre at x = 500 puts the pump at 520, heading right.
        if (Game* game = Game::Instance())
            game->Add(new Pump(Vector2(centre.x - facing * kPumpOffset.x, centre.y + kPumpOffset.y), -facing));
    }
    if (done) {
        state = kHop;
        // Just under the middle, so the rest of this hop cannot pass the halfway test again and
        // stop a second time.
        stateTimer = kResumeHop;
    }
}

void Hag::Knocked()
{
    // The fall ends on her lowest point rather than inside the floor.
    const float dt = FrameDeltaTime();
    // Negative while she is above the lowest point. Over a frame of 1/60 second, 3 units of room
    // limit the fall to -180 and 10 units leave the full -450. Once at or below that height she
    // stays still.
    const float room = lowest - cornerPos.y;
    SetVelocity(Vector2(0.0f, dt > 0.0f ? std::min(0.0f, std::max(kKnockedDrop, room / dt)) : 0.0f));
    if (!RunDown(stateTimer, kKnockedRate))
        return;
    const Hero* hero = Hero::Instance();
    // She lies there until the hero has left her box, because contact with him is restored below
    // and would otherwise begin with the two overlapping.
    if (hero && hero->GetAABB().TestIntersection(GetAABB()))
        return;
    state = kChoose;
    stateTimer = 1.0f;
    turning = false;
    afterKick = true;
    // Takes back the bit OnCollision set at the stomp; without this she and the hero would keep
    // passing through each other.
    GetObject()->properties.exclusion &= ~kHeroCategory;
}

void Hag::Dying()
{
    SetVelocityV(kDyingDrop);
    const float before = DyingStep(stateTimer);
    // Testing for the crossing of 0.1, not for being below it, ties the end of the fight to a
    // single step.
    if (Passes(before, stateTimer, kDeadAt)) {
        OnDead();
        alive = false;
    }
}

void Hag::Die(const Vector2& from)
{
    // This state makes both hit handlers return early, so a dying hag loses no further lives. It
    // also replaces the kKnocked that a final stomp has just set.
    state = kDying;
    stateTimer = kDyingTime;
    const Vector2 away = Centre() - from;
    SetVelocity(away * (kPush / (away.Length() + 1e-7f)));
    GetObject()->properties.exclusion = kEverything;
    z_level = kDyingZ;
    SetVelocityV(kPushUp);
    dBodySetGravityMode(GetObject()->GetBody(), 1);
}

Vector2 Hag::FindNewPos() const
{
    // A copy, because sorting must not disturb the level's own order of the points.
    std::vector<Vector2> sorted(points.begin(), points.end());
    const Vector2 from = cornerPos;
    if (afterKick) {
        ExchangeSort(sorted, [&from](const Vector2& p) { return std::fabs(p.x - from.x); });
        return sorted.back();
    }
    ExchangeSort(sorted, [&from](const Vector2& p) { return (p - from).Length(); });
    // The first two entries, the nearest, are skipped: with six points the remainder 0 to 3 gives
    // index 2 to 5. With three points the choice is always the last, and with two the remainder
    // would divide by zero.
    return sorted[2 + rand2() % static_cast<unsigned>(sorted.size() - 2)];
}

void Hag::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (state == kKnocked || state == kDying)
        return;
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    // A touch from above counts as a stomp only once the cooldown is over; until then it is
    // treated like a touch from the side.
    if (!hero->TestDownIntersection(point) || hitCooldown != 0.0f) {
        if (TouchHurts(*hero, GetAABB(), point))
            hero->Attack(point);
        return;
    }
    hitCooldown = 1.0f;
    state = kKnocked;
    stateTimer = 1.0f;
    Hero::ParticleEffectJump(point);
    // The hero passes through her while she is down, so he cannot land on her again; Knocked ends
    // this.
    GetObject()->properties.exclusion |= kHeroCategory;
    hero->SetJump(kBounce, false, false);
    hero->MoveOffset(Vector2(0.0f, kHeroLift));
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(point);
    Play("HagKick", Centre());
    if (DecLife())
        Die(point);
}

void Hag::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (state == kKnocked || state == kDying)
        return;
    // The flash doubles as the blast cooldown: while it fades, further blasts take no life. Unlike
    // a stomp, a blast she survives leaves her state and hop untouched.
    if (!Circle2(centre, radius).TestIntersection(GetAABB()) || flashTimer != 0.0f)
        return;
    flashTimer = 1.0f;
    Play("HagKick", Centre());
    if (DecLife())
        Die(centre);
}

void Hag::Draw()
{
    const bool mirrored = facing > 0.0f;
    for (AnimatedSprite* a : {&jumpAni, &turnAni, &kickedAni, &makePumpAni, &standAni})
        a->SetFlip(mirrored, false);
    const float b = Blink(hitCooldown);
    const float t = stateTimer;
    AnimatedSprite* shown = &standAni;
    switch (state) {
    case kChoose:
        if (turning) {
            // The timer falls, so the frames play from last to first: of 8 frames, 0.5 shows
            // number 4.
            turnAni.SetCurFrame(static_cast<int>(t * static_cast<float>(Frames(turnAni))));
            shown = &turnAni;
        }
        break;
    case kHop:
        // The sine plays the frames forward and then back within one hop: of 8 frames, number 5
        // shows both at 0.75 and at 0.25.
        jumpAni.SetCurFrame(static_cast<int>(std::sin(t * kPi) * static_cast<float>(Frames(jumpAni))));
        shown = &jumpAni;
        break;
    case kPumps: {
        // The fraction of three times the timer repeats the animation three times in a stop, once
        // per pump. At 0.5 it is 0.5, which picks frame 4 of 9.
        const float f = std::clamp(3.0f * t - std::floor(3.0f * t), 0.0f, 1.0f);
        makePumpAni.SetCurFrame(static_cast<int>(f * static_cast<float>(Frames(makePumpAni) - 1)));
        shown = &makePumpAni;
        break;
    }
    case kKnocked:
    case kDying:
        shown = &kickedAni;
        break;
    case kIntro:
    default: {
        // A copy of the first frame, so the flip stays off the animation's own sprite; an
        // animation without frames gives an empty sprite instead of a bad access.
        Sprite first = standAni.frames.empty() ? Sprite() : *standAni.frames.front();
        first.SetFlip(mirrored, false);
        first.Draw(cornerPos, colour[0], colour[1], colour[2], colour[3]);
        DrawFlash(first, cornerPos, flashTimer);
        return;
    }
    }
    shown->Draw(cornerPos, 1.0f, 1.0f, 1.0f, b);
    DrawFlash(shown->GetCurFrame(), cornerPos, flashTimer);
}
