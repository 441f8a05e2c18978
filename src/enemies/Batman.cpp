/*
 * Runs the bat as a three-state machine whose single timer means rest, progress round the loop or
 * time left to fall, depending on the state. Sleep watches for the hero, rebuilds both loops to
 * his depth and copies one into flightPath; Fly turns the timer into a point moving along that
 * copy and steers the body after it, or after the hero during a dive. The stomp, blast, slide and
 * crusher handlers end in KillExt, which hands the body to gravity and to Tumble. Tumble and
 * OnCollision share bounceCount, which allows one bounce before the body falls through everything.
 */
#include "enemies/Batman.h"

#include <algorithm>
#include <cmath>

#include "app/core/Circle2.h"
#include "app/core/Countdown.h"
#include "enemies/ClosedPath.h"
#include "hero/Hero.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RecordParams.h"

namespace {

constexpr uint32_t kPassThrough = 0x39;
constexpr float kMass = 0.05f;
constexpr float kDefaultReach = 256.0f;
// Once the hero is below, the loops' reach is the drop from the roost to his feet held within
// these limits: a drop of 90 gives 128, one of 300 stays 300.
constexpr float kMinReach = 128.0f;
constexpr float kMaxReach = 512.0f;
constexpr int kCutPasses = 2;
constexpr int kAveragePasses = 8;
// The hero wakes the bat from below within these.
constexpr float kWakeDepth = 500.0f;
constexpr float kWakeAside = 300.0f;
// The rest, turn and loop timers start at 1, so a rate r runs them out in 1/r seconds: half a
// second of rest, a third for a turn, 2.5 for a loop. The death timer starts at kDeathTime
// instead.
constexpr float kRestRate = 2.0f;
constexpr float kTurnRate = 3.0f;
constexpr float kLoopRate = 0.4f;
constexpr float kDyingRate = 1.0f;
// The tilt leans along the loop, kept near level.
const Vector2 kTiltLevel(3.0f, 0.0f);
// Dive: the hero's feet within this, the bat near home and not far out on the wrong side.
constexpr float kDiveReach = 300.0f;
constexpr float kDiveHome = 600.0f;
constexpr float kDiveBelow = 20.0f;
constexpr float kPassAside = 160.0f;
constexpr float kPassHeight = 30.0f;
// Steering speeds: slow near the target, fast far from it.
constexpr float kSlowSpeed = 40.0f;
constexpr float kFastSpeed = 220.0f;
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kLanding = 5.0f;
// Wing beats by the vertical speed.
constexpr float kClimbing = 200.0f;
constexpr float kClimbDelay = 0.01f;
constexpr float kDiveDelay = 0.05f;
constexpr float kFlyDelay = 0.025f;
constexpr float kDeadDelay = 0.04f;
constexpr float kTiltFade = 10.0f;
// Deaths.
constexpr float kBlastReach = 40.0f;
constexpr float kBlastThrow = 500.0f;
constexpr float kStompThrow = 200.0f;
constexpr float kSlideThrow = 400.0f;
constexpr uint32_t kDeadCategory = 0x400;
constexpr uint32_t kDeadGroup = 0x21;
// The one category a dead bat still meets, and the one OnCollision accepts as a bounce.
constexpr uint32_t kGround = 1;
constexpr float kDeadBounce = 1.3f;
constexpr float kDeadBounceVelocity = 1.0f;
constexpr int kDeadZ = 10;
constexpr float kDeathTime = 5.0f;
constexpr int kBounceUpdates = 5;
constexpr float kSpinFactor = 0.1f;

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

}  // namespace

// Each pass reads the old path and fills a separate deque, so no point is computed from a
// neighbour already moved. A cut pass triples the count, an averaging pass keeps it: 4 points
// become 12, then 36 after two cuts. Adding n before the modulo keeps the unsigned index from
// wrapping below zero at j = 0. An empty path stays empty.
void SmotchPathCicle(std::deque<Vector2>& path, int cutPasses, int averagePasses)
{
    constexpr float kCut = 0.3f;
    for (int pass = 0; pass < cutPasses && !path.empty(); ++pass) {
        const size_t n = path.size();
        std::deque<Vector2> cut;
        for (size_t j = 0; j < n; ++j) {
            const Vector2& prev = path[(j + n - 1) % n];
            const Vector2& next = path[(j + 1) % n];
            cut.push_back(path[j] + (prev - path[j]) * kCut);
            cut.push_back(path[j]);
            cut.push_back(path[j] + (next - path[j]) * kCut);
        }
        path.swap(cut);
    }
    for (int pass = 0; pass < averagePasses && !path.empty(); ++pass) {
        const size_t n = path.size();
        std::deque<Vector2> mean;
        for (size_t j = 0; j < n; ++j)
            mean.push_back((path[(j + n - 1) % n] + path[j] + path[(j + 1) % n]) / 3.0f);
        path.swap(mean);
    }
}

