/*
 * Moves a patrol point round the closed path at constant speed and lets the bee's body chase it.
 * Each update Target adds the bob to that point or swaps it for a dive at the hero, and Steer
 * eases the velocity toward the result. A stomp or a blast only marks the bee killed and stores
 * the throw; the next Update sees the mark and replaces the bee with a fly object instead of
 * moving it.
 */
#include "enemies/Bee.h"

#include <algorithm>
#include <cmath>

#include "app/core/Circle2.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "enemies/ClosedPath.h"
#include "hero/Hero.h"
#include "objects/decor/FlyObject.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

// Its record's last point within this of its position: it starts at the loop's end.
constexpr float kAtEndSquared = 1e-4f;
constexpr uint32_t kExclusion = 0xFFFFFFF3u;
constexpr float kMass = 1.0f;
constexpr float kTurnRate = 3.0f;
// The bob: 60 units up and down, 3 radians a second.
constexpr float kBob = 60.0f;
constexpr float kBobRate = 3.0f;
// The dive at a hero in the air.
constexpr float kDiveReach = 400.0f;
constexpr float kDiveTarget = 300.0f;
constexpr float kDiveBelow = 20.0f;
constexpr float kPassAside = 100.0f;
constexpr float kPassHeight = 30.0f;
constexpr float kPassBeyond = 60.0f;
// Steering speeds: slow near the target, fast far from it.
constexpr float kSlowSpeed = 20.0f;
constexpr float kFastSpeed = 150.0f;
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kSteerRate = 3.0f;
// The sway, per update, and how far it tilts the picture.
constexpr float kWobbleReturn = 0.05f;
constexpr float kWobbleDrive = 0.1f;
constexpr float kWobbleDegrees = 30.0f;
// Deaths.
constexpr float kStompThrow = 200.0f;
constexpr float kBlastThrow = 500.0f;
constexpr float kSpinFactor = 15.0f;
constexpr float kLengthGuard = 1e-7f;

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

// The guard makes a zero vector come out as zero instead of dividing by zero, as when the bee sits
// exactly on its target.
Vector2 Unit(const Vector2& v)
{
    return v * (1.0f / (v.Length() + kLengthGuard));
}

}  // namespace

Bee::Bee(File& file, const std::string& key, const TiXmlElement* element) : BaseFragMovingAI(file, key, element)
{
    if (points.size() < 2)
        AppError("Bee frames size < 2");
    moveAnim.Load("bee_move.anm");
    turnAnim.Load("bee_turn.anm");
    pathLength = ClosedPath::Length(path);
    const Vector2 d = points.back() - position;
    // Compares squares, so the limit means 0.01 units. A bee placed on its last point starts there
    // and flies the closing stretch to the first point; any other starts at the first.
    pathPos = d.x * d.x + d.y * d.y < kAtEndSquared ? ClosedPath::OpenLength(path) : 0.0f;
    // Zero means no facing yet, so the first update with a sideways direction starts with a turn.
    facing = 0.0f;
    turnTimer = 0.0f;
    EnableGravity(false);
    SetExclusion(kExclusion);
    SetMass(kMass);
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Bee::OnExplore));
    MoveTo(ClosedPath::PointAt(path, pathPos));
    killed = false;
    wobble = 0.0f;
}

Vector2 Bee::PatrolPoint() const
{
    return ClosedPath::PointAt(path, std::max(pathPos, 0.0f));
}

Vector2 Bee::Target() const
{
    Vector2 target = PatrolPoint() + Vector2(0.0f, kBob * std::sin(kBobRate * GameEngine::GetGameTime()));
    const Hero* hero = Hero::Instance();
    if (!hero)
        return target;
    const Vector2 c = BoxCentre();
    const Box2 box = hero->GetAABB();
    const Vector2 feet(box.GetCentre().x, box.min.y);
    // The dive needs a hero who cannot jump at the moment, and a bee still near its patrol point.
    // That point keeps moving round the loop during the dive, so the bee is drawn off once it gets
    // too far ahead.
    if ((c - feet).Length() < kDiveReach && !hero->CanJump() && (c - target).Length() < kDiveTarget) {
        target = Vector2(feet.x, feet.y - kDiveBelow);
        const Vector2 middle = box.GetCentre();
        // Close by, it flies on through him.
        if (std::fabs(c.x - middle.x) < kPassAside && std::fabs(c.y - middle.y) < kPassHeight)
            target.x = middle.x - kPassBeyond * Sign(c.x - middle.x);
    }
    return target;
}

