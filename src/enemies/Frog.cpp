/*
 * Moves a frog round a closed list of points, resting at each and then leaping to the next. The
 * leap is not simulated: ArcPoint gives where the frog ought to be for the current jumpLeft, and
 * Update steers the body after that point. waitTimer and turnTimer must both run out before
 * jumpLeft starts to fall, and when it reaches 0 NextJump sets all three up again. Attack ends
 * this cycle through KillExt, after which the body simply flies and falls.
 */
#include "enemies/Frog.h"

#include <cmath>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMass = 1.0f;
// Jump points sit this far below the middle of the body box.
constexpr float kPointDrop = 5.0f;
constexpr float kWaitTime = 2.0f;
constexpr float kWaitRate = 1.0f;
constexpr float kTurnRate = 3.0f;
// The turn plays in the last half second of the wait.
constexpr float kTurnWindow = 0.5f;
// A leap of distance D lasts (D + 200) / 400 seconds and rises 0.7 D.
constexpr float kLeapRate = 400.0f;
constexpr float kLeapBase = 200.0f;
constexpr float kArcHeight = 0.7f;
constexpr float kSlowSpeed = 10.0f;
constexpr float kFastSpeed = 700.0f;
constexpr float kNear = 10.0f;
constexpr float kFar = 70.0f;
// Resting it meets the level and props, leaping only the hero.
constexpr uint32_t kRestingExclusion = 0x3BA;
constexpr uint32_t kLeapingExclusion = 0xFFFFFFFBu;
// Deaths.
constexpr float kStompThrow = 200.0f;
constexpr uint32_t kDeadCategory = 0x400;
constexpr uint32_t kDeadGroup = 0x21;
constexpr float kDeadBounce = 1.2f;
constexpr float kDeadBounceVelocity = 1.0f;
constexpr int kDeadZ = 10;
constexpr float kDeathTime = 5.0f;
constexpr float kSpinFactor = 0.1f;
// The pictures stand this far up the body's axis from its middle.
constexpr float kDrawLift = 10.0f;
// The leap's pictures: the first 40 per cent while rising, the pose held
// through the middle, the rest in the last fifth.
constexpr float kRiseEnd = 0.4f;
constexpr float kHoldEnd = 0.8f;

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

}  // namespace

// A gap of 40 with speeds 10 and 700 gives 10 + 30 x 690 / 60 = 355.
float CalcVel2(float distance, float low, float high)
{
    if (distance < kNear)
        return low;
    if (distance > kFar)
        return high;
    return low + (distance - kNear) * (high - low) / (kFar - kNear);
}

Frog::Frog(File& file, const std::string& key, const TiXmlElement* element) : BaseFragMovingAI(file, key, element)
{
    if (points.size() < 2)
        AppError("Frog frames size < 2");
    moveAnim.Load("frog_move.anm");
    turnAnim.Load("frog_turn.anm");
    deathAnim.Load("frog_death.anm");
    standAnim.Load("frog_stand.anm");
    state = kAlive;
    const Vector2 half = GetAABB().GetHalfSize();
    // The points mark the lower-left corner of the body; half the box turns them into places for
    // its middle.
    for (const Vector2& p : points)
        jumpPoints.push_back(Vector2(p.x + half.x, p.y + half.y - kPointDrop));
    for (size_t i = 1; i < points.size(); ++i)
        jumpPoints.push_back(jumpPoints[i]);
    jumpFrom = jumpPoints[0];
    jumpTo = jumpPoints[1];
    jumpLeft = 0.0f;
    waitTimer = 1.0f;
    jumpIndex = 0;
    turnTimer = 0.0f;
    facing = Sign(jumpTo.x - jumpFrom.x);
    EnableGravity(false);
    SetMass(kMass);
}

// jumpLeft runs backwards, so 1 gives jumpFrom and 0 gives jumpTo. For points 200 apart on one
// level, 0.5 gives a spot 100 along and 140 up.
Vector2 Frog::ArcPoint() const
{
    const float d = (jumpFrom - jumpTo).Length();
    return jumpFrom + (jumpTo - jumpFrom) * (1.0f - jumpLeft) +
           Vector2(0.0f, kArcHeight * d * std::sin(kPi * jumpLeft));
}