Batman::Batman(File& file, const std::string& key, const TiXmlElement* element)
    : BaseFragMovingAI(file, key, element)
{
    flyAnim.Load("batman_fly.anm");
    turnAnim.Load("bat_turn.anm");
    sleepAnim.Load("bat_sleep.anm");
    Properties().exclusion |= kPassThrough;
    EnableGravity(false);
    collisionEvent.Add(delegates.NewDelegate(this, &Batman::OnCollision));
    PhysicsSystem::Instance()->Add(this);
    // The loop's depth and width, in units either way.
    loopDepth = RecordFloat(*this, 0, {-10000.0f, 10000.0f});
    loopWidth = RecordFloat(*this, 1, {-10000.0f, 10000.0f});
    if (loopDepth == 0.0f)
        loopDepth = kDefaultReach;
    if (loopWidth == 0.0f)
        loopWidth = kDefaultReach;
    // Sleep moves the bat to leftLoop's front from its first update, so the loops must be built
    // here, before the hero has ever been near.
    const Vector2 c = BoxCentre();
    BuildLoops(c, c);
    SetMass(kMass);
    direction = 1.0f;
    turnTimer = 0.0f;
    tilt = 0.0f;
    pathPos = 1.0f;
    bounceCount = kBounceUpdates;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Batman::OnExplore));
    home = c;
    attackMode = 0;
    state = kAsleep;
    timer = 0.0f;
}

// The loop first swings half the width to the far side, then crosses to the full width on its own
// side. With side -1 and both reaches 256 the corners lie at (+128, -256) and (-256, -256) from
// the start. The start is entered twice to close the shape; the averaging rounds that corner too,
// so the front ends up slightly off the given point.
std::deque<Vector2> Batman::Loop(const Vector2& from, float side) const
{
    std::deque<Vector2> loop = {from, Vector2(from.x - side * loopWidth / 2.0f, from.y - loopDepth),
                                Vector2(from.x + side * loopWidth, from.y - loopDepth), from};
    SmotchPathCicle(loop, kCutPasses, kAveragePasses);
    return loop;
}

// The left loop's length serves both: they are mirror images built from the same depth and width,
// and a different start only shifts them.
void Batman::BuildLoops(const Vector2& leftFrom, const Vector2& rightFrom)
{
    leftLoop = Loop(leftFrom, -1.0f);
    rightLoop = Loop(rightFrom, 1.0f);
    loopLength = ClosedPath::Length(leftLoop);
}

void Batman::Update()
{
    if (!seen)
        return;
    switch (state) {
    case kAsleep:
        Sleep();
        break;
    case kFlying:
        Fly();
        break;
    case kDying:
        Tumble();
        break;
    default:
        break;
    }
}

// Holds the bat at the roost, lets the rest after a flight run out, then looks for the hero below.
void Batman::Sleep()
{
    MoveTo(leftLoop.front());
    const Hero* hero = Hero::Instance();
    if (timer != 0.0f) {
        CountDown(timer, kRestRate * FrameDeltaTime());
    } else if (hero) {
        const Vector2 c = BoxCentre();
        const Box2 heroBox = hero->GetAABB();
        const Vector2 h = heroBox.GetCentre();
        const float below = c.y - h.y;
        if (below > 0.0f && below < kWakeDepth) {
            loopDepth = loopWidth = std::clamp(home.y - heroBox.min.y, kMinReach, kMaxReach);
            // The left loop starts from the fixed home, not the current centre: the bat is moved
            // to that loop's front, which smoothing shifts off its start, so building from the
            // centre would make the roost creep with each rebuild.
            BuildLoops(home, c);
            pathPos = 1.0f;
            const float dx = h.x - c.x;
            // A hero exactly underneath gives no side to choose and does not wake the bat.
            if (dx != 0.0f && std::fabs(dx) < kWakeAside) {
                flightPath = dx < 0.0f ? leftLoop : rightLoop;
                direction = Sign(dx);
                turnTimer = 1.0f;
                state = kFlying;
                timer = 1.0f;
            }
            // Grants the next flight its one dive, even when the hero is still too far aside to
            // start it.
            attackMode = 1;
        }
    }
    CountDown(turnTimer, kTurnRate * FrameDeltaTime());
}

