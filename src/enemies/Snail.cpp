/*
 * Runs a walker that shuts itself in its shell, and serves as the base for others that change its
 * animations, speed and sounds through fields. Update advances the state and Draw picks the frame
 * from the same stateTimer, so the pictures follow the timing. Stomps, slides, crushes and blasts
 * lead to kDying, where lastFrame stays on show. Death handlers ask Dead() first, which a subclass
 * can widen with states of its own.
 */
#include "enemies/Snail.h"

#include <algorithm>

#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kHop = 300.0f;
constexpr float kBrake = 300.0f;
// Rates per second of the hidden, coming-out and dying states.
constexpr float kHiddenRate = 0.4f;
constexpr float kComingOutRate = 3.0f;
constexpr float kDyingRate = 1.0f;
constexpr float kUprightRate = 3.0f;
// The hide animation closes during the first tenth of the hidden time.
constexpr float kCloseFactor = 10.0f;
// A walking snail dies on the stomp after this many.
constexpr int kStompsToDie = 3;
constexpr float kKillDyingTime = 5.0f;
constexpr float kDropDyingTime = 4.0f;
constexpr float kKillThrow = 200.0f;
constexpr float kKillSpin = 15.0f;
constexpr float kSlideThrow = 200.0f;
constexpr float kCrushThrow = 300.0f;
constexpr float kBlastThrow = 500.0f;
constexpr int kDeadZ = 10;
constexpr int kDroppedZ = 12;

}  // namespace

Snail::Snail(File& file, const std::string& key, const TiXmlElement* element, bool loadDefaultAnimations)
    : BaseFragMovingAI(file, key, element)
{
    if (loadDefaultAnimations) {
        runAni.Load("snail_run.anm");
        turnAni.Load("snail_turn.anm");
        hideAni.Load("snail_hide.anm");
    }
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Snail::OnExplore));
    EnableFixedAxis(false);
    SetFriction(10000.0f);
    userFlags |= SplineWater::kFloats;
}

void Snail::Update()
{
    if (!seen)
        return;
    CountDown(waterTimer, FrameDeltaTime());
    switch (state) {
    case kWalk:
        Walk();
        break;
    case kHidden:
        // At 0.4 a second the shell stays shut for 2.5 seconds; coming out at 3 a second takes a
        // third of one.
        if (ShellStep(stateTimer, kBrake, kHiddenRate)) {
            state = kComingOut;
            stateTimer = 1.0f;
        }
        break;
    case kComingOut:
        if (ShellStep(stateTimer, kBrake, kComingOutRate)) {
            state = kWalk;
            stateTimer = 1.0f;
            runAni.SetCurFrame(0);
        }
        break;
    case kDying:
        DyingStep(stateTimer, kDyingRate);
        break;
    default:
        break;
    }
    RunTurn(runAni, turnTimer);
    // A dying body is not righted, so that it keeps the spin of its throw.
    if (state != kDying)
        UprightStep(uprightTimer, kUprightRate);
}

void Snail::Walk()
{
    WalkTurning(dir, turnTimer, walkSpeed);
}