void Bee::Update()
{
    if (!seen)
        return;
    if (killed) {
        LeaveRemains();
        return;
    }
    BaseFragMovingAI::Update();
    const float dt = FrameDeltaTime();
    pathPos += kPatrolSpeed * dt;
    // Subtracting the length keeps the overshoot: on a loop of 1000, position 1002 becomes 2.
    if (pathPos >= pathLength)
        pathPos -= pathLength;
    const float f = Sign(ClosedPath::DirectionAt(path, pathPos).x);
    if (f != facing) {
        // The first facing mirrors the pictures straight away.
        if (facing == 0.0f) {
            // Draw mirrors the pictures for facing 1, so this is the opposite on purpose: the
            // first turn begins as if the bee had been facing the other way.
            moveAnim.SetFlip(f == -1.0f, false);
            turnAnim.SetFlip(f == -1.0f, false);
        }
        facing = f;
        turnTimer = 1.0f;
    }
    CountDown(turnTimer, kTurnRate * dt);
    Steer(Target());
    // The sway falls back by a fixed step per update, while the drive against the horizontal speed
    // scales with time. At speed 150 and a frame of 0.02 seconds it goes from 0 to -0.3, then to
    // -0.55, and is held at -1.
    wobble += wobble > 0.0f ? -kWobbleReturn : wobble < 0.0f ? kWobbleReturn : 0.0f;
    wobble = std::clamp(wobble - kWobbleDrive * GetVelocity().x * dt, -1.0f, 1.0f);
}

// The bee stands still during a turn while its patrol point moves on, and catches up afterwards.
// The wanted speed is 20 at 10 units, 85 at 30 and 150 from 50 on.
void Bee::Steer(const Vector2& target)
{
    if (turnTimer != 0.0f) {
        SetVelocity(Vector2(0.0f, 0.0f));
        return;
    }
    const Vector2 toTarget = target - BoxCentre();
    const float g = toTarget.Length();
    const float speed = g < kNear ? kSlowSpeed
                        : g > kFar ? kFastSpeed
                                   : kSlowSpeed + (g - kNear) * (kFastSpeed - kSlowSpeed) / (kFar - kNear);
    const Vector2 v = GetVelocity();
    // Closes only part of the gap to the wanted velocity, 6 percent in a frame of 0.02 seconds, so
    // the bee swings round in curves.
    SetVelocity(v + (Unit(toTarget) * speed - v) * (kSteerRate * FrameDeltaTime()));
}

// The remains take over the current picture, place and angle, so the change does not show. Without
// a game to take the object it is deleted here.
void Bee::LeaveRemains()
{
    alive = false;
    auto* remains =
        new FlyObject(moveAnim.GetCurFrame(), BoxCentre(), GetAxisAngle(), flyVelocity, flySpin, 0);
    remains->SetCDSound("BeeCollision");
    if (Game* game = Game::Instance())
        game->Add(remains);
    else
        delete remains;
}

void Bee::Draw()
{
    moveAnim.SetFlip(facing == 1.0f, false);
    const Vector2 at = BoxCentre();
    if (turnTimer == 0.0f) {
        turnAnim.SetFlip(facing == 1.0f, false);
        moveAnim.DrawCR(at, 1.0f, GetAxisAngle() + kWobbleDegrees * wobble, colour[0], colour[1], colour[2],
                        colour[3]);
        return;
    }
    // The turn pictures keep the mirroring of the old facing until the turn is over, since only
    // the branch above updates it. With 5 pictures and the timer at 0.5, index 2 is shown.
    const int n = static_cast<int>(turnAnim.frames.size());
    turnAnim.SetCurFrame(static_cast<int>((1.0f - turnTimer) * static_cast<float>(n - 1)));
    turnAnim.DrawCR(at, 1.0f, kWobbleDegrees * wobble, colour[0], colour[1], colour[2], colour[3]);
}

void Bee::OnPakoNonDownCD(const Vector2& point)
{
    if (Hero* hero = Hero::Instance())
        hero->Attack(point);
}

// Once killed the bee takes no second death: one sound, one combo, one fly object.
void Bee::Die(const Vector2& velocity, float spin)
{
    killed = true;
    // Kept for LeaveRemains: the throw goes to the fly object, not to the bee's own body.
    flyVelocity = velocity;
    flySpin = spin;
    CountKill();
    PlaySound("BeeDead", BoxCentre());
}

// For a point 40 left of the bee and 30 above it the direction is (0.8, 0.6), giving a throw of
// (160, 120) and a spin of 12.
void Bee::Attack(const Vector2& point)
{
    if (killed)
        return;
    const Vector2 p = GetPos();
    const Vector2 d = Unit(Vector2(p.x - point.x, point.y - p.y));
    Die(d * kStompThrow, kSpinFactor * d.x);
    ReportJump(BoxCentre());
    Hero::ParticleEffectJump(point);
}

// The blast has to touch the bee's box; the throw then points from the blast's centre to the box's
// centre.
void Bee::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (killed || !Circle2(centre, radius).TestIntersection(GetAABB()))
        return;
    const Vector2 u = Unit(BoxCentre() - centre);
    Die(u * kBlastThrow, kSpinFactor * u.x);
    ReportExplore(BoxCentre());
}