// The loop runs by the clock, not by the bat's place: at timer 0.75 the target is a quarter of the
// way round, wherever the bat is. The bat only chases the target, so after a dive it heads for
// where the loop has got to meanwhile.
void Batman::Fly()
{
    const float dt = FrameDeltaTime();
    const Hero* hero = Hero::Instance();
    const Box2 heroBox = hero ? hero->GetAABB() : Box2();
    const Vector2 heroCentre = heroBox.GetCentre();
    const Vector2 feet(heroCentre.x, heroBox.min.y);
    const Vector2 c = BoxCentre();
    const float dist = (c - feet).Length();
    // Adding the level vector flattens the lean: a direction of (0, -1) becomes (3, -1), about 18
    // degrees below level.
    tilt = (ClosedPath::DirectionAt(flightPath, pathPos) + kTiltLevel).GetAxisAngle();
    CountDown(timer, kLoopRate * dt);
    pathPos = loopLength * (1.0f - timer);
    Vector2 target = ClosedPath::PointAt(flightPath, std::max(pathPos, 0.0f));
    // The third test measures how far the bat is out on the side away from the flight: with a
    // depth of 256 on a leftward flight, it may dive until it is 128 to the right of home.
    if (hero && dist < kDiveReach && (c - home).Length() < kDiveHome &&
        -(c.x - home.x) * direction < loopDepth / 2.0f && attackMode != 0) {
        attackMode = 2;
        // Aiming under the feet carries the bat into the hero. Within the pass limits the target
        // jumps to his other side, so a bat 50 to his right aims 160 to his left.
        target = Vector2(feet.x, feet.y - kDiveBelow);
        // Already beside the hero: fly on through.
        if (std::fabs(c.x - heroCentre.x) < kPassAside && std::fabs(c.y - heroCentre.y) < kPassHeight)
            target.x = heroCentre.x - kPassAside * Sign(c.x - heroCentre.x);
    } else if (attackMode == 2) {
        // A dive that breaks off is spent: mode 1 comes back only in Sleep.
        attackMode = 0;
    }
    const float g = (target - c).Length();
    // Between the two distances the speed grows evenly: 40 at 10 units, 130 at 30, 220 at 50.
    const float speed = g < kNear ? kSlowSpeed
                        : g > kFar ? kFastSpeed
                                   : kSlowSpeed + (g - kNear) * (kFastSpeed - kSlowSpeed) / (kFar - kNear);
    SetVelocity((target - c).Normalized() * speed);
    const float vy = GetVelocity().y;
    flyAnim.SetDelay(vy > kClimbing ? kClimbDelay : vy < -kClimbing ? kDiveDelay : kFlyDelay);
    CountDown(turnTimer, kTurnRate * dt);
    // The loop's time must be over and the target reached, so a bat that lags behind keeps flying.
    // The timer then starts afresh as the rest, and the turn timer plays the folding.
    if (g < kLanding && timer == 0.0f) {
        state = kAsleep;
        timer = 1.0f;
        MoveTo(leftLoop.front());
        turnTimer = 1.0f;
    }
}

void Batman::Tumble()
{
    // Waits at -1 until OnCollision sets the count, then gives the bounce five updates to carry
    // the body off the ground before it stops colliding altogether.
    if (bounceCount >= 1 && --bounceCount == 0)
        SetExclusion(kAllBits);
    if (!drawn) {
        timer = 0.0f;
        alive = false;
        return;
    }
    CountDown(timer, kDyingRate * FrameDeltaTime());
    if (timer == 0.0f)
        alive = false;
}

