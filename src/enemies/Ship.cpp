/*
 * Drives a stompable walking enemy as a state machine: Update runs one step for the current state,
 * while contacts, stomps, blasts and water change the state from outside. The living states that
 * are timed start stateTimer at 1 and run it down at their own rate; the dead state holds seconds
 * in it. Down lays points into snow, UpdateSnow fades them, and GetCameraBox includes them. Draw
 * keeps the shown picture in lastFrame, which the dead body goes on displaying.
 */
#include "enemies/Ship.h"

#include <cmath>

#include "app/core/Line2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "physics/ColliderSystem.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kFriction = 0.0f;
constexpr float kMass = 300.0f;
// Faster than this it is being thrown: it does nothing.
constexpr float kThrown = 700.0f;
constexpr float kRightingPush = 5.0f;
constexpr float kAngularBrake = 2.5f;
constexpr float kWalkSpeed = 150.0f;
constexpr float kChargeSpeed = 350.0f;
// The hero is ahead within this reach, nearer ahead than up or down.
constexpr float kSight = 300.0f;
constexpr float kAngryRate = 2.0f;
constexpr float kChargeRate = 0.25f;
constexpr float kDownRate = 0.3f;
constexpr float kDownBrake = 150.0f;
constexpr float kTurnRate = 3.0f;
constexpr float kBleatWait = 5.0f;
// The furrow is ploughed this far ahead of the body's bottom corner.
constexpr float kFurrowAhead = 20.0f;
constexpr float kFurrowStep = 5.0f;
constexpr float kFurrowFade = 0.5f;
constexpr float kFurrowLifeExponent = 0.2f;
constexpr float kCameraMargin = 16.0f;
constexpr float kStompThrow = 400.0f;
constexpr float kSlideThrow = 400.0f;
constexpr float kCrushThrow = 300.0f;
constexpr float kBlastThrow = 400.0f;
constexpr float kThrowSpin = 7.0f;
constexpr float kSinkSpeed = 200.0f;
constexpr float kStompDeadTime = 10.0f;
constexpr float kDeadTime = 5.0f;
constexpr int kDeadZ = 10;
constexpr float kDrawLift = 10.0f;
constexpr float kDrawLiftDown = 12.0f;

float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

Ship::Ship(File& file, const std::string& key, const TiXmlElement* element)
    : BaseFragMovingAI(file, key, element), dir(flip_x ? 1.0f : -1.0f)
{
    walkAni.Load("sheep_move.anm");
    turnAni.Load("sheep_turn.anm");
    kickedAni.Load("sheep_kecked.anm");
    attackAni.Load("sheep_attack.anm");
    angryAni.Load("sheep_angry.anm");
    // Without friction the slide after a stomp has to be braked by Down itself. The free axis lets
    // the body tip over, which is what Righting answers.
    SetFriction(kFriction);
    SetMass(kMass);
    EnableFixedAxis(false);
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Ship::OnExplore));
}

void Ship::Update()
{
    // This return also holds the timers and the fading of the furrow. A charge at 350 and death
    // throws of at most 400 stay below the limit, so they go on being updated.
    if (!seen || std::fabs(GetVelocity().x) > kThrown)
        return;
    // While it rights itself the state's step is skipped, so an angry wait or a charge resumes
    // where it stopped. A dead body is left to tumble.
    if (state != kDead && Righting())
        return;
    UpdateBreakingAngular(kAngularBrake);
    switch (state) {
    case kWalk:
        Walk();
        break;
    case kAngry:
        SetVelocityH(0.0f);
        if (RunDown(stateTimer, kAngryRate)) {
            state = kCharge;
            stateTimer = 1.0f;
            attackSound.PlayPos(BoxCentre(), 1.0f, false);
        }
        break;
    case kCharge:
        Charge();
        break;
    case kDown:
        Down();
        break;
    case kDead:
        beginAttackSound.Stop();
        attackSound.Stop();
        if (!drawn || IsFinished(stateTimer))
            alive = false;
        else
            CountDown(stateTimer, FrameDeltaTime());
        break;
    default:
        break;
    }
    // Draw tests the same flag before it shows the turn, so the timer does not run down while the
    // turning pictures are still held back.
    if (walkAni.cycle)
        CountDown(turnTimer, kTurnRate * FrameDeltaTime());
    UpdateSnow();
}