void Snail::Draw()
{
    // While a turn waits for runAni.cycle, the pictures keep the side they had.
    if (turnTimer == 0.0f || runAni.cycle) {
        const bool mirrored = dir * facing > 0.0f;
        runAni.SetFlip(mirrored, false);
        turnAni.SetFlip(mirrored, false);
        hideAni.SetFlip(mirrored, false);
    }
    const float angle = GetAxisAngle();
    const Vector2 lift = Turned(Vector2(0.0f, drawHeight));
    const Vector2 at = BoxCentre() + lift;
    const auto frames = [](const AnimatedSprite& ani) { return static_cast<float>(ani.frames.size()) - 1.0f; };
    switch (state) {
    case kWalk:
        if (turnTimer != 0.0f && runAni.cycle) {
            // Played from its last picture back to its first.
            turnAni.SetCurFrame(static_cast<int>(turnTimer * frames(turnAni)));
            DrawAnimation(turnAni, at, angle);
        } else {
            DrawAnimation(runAni, at, angle);
        }
        break;
    case kHidden:
        // With 11 frames, a timer of 0.95 gives 0.5 x 10, frame 5. Below 0.9 the min holds the
        // last frame, so the shell stays closed for the rest of the state.
        hideAni.SetCurFrame(
            static_cast<int>(std::min((1.0f - stateTimer) * kCloseFactor, 1.0f) * frames(hideAni)));
        DrawAnimation(hideAni, at, angle);
        break;
    case kComingOut:
        // The timer itself is the factor here, so the same pictures run from last to first and the
        // shell opens.
        hideAni.SetCurFrame(static_cast<int>(stateTimer * frames(hideAni)));
        DrawAnimation(hideAni, at, angle);
        break;
    case kDying:
        lastFrame.DrawCR(GetPos() + lift, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
        break;
    default:
        break;
    }
}

void Snail::DrawAnimation(AnimatedSprite& ani, const Vector2& at, float angle)
{
    ani.DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
    lastFrame = ani.GetCurFrame();
}

void Snail::OnPakoNonDownCD(const Vector2& point)
{
    if (state == kWalk && Hero::Instance())
        Hero::Instance()->Attack(point);
}

void Snail::Hide()
{
    state = kHidden;
    stateTimer = 1.0f;
    SetVelocityV(kHop);
}

void Snail::Attack(const Vector2& point)
{
    // A subclass's own dead states are treated as kDying too, so a stomp on a dead body leaves
    // just the particles.
    switch (Dead() ? kDying : state) {
    case kWalk:
        // The count is compared before it is raised: the first three stomps see 0, 1 and 2 and
        // make it hide, the fourth sees 3 and kills. Stomps in other states are not counted.
        if (stompCount++ >= kStompsToDie) {
            ReportJump(GetPos());
            PlaySound(deathSound, point);
            // Kill must find it hidden, or it would add a blast report and a second sound to the
            // stomp already reported above.
            state = kHidden;
            Kill(point);
            break;
        }
        Hide();
        PlaySound(hideSound, point);
        ReportJump(GetPos());
        break;
    case kHidden:
        ReportJump(GetPos());
        PlaySound(deathSound, point);
        Kill(point);
        break;
    // A stomp before it is fully out shuts it again for the full time instead of killing it.
    case kComingOut:
        Hide();
        PlaySound(hideSound, point);
        ReportJump(GetPos());
        break;
    default:
        break;
    }
    Hero::ParticleEffectJump(point);
}

void Snail::Kill(const Vector2& point)
{
    if (Dead())
        return;
    // Has to be read before the state is overwritten on the next line.
    const bool hidden = state == kHidden;
    state = kDying;
    stateTimer = kKillDyingTime;
    ThrowFromStomp(point, kKillThrow, kKillSpin, kDeadZ);
    if (!hidden) {
        ReportExplore(BoxCentre());
        PlaySound("KillNogi1", BoxCentre());
    }
    CountKill();
}

void Snail::KillNogi(const Vector2& heroPosition)
{
    if (Dead())
        return;
    KillExtDrop((heroPosition - BoxCentre()).Normalized() * kSlideThrow);
    ReportNogi(BoxCentre());
}

void Snail::KillMass(const Vector2&, const Vector2& velocity)
{
    if (Dead())
        return;
    KillExtDrop(CrushThrow(velocity, kCrushThrow));
    ReportStone(BoxCentre());
}

int Snail::DropZLevel() const
{
    // OnWater sets the timer to 1 and Update runs it down in a second, so a body that touched
    // water within that second still counts as being in it.
    return waterTimer != 0.0f ? waterZLevel - 1 : kDroppedZ;
}

void Snail::KillExtDrop(const Vector2& velocity)
{
    state = kDying;
    stateTimer = kDropDyingTime;
    // The spin follows the sideways speed: 200 to the right gives 10, a vertical throw none.
    ThrowDead(velocity, velocity.x / 20.0f, DropZLevel());
    CountKill();
}

void Snail::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (Dead() || !BlastReaches(centre, radius))
        return;
    state = kDying;
    stateTimer = kDropDyingTime;
    ReportExplore(BoxCentre());
    // Not counted in the level's kills, unlike the other deaths.
    ThrowFromBlast(centre, kBlastThrow, DropZLevel());
}

void Snail::OnWater(const Vector2&, int zLevel)
{
    // Contact with water hides a walker alone, so one that comes out while still in the water
    // hides again. The timer and level are refreshed in the other states too, because DropZLevel
    // needs them at death.
    if (state == kWalk)
        Hide();
    waterTimer = 1.0f;
    waterZLevel = zLevel;
}