void Batman::Draw()
{
    const Vector2 c = BoxCentre();
    const float last = static_cast<float>(turnAnim.frames.size()) - 1.0f;
    const auto draw = [&](AnimatedSprite& ani, float angle) {
        ani.DrawCR(c, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
    };
    switch (state) {
    case kAsleep:
        // Asleep, the picture index falls with the timer; in flight it rises as 1 - turnTimer.
        // With 10 pictures and the timer at 0.5 both show index 4.
        if (turnTimer != 0.0f) {
            // Played backwards: the bat folds up after landing.
            turnAnim.SetCurFrame(static_cast<int>(turnTimer * last));
            draw(turnAnim, 0.0f);
        } else {
            draw(sleepAnim, 0.0f);
        }
        break;
    case kFlying:
        flyAnim.SetFlip(direction < 0.0f, false);
        turnAnim.SetFlip(direction < 0.0f, false);
        if (turnTimer != 0.0f) {
            turnAnim.SetCurFrame(static_cast<int>((1.0f - turnTimer) * last));
            draw(turnAnim, tilt * (1.0f - turnTimer));
        } else {
            // The tilt fades out over the loop's last tenth, so the bat arrives level: at timer
            // 0.05 half of it is left.
            draw(flyAnim, tilt * std::min(kTiltFade * timer, 1.0f));
        }
        break;
    case kDying:
        draw(flyAnim, GetAxisAngle());
        break;
    default:
        break;
    }
}

// Counts only the first ground contact after death: the count is -1 just once, and both a running
// and a finished countdown are refused.
void Batman::OnCollision(PhysicsObject* other, const Vector2&)
{
    const Flatland::Object* object = other ? other->GetObject() : nullptr;
    if (state != kDying || bounceCount >= 0 || !object || !(object->properties.category & kGround))
        return;
    bounceCount = kBounceUpdates;
    PlaySound("BatmanCollision", BoxCentre());
}

// Tests the bat's centre against a widened circle: a blast of radius 100 reaches a centre up to
// 140 away.
void Batman::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const Vector2 c = BoxCentre();
    if (state == kDying || !Circle2(centre, radius + kBlastReach).TestIntersection(c))
        return;
    KillExt((c - centre).Normalized() * kBlastThrow);
    ReportExplore(c);
}

void Batman::OnPakoNonDownCD(const Vector2& point)
{
    if (state != kDying)
        if (Hero* hero = Hero::Instance())
            hero->Attack(point);
}

// A unit vector for the callers to scale. For a point 40 left of the bat and 30 above it the
// result is (0.8, 0.6), a throw to the right and up.
Vector2 Batman::ThrowFrom(const Vector2& point) const
{
    const Vector2 p = GetPos();
    return Vector2(p.x - point.x, point.y - p.y).Normalized();
}

// The stomp works on a sleeping bat too, while Kill, KillNogi and KillMass need it in flight.
void Batman::Attack(const Vector2& point)
{
    if (state != kAsleep && state != kFlying)
        return;
    Hero::ParticleEffectJump(point);
    PlaySound("BatmanDead", BoxCentre());
    ReportJump(BoxCentre());
    KillExt(ThrowFrom(point) * kStompThrow);
}

void Batman::Kill(const Vector2& point)
{
    if (state == kFlying)
        Attack(point);
}

void Batman::KillNogi(const Vector2& point)
{
    if (state != kFlying)
        return;
    KillExt(ThrowFrom(point) * kSlideThrow);
    ReportNogi(point);
}

void Batman::KillMass(const Vector2& point, const Vector2&)
{
    if (state != kFlying)
        return;
    KillExt(ThrowFrom(point) * kSlideThrow);
    ReportStone(point);
}

// Does not check the state itself: the callers here refuse a dying bat, which keeps the kill from
// being counted twice.
void Batman::KillExt(const Vector2& velocity)
{
    state = kDying;
    timer = kDeathTime;
    Properties().category = kDeadCategory;
    Properties().group = kDeadGroup;
    Properties().exclusion = ~kGround;
    Properties().bounce = kDeadBounce;
    Properties().bounceVelocity = kDeadBounceVelocity;
    z_level = kDeadZ;
    // Arms OnCollision for the single bounce.
    bounceCount = -1;
    EnableGravity(true);
    SetVelocity(velocity);
    EnableFixedAxis(false);
    flyAnim.SetDelay(kDeadDelay);
    // In flight the body stays upright and only the picture leans. From now on Draw uses the
    // body's angle, so the body takes over the tilt, or the picture would snap level at death.
    GetObject()->Rotate(tilt);
    SetSpin(velocity.x * kSpinFactor);
    CountKill();
}