// The cosine stays at 0.5 or more up to 60 degrees of tilt, so 50 degrees returns false. At 80
// degrees the sine 0.98 exceeds the cosine 0.17 and the spin is set to -5; at -80 degrees it is
// set to 5.
bool Ship::Righting()
{
    const float a = GetAxisAngle() * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    if (c >= 0.5f)
        return false;
    // Lying within 45 degrees of upside down it gets no push.
    if (s > std::fabs(c))
        SetVelocityAng(-kRightingPush);
    else if (-s > std::fabs(c))
        SetVelocityAng(kRightingPush);
    return true;
}

void Ship::Walk()
{
    WalkTurning(dir, turnTimer, kWalkSpeed);
    if (const Hero* hero = Hero::Instance()) {
        const Vector2 d = hero->GetAABB().GetCentre() - BoxCentre();
        // Positive when the hero is on the side it faces. With dir -1 and a hero 200 to the left
        // and 50 up, ahead is 200, more than 50 and less than 300, so it gets angry; at 250 up it
        // would not.
        const float ahead = d.x * dir;
        if (ahead > std::fabs(d.y) && ahead < kSight && turnTimer == 0.0f) {
            state = kAngry;
            stateTimer = 1.0f;
            beginAttackSound.PlayPos(BoxCentre(), 1.0f, false);
        }
    }
    CountDown(bleatTimer, FrameDeltaTime());
    if (bleatTimer == 0.0f) {
        PlaySound("SheepMee", BoxCentre());
        bleatTimer = kBleatWait + fRandom(kBleatWait);
    }
}

void Ship::Charge()
{
    CountDown(stateTimer, kChargeRate * FrameDeltaTime());
    SetVelocityH(dir * kChargeSpeed);
    UpdateStopInfo(0);
    // An obstacle counts only on the side it runs towards. stateTimer may be left part-way here,
    // since Walk does not read it and the angry state starts it at 1 again.
    if ((dir == 1.0f && (wallRight || edgeRight)) || (dir == -1.0f && (wallLeft || edgeLeft))) {
        dir = -dir;
        turnTimer = 1.0f;
        state = kWalk;
    }
    if (stateTimer == 0.0f) {
        state = kWalk;
        stateTimer = 1.0f;
    }
}

void Ship::Down()
{
    beginAttackSound.Stop();
    attackSound.Stop();
    CountDown(stateTimer, kDownRate * FrameDeltaTime());
    UpdateBreakingLinear(kDownBrake);
    // Points laid later in the slide live longer: a timer of 0.9 gives about 0.63, one of 0.5
    // about 0.87. This must come before the timer is set back to 1 below, or the last point would
    // get a life of 0.
    const float life = std::pow(1.0f - stateTimer, kFurrowLifeExponent);
    if (stateTimer == 0.0f) {
        state = kWalk;
        stateTimer = 1.0f;
    }
    const Box2 body = GetAABB();
    // The probe is a vertical line ahead of the leading side, as tall as the body and centred on
    // its bottom edge, so ground a little higher or lower is still found.
    const Vector2 corner(dir > 0.0f ? body.max.x + kFurrowAhead : body.min.x - kFurrowAhead, body.min.y);
    const float half = body.GetHalfSize().y;
    const ColliderSystem* colliders = ColliderSystem::Instance();
    Vector2 hit;
    const bool found = colliders && colliders->FindIntersection(
                                        Line2(corner + Vector2(0.0f, half), corner - Vector2(0.0f, half)), hit);
    // At rest the sign is 0, which matches neither value of dir. Standing still, sliding backwards
    // or losing the ground thus breaks the furrow, while a point that is merely too close is
    // dropped without a break.
    if (found && Sign(GetVelocity().x) == dir) {
        if ((hit - lastSnowPoint).Length() > kFurrowStep) {
            snow.push_back(SnowData{life, hit, stripNumber});
            lastSnowPoint = hit;
        }
    } else {
        ++stripNumber;
    }
}