void Frog::Update()
{
    if (!seen)
        MoveTo(jumpFrom);
    BaseFragMovingAI::Update();
    const float dt = FrameDeltaTime();
    if (state == kDying) {
        if (!drawn) {
            deathTimer = 0.0f;
            alive = false;
        } else if (RunDown(deathTimer, 1.0f)) {
            alive = false;
        }
        return;
    }
    // At this rate the turn takes a third of a second, so one started in the last half second of
    // the wait is done before take-off.
    if (waitTimer < kTurnWindow)
        CountDown(turnTimer, kTurnRate * dt);
    // Remembered before the countdown so that the croak sounds once, in the update in which the
    // wait ends.
    const bool waiting = waitTimer > 0.0f;
    CountDown(waitTimer, kWaitRate * dt);
    if (waiting && waitTimer == 0.0f)
        PlaySound("FrogJump", BoxCentre());
    if (waitTimer != 0.0f || turnTimer != 0.0f) {
        MoveTo(jumpFrom);
    } else {
        const float d = (jumpFrom - jumpTo).Length();
        CountDown(jumpLeft, kLeapRate / (d + kLeapBase) * dt);
    }
    const Vector2 c = BoxCentre();
    const Vector2 toArc = ArcPoint() - c;
    // The body chases the arc instead of being placed on it, fast when it lags and slowly when
    // close, so it does not overshoot and tremble.
    SetVelocity(toArc.Normalized() * CalcVel2(toArc.Length(), kSlowSpeed, kFastSpeed));
    if (jumpLeft == 0.0f) {
        // The old target becomes the new jumpFrom, and the next update's MoveTo puts the body
        // exactly there, removing whatever it still lagged behind.
        NextJump();
        SetExclusion(kRestingExclusion);
    } else {
        SetExclusion(waitTimer == 0.0f ? kLeapingExclusion : kRestingExclusion);
    }
}

// The first update takes the first jump already: a new frog waits on the
// second point.
void Frog::NextJump()
{
    const int n = static_cast<int>(jumpPoints.size());
    jumpIndex = (jumpIndex + 1) % n;
    jumpFrom = jumpPoints[static_cast<size_t>(jumpIndex)];
    jumpTo = jumpPoints[static_cast<size_t>((jumpIndex + 1) % n)];
    jumpLeft = 1.0f;
    waitTimer = kWaitTime;
    const float f = Sign(jumpTo.x - jumpFrom.x);
    if (f != facing) {
        facing = f;
        turnTimer = 1.0f;
    }
}

void Frog::DrawAnimation(AnimatedSprite& ani, float angle)
{
    // The lift turns with the body: upright it is (0, 10), at 90 degrees (-10, 0), so the picture
    // stays fixed to a tumbling frog.
    const float a = GetAxisAngle() * kDegToRad;
    const Vector2 at = BoxCentre() + Vector2(-std::sin(a), std::cos(a)) * kDrawLift;
    ani.DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
}

void Frog::Draw()
{
    const bool mirrored = facing == -1.0f;
    moveAnim.SetFlip(mirrored, false);
    deathAnim.SetFlip(mirrored, false);
    // facing changes as soon as the next leap is chosen. These two keep the old mirroring until
    // the turn has played, so the frog goes on standing the old way while turnTimer is still 1.
    if (turnTimer == 0.0f) {
        turnAnim.SetFlip(mirrored, false);
        standAnim.SetFlip(mirrored, false);
    }
    if (state == kDying) {
        DrawAnimation(deathAnim, GetAxisAngle());
        return;
    }
    if (waitTimer != 0.0f || turnTimer != 0.0f) {
        if (turnTimer == 1.0f || turnTimer == 0.0f) {
            DrawAnimation(standAnim, 0.0f);
        } else {
            const float last = static_cast<float>(turnAnim.frames.size()) - 1.0f;
            turnAnim.SetCurFrame(static_cast<int>((1.0f - turnTimer) * last));
            DrawAnimation(turnAnim, 0.0f);
        }
        return;
    }
    const float u = 1.0f - jumpLeft;
    // Nine tenths through the leap, q is 0.4 + 0.6 x 0.1 / 0.2 = 0.7, so with 11 pictures number 7
    // is shown, counting from 0.
    const float q = u < kRiseEnd ? u : u < kHoldEnd ? kRiseEnd : kRiseEnd + (1.0f - kRiseEnd) * (u - kHoldEnd) / (1.0f - kHoldEnd);
    const float last = static_cast<float>(moveAnim.frames.size()) - 1.0f;
    moveAnim.SetCurFrame(static_cast<int>(q * last));
    DrawAnimation(moveAnim, 0.0f);
}

void Frog::OnPakoNonDownCD(const Vector2& point)
{
    if (state == kAlive)
        if (Hero* hero = Hero::Instance())
            hero->Attack(point);
}

void Frog::Attack(const Vector2& point)
{
    if (state != kAlive)
        return;
    const Vector2 p = GetPos();
    KillExt(Vector2(p.x - point.x, point.y - p.y).Normalized() * kStompThrow);
    PlaySound("FrogDead", BoxCentre());
    ReportJump(BoxCentre());
    Hero::ParticleEffectJump(point);
}

// Attack checks the state first; a second call would restart the timer and count the kill again.
void Frog::KillExt(const Vector2& velocity)
{
    state = kDying;
    deathTimer = kDeathTime;
    Properties().category = kDeadCategory;
    Properties().group = kDeadGroup;
    Properties().exclusion = kAllBits;
    Properties().bounce = kDeadBounce;
    Properties().bounceVelocity = kDeadBounceVelocity;
    z_level = kDeadZ;
    EnableGravity(true);
    SetVelocity(velocity);
    EnableFixedAxis(false);
    GetObject()->Rotate(rotation);
    SetSpin(velocity.x * kSpinFactor);
    CountKill();
}