void Ship::UpdateSnow()
{
    if (snow.empty())
        return;
    for (SnowData& d : snow)
        CountDown(d.life, kFurrowFade * FrameDeltaTime());
    // A faded stretch shrinks to its two ends; the ends count as their own
    // neighbours beyond the trail.
    size_t i = 0;
    // After an erase i stays, because the next point has moved into its place. Lives of 0.5, 0, 0,
    // 0, 0.5 become 0.5, 0, 0, 0.5, and a trail of nothing but zeros is erased completely.
    while (i < snow.size()) {
        const float left = i == 0 ? snow[i].life : snow[i - 1].life;
        const float right = i + 1 < snow.size() ? snow[i + 1].life : snow[i].life;
        if (snow[i].life == 0.0f && left == 0.0f && right == 0.0f)
            snow.erase(snow.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

Box2 Ship::GetCameraBox() const
{
    const Box2 body = GetAABB();
    std::deque<Vector2> points = {body.min, body.max};
    for (const SnowData& d : snow)
        points.push_back(d.point);
    Box2 out;
    out.Set4(points, Vector2(0.0f, kCameraMargin));
    return out;
}

void Ship::Draw()
{
    // dir changes as soon as a turn starts, so until walkAni.cycle is set the pictures keep the
    // side they had.
    if (turnTimer == 0.0f || walkAni.cycle) {
        const bool mirrored = dir < 0.0f;
        for (AnimatedSprite* ani : {&walkAni, &turnAni, &kickedAni, &attackAni, &angryAni})
            ani->SetFlip(mirrored, false);
    }
    const float angle = GetAxisAngle();
    const float lift = state == kDown || state == kDead ? kDrawLiftDown : kDrawLift;
    const Vector2 at = BoxCentre() + Vector2(0.0f, lift);
    if (state == kDead) {
        lastFrame.DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
        return;
    }
    AnimatedSprite* shown = &walkAni;
    if (state == kWalk && turnTimer != 0.0f && walkAni.cycle) {
        turnAni.SetCurFrame(static_cast<int>(turnTimer * (static_cast<float>(turnAni.frames.size()) - 1.0f)));
        shown = &turnAni;
    } else if (state == kAngry) {
        shown = &angryAni;
    } else if (state == kCharge) {
        shown = &attackAni;
    } else if (state == kDown) {
        shown = &kickedAni;
    }
    shown->DrawCR(at, 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
    lastFrame = shown->GetCurFrame();
}

void Ship::OnPakoNonDownCD(const Vector2& point)
{
    if (state != kWalk && state != kAngry && state != kCharge)
        return;
    if (Hero* hero = Hero::Instance())
        hero->Attack(point);
    if (state == kCharge) {
        dir = -dir;
        turnTimer = 1.0f;
        state = kWalk;
    }
}

void Ship::Attack(const Vector2& point)
{
    Hero::ParticleEffectJump(point);
    if (state == kDead)
        return;
    ++stripNumber;
    // The knock-down lasts 1 / 0.3, about 3.3 seconds. Without another stomp in that time it gets
    // up and needs two again.
    if (state != kDown) {
        state = kDown;
        stateTimer = 1.0f;
        PlaySound("SheepDead1", BoxCentre());
        ReportJump(BoxCentre());
        return;
    }
    state = kDead;
    stateTimer = kStompDeadTime;
    SetCategory(0);
    SetExclusion(kAllBits);
    PlaySound("SheepDead2", BoxCentre());
    ReportJump(BoxCentre());
    const Vector2 body = GetPos();
    // Away from the stomp sideways, and upwards when the stomp came from above. A point 3 to the
    // left and 4 above gives (0.6, 0.8), hence a velocity of (240, 320) and a spin of 4.2.
    const Vector2 n = Vector2(body.x - point.x, point.y - body.y).Normalized();
    SetVelocity(n * kStompThrow);
    SetVelocityAng(kThrowSpin * n.x);
    z_level = kDeadZ;
    CountKill();
}

// Callers check Alive first, as nothing here stops a second call from counting the kill twice. A
// throw straight down gets no spin, its x being 0.
void Ship::Die(float time, const Vector2& velocity)
{
    state = kDead;
    stateTimer = time;
    SetVelocity(velocity);
    SetVelocityAng(kThrowSpin * velocity.Normalized().x);
    SetExclusion(kAllBits);
    z_level = kDeadZ;
    CountKill();
}

void Ship::KillNogi(const Vector2& heroPosition)
{
    if (!Alive())
        return;
    const Vector2 body = GetPos();
    Die(kStompDeadTime, Vector2(body.x - heroPosition.x, heroPosition.y - body.y).Normalized() * kSlideThrow);
    ReportNogi(GetPos());
}

void Ship::KillMass(const Vector2&, const Vector2& velocity)
{
    if (!Alive())
        return;
    Die(kDeadTime, velocity.Normalized() * kCrushThrow);
    ReportStone(GetPos());
}

void Ship::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    // The blast has to reach the centre of the box; touching its edge is not enough.
    if (!Alive() || (BoxCentre() - centre).Length() > radius)
        return;
    Die(kDeadTime, (BoxCentre() - centre).Normalized() * kBlastThrow);
    ReportExplore(GetPos());
}

void Ship::OnWater(const Vector2&, int)
{
    if (!Alive() || !alive)
        return;
    // Without gravity it sinks at a steady speed.
    Die(kDeadTime, Vector2(0.0f, -kSinkSpeed));
    EnableGravity(false);
    ReportExplore(GetPos());
}
