/*
 * Runs a boss as a cycle of states: it waits above the view, descends to a landing point, shoots,
 * laughs, climbs and waits again. Update picks the step for the current state, and the steps set a
 * velocity along the vertical joint and decide when to move on; stateTimer, pointIndex and facing
 * carry over between them. OnCollision breaks into the cycle from the physics side, sending it to
 * kKnocked or, on the last life, to kDying. Update also raises the liquid through liquidRise,
 * which the restore methods bring back down. Draw chooses its pictures by the same state.
 */
#include "bosses/BossDevil.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/log/Globals.h"
#include "bosses/DevilBall.h"
#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelWindows.h"

namespace {

constexpr float kPi = 3.14159265f;
// The capsule runs between the picture's edges, this far inside, with this radius.
constexpr float kCapsuleInset = 32.0f;
constexpr float kCapsuleRadius = 80.0f;
constexpr float kMass = 2000.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kMask = 15;
constexpr uint32_t kCategory = 2;
// Through the level's lines (and with bit 31 set).
constexpr uint32_t kExclusion = 0x80000001u;
constexpr uint32_t kHeroCategory = 4;
constexpr float kMaxSpeed = 2500.0f;
const Vector2 kFirstAxis(0.001f, 1.0f);
const Vector2 kAxis(0.0f, 1.0f);
// Above each landing point: where it stands, and where it waits out of sight.
constexpr float kRestLift = 30.0f;
// 1000 units above the standing place, so kOutOfReach below falls halfway along the climb.
constexpr float kHighLift = 1030.0f;
// The hero's feet this far above the view's bottom: low enough that a jump
// from a shelf keeps the hero's head below the boss bar on a 16:9 screen,
// while the lava, held no lower than the view's bottom, stays two seconds
// of its rise below the hero.
constexpr float kCameraOffset = 140.0f;
constexpr int32_t kLives = 15;
constexpr float kIntroLift = 120.0f;
const Vector2 kHeroAnchor(97.0f, 0.0f);
const Vector2 kBossAnchor(0.0f, 20.0f);

// Landing points count when they lie this far above the hero's feet.
constexpr float kLandingReach = 300.0f;
// Speeds near (below 10 units) and far (above 50) from the target.
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kHoverSlow = 20.0f;
constexpr float kHoverFast = 100.0f;
constexpr float kClimbSlow = 100.0f;
constexpr float kDescendSlow = 50.0f;
constexpr float kRushFast = 2000.0f;
constexpr float kLanded = 15.0f;
constexpr float kAtTop = 50.0f;
constexpr float kOutOfReach = 500.0f;
// The hero has passed when it is this far beyond the devil's middle.
constexpr float kPassMargin = 100.0f;

constexpr float kShootRate = 2.0f;
constexpr float kThrowAt = 0.5f;
constexpr float kThrowOffset = 50.0f;
// From 15 lives, the second shot comes in with the fifth hit, at 10. The next two limits both take
// effect at 4 lives, where the fast balls begin and the laugh after shooting ends.
constexpr int32_t kTwoShotsBelow = 11;
constexpr int32_t kFastBelow = 5;
constexpr int32_t kNoLaughFrom = 4;
constexpr float kKnockRate = 1.5f;
constexpr float kKnockSpeed = 1500.0f;
constexpr float kKnockMin = 0.2f;
constexpr float kHeroLift = 5.0f;
constexpr float kBounce = 400.0f;
constexpr float kDyingTime = 2.0f;
constexpr float kDyingSway = 200.0f;
constexpr float kDeadSound = 1.0f;
constexpr float kDeadAt = 0.1f;

// The cord hangs from far above; pictures stand off the body's centre.
constexpr float kCordLength = 2000.0f;
const Vector2 kPictureOffset(0.0f, -50.0f);
const Vector2 kAnimationOffset(0.0f, 25.0f);

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

void DrawFrameCR(AnimatedSprite& animation, int frame, const Vector2& at, const float* c, float alpha)
{
    animation.SetCurFrame(frame);
    animation.DrawCR(at, 1.0f, 0.0f, c[0], c[1], c[2], alpha);
}

int LastFrame(const AnimatedSprite& animation)
{
    return static_cast<int>(animation.frames.size()) - 1;
}

}  // namespace

// Boss is constructed before the capsule base, so the picture's box is ready when the capsule's
// ends are computed from it.
BossDevil::BossDevil(File& file, const std::string& key)
    : Boss(file, key),
      PhysicsCapsuleObject(Vector2(GetSpriteBox().GetCentre().x, GetSpriteBox().max.y - kCapsuleInset),
                           Vector2(GetSpriteBox().GetCentre().x, GetSpriteBox().min.y + kCapsuleInset), kCapsuleRadius),
      fireball("satana_fireball.ai", "satana_fireball.tga", 1.0f)
{
    // Climbs wrap among the three highest points, past a lowest one.
    NeedFrames(4);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMask, kMask, kCategory, kExclusion);
    collisionEvent.Add(delegates.NewDelegate(this, &BossDevil::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);

    // The saved fight is asked for before RecordFight writes this one, since the answer would
    // otherwise come from the new record.
    state = ResumesFight() ? kLaugh : kIntro;
    if (state == kIntro)
        RecordFight();
    stateTimer = 1.0f;
    // Has to come before the two point lists are filled: index 0 is taken as the lowest point, and
    // Climb draws from the last three.
    SortPoints();
    facing = 1.0f;
    shots = 1;
    pointIndex = 0;
    liquidRise = 0.0f;
    cord.Load("cord_8x32.tga");
    cord.SetRepeat(false, true);
    const Vector2 half = GetSpriteBox().GetHalfSize();
    for (const Vector2& point : points) {
        highPoints.push_back(point + half + Vector2(0.0f, kHighLift));
        restPoints.push_back(point + half + Vector2(0.0f, kRestLift));
    }
    MoveTo(restPoints.front());
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    slider = physics->world.AnchorAxis(GetObject(), {kFirstAxis.x, kFirstAxis.y});
    maxVelocity = Vector2(kMaxSpeed, kMaxSpeed);

    smileAni.Load("satana_smile.anm");
    lolAni.Load("satana_lol.anm");
    attackAni.Load("satana_attack.anm");
    kickedAni.Load("satana_kicked.anm");
    deathAni.Load("satana_death.anm");
    smileShadow = smileAni;
    lolShadow = lolAni;
    attackShadow = attackAni;
    kickedShadow = kickedAni;
    deathShadow = deathAni;
    hitCooldown = 0.0f;
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);
    portrait.Load("satana_lol.anm.2", ".hblur2");
    lives = maxLives = kLives;
    OnChangeLives();
}

BossDevil::~BossDevil()
{
    // This body runs before the base destructors, so the joint goes while the object it holds
    // still exists.
    if (slider && PhysicsSystem::Instance())
        PhysicsSystem::Instance()->world.DeleteJoint(slider);
}

// Lowest first, by exchange: each later point lower than the one at i
// trades places with it.
void BossDevil::SortPoints()
{
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (points[j].y < points[i].y)
                std::swap(points[i], points[j]);
}

Box2 BossDevil::GetCameraBox() const
{
    return GetSpriteBox().GetExtBos(Vector2(10000.0f, 10000.0f));
}

void BossDevil::SwapShadowSprite()
{
    std::swap(smileAni, smileShadow);
    std::swap(lolAni, lolShadow);
    std::swap(attackAni, attackShadow);
    std::swap(kickedAni, kickedShadow);
    std::swap(deathAni, deathShadow);
}

void BossDevil::Update()
{
    Hero* hero = Hero::Instance();
    if (!hero)
        return;
    const Box2 heroBox = hero->GetAABB();
    SplineWater* liquid = SplineWater::GetSplineWater(heroBox.GetCentre());
    // Without a hero, or with no liquid at the hero's place, the frame is skipped and the state
    // and timers hold.
    if (!liquid)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    // Dying is split off first, so the liquid stops rising with the last hit; the other states,
    // the introduction included, go on raising it unless the restore window is up.
    if (state == kDying) {
        Dying();
    } else {
        if (!LevelWindows::IsShow("RestoreWindow"))
            RaiseLiquid(*liquid);
        switch (state) {
        case kIntro:
            SetVelocity(Vector2(0.0f, 0.0f));
            if (Introduce(stateTimer, GetAABB(), kIntroLift, kHeroAnchor, kBossAnchor)) {
                state = kLaugh;
                stateTimer = 1.0f;
                Play("DevilHappy", centre);
            }
            break;
        case kLaugh:
            Laugh(centre, heroBox);
            break;
        case kClimb:
            Climb(centre);
            break;
        case kWait:
            Wait(heroBox);
            break;
        case kDescend:
            Descend(centre);
            break;
        case kShoot:
            Shoot(centre, heroBox);
            break;
        case kKnocked:
            Knocked();
            break;
        default:
            break;
        }
    }
    position = GetAABB().GetCentre();
    CountDown(hitCooldown, FrameDeltaTime());
}

void BossDevil::RaiseLiquid(SplineWater& liquid)
{
    liquidRise += kRiseSpeed * FrameDeltaTime();
    liquid.level_offset = liquidRise;
    liquid.level_speed = kRiseSpeed;
    const Camera* camera = Camera::Instance();
    if (!camera)
        return;
    const float bottom = camera->GetBox().min.y;
    if (liquid.GetUpY() < bottom) {
        // With the view's bottom at 500 and the surface at 460, the missing 40 goes into
        // liquidRise itself, so the next frame goes on from the lifted level.
        liquidRise += bottom - liquid.GetUpY();
        liquid.level_offset = liquidRise;
        liquid.level_speed = kRiseSpeed;
    }
}

void BossDevil::Approach(const Vector2& point, const Vector2& centre, float slow, float fast)
{
    const Vector2 d = point - centre;
    const float dist = d.Length();
    // Full speed beyond 50, the slow speed within 10 and a straight line between: Hover, with 20
    // and 100, gets 20 * 80 / 40 + 20 = 60 at a distance of 30. Close to the point the speed does
    // not drop below the slow one, so the body overshoots and turns back, which makes it bob.
    float speed = fast;
    if (dist < kNear)
        speed = slow;
    else if (dist <= kFar)
        speed = (dist - kNear) * (fast - slow) / (kFar - kNear) + slow;
    // The small addend keeps the division defined on the point itself, where d is zero and the
    // velocity comes out as zero.
    SetVelocity(d / (dist + 1e-7f) * speed);
}

void BossDevil::Hover(const Vector2& point, const Vector2& centre)
{
    Approach(point, centre, kHoverSlow, kHoverFast);
}

bool BossDevil::HeroPassed(const Vector2& centre, const Box2& hero) const
{
    // With facing 1 and the devil at x 500, a hero at 450 gives +150, the same sign, so it has not
    // passed; at 600 the sum is 0 and it has. With facing -1 the limit is 400.
    return Sign(centre.x - hero.GetCentre().x + facing * kPassMargin) != facing;
}

void BossDevil::Hang(const Vector2& point, const Vector2& axis)
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (slider)
        physics->world.DeleteJoint(slider);
    // The old joint is gone before the move, because it would tie the body to its former line, and
    // the new one is made only at the new place.
    MoveTo(point);
    slider = physics->world.AnchorAxis(GetObject(), {axis.x, axis.y});
}

void BossDevil::Laugh(const Vector2& centre, const Box2& hero)
{
    Hover(restPoints[pointIndex], centre);
    if (RunDown(stateTimer, 1.0f) || HeroPassed(centre, hero)) {
        state = kClimb;
        stateTimer = 1.0f;
        Play("DevilUp", restPoints[pointIndex]);
    }
}

void BossDevil::Climb(const Vector2& centre)
{
    const Vector2 high = highPoints[pointIndex];
    Approach(high, centre, kClimbSlow, kRushFast);
    const float dist = (high - centre).Length();
    // In the upper half of the climb the hero passes through. After a knock the exclusion is
    // already on.
    if (dist < kOutOfReach)
        Exclude(*this, kHeroCategory, true);
    if (dist >= kAtTop)
        return;
    const int32_t count = static_cast<int32_t>(highPoints.size());
    ++pointIndex;
    // With 8 points, an index raised to 4 stands, but 5 is replaced by 5, 6 or 7 at random. With 4
    // points it is always 1, 2 or 3. Fewer than 3 could give a negative index, which NeedFrames in
    // the constructor rules out.
    if (pointIndex > count - 4)
        pointIndex = count - 1 - static_cast<int32_t>(rand2() % 3u);
    Hang(highPoints[pointIndex], kAxis);
    state = kWait;
    stateTimer = 1.0f;
}

// Out of sight it holds still until the hero comes under a landing point.
void BossDevil::Wait(const Box2& hero)
{
    SetVelocity(Vector2(0.0f, 0.0f));
    for (size_t i = 0; i < restPoints.size(); ++i) {
        // Feet at 1000 and rests at 990, 1250 and 1290 give -10, 250 and 290: the first is below
        // the feet, so 1250 is taken, as the lowest in range. Both limits are excluded.
        const float above = restPoints[i].y - hero.min.y;
        if (above <= 0.0f || above >= kLandingReach)
            continue;
        pointIndex = static_cast<int32_t>(i);
        Hang(highPoints[i], kAxis);
        state = kDescend;
        stateTimer = 1.0f;
        Exclude(*this, kHeroCategory, false);
        // Taken after Hang, since the move can change the body's x.
        facing = SideOf(GetAABB().GetCentre().x - hero.GetCentre().x);
        Play("DevilDown", restPoints[i]);
        return;
    }
}

void BossDevil::Descend(const Vector2& centre)
{
    Exclude(*this, kHeroCategory, false);
    const Vector2 rest = restPoints[pointIndex];
    Approach(rest, centre, kDescendSlow, kRushFast);
    if ((rest - centre).Length() >= kLanded)
        return;
    state = kShoot;
    stateTimer = 1.0f;
    shots = lives < kTwoShotsBelow ? 2 : 1;
}

void BossDevil::Shoot(const Vector2& centre, const Box2& hero)
{
    Hover(restPoints[pointIndex], centre);
    const float before = stateTimer;
    const bool done = RunDown(stateTimer, kShootRate);
    // A throw takes half a second, with the ball leaving halfway. Testing for the crossing rather
    // than for 0.5 itself gives one ball per run of the timer at any frame rate.
    if (Passes(before, stateTimer, kThrowAt)) {
        if (Game* game = Game::Instance())
            game->Add(new DevilBall(fireball, Vector2(centre.x - facing * kThrowOffset, centre.y), -facing,
                                    lives < kFastBelow));
        Play("DevilShot", centre);
    }
    if (!done)
        return;
    --shots;
    if (!HeroPassed(centre, hero) && shots > 0) {
        stateTimer = 1.0f;
    } else if (lives <= kNoLaughFrom) {
        state = kClimb;
        stateTimer = 1.0f;
        Play("DevilUp", restPoints[pointIndex]);
    } else {
        Play("DevilHappy", centre);
        state = kLaugh;
        stateTimer = 1.0f;
    }
}

// A short drop, then a fast rise up the cord.
void BossDevil::Knocked()
{
    const float t = stateTimer;
    // At timer 1 the speed is -1 * 0.2 * 1500 = -300, the floor keeping the drop from starting at
    // rest; at 0.5 it is 0, at 0.25 about 597 upward, and near 0 it approaches 1500.
    const float k = std::max((1.0f - t) * (1.0f - t), kKnockMin);
    SetVelocityV(std::cos(t * kPi) * k * kKnockSpeed);
    if (t < 0.5f)
        Exclude(*this, kHeroCategory, true);
    if (RunDown(stateTimer, kKnockRate)) {
        state = kClimb;
        Play("DevilUp", restPoints[pointIndex]);
        stateTimer = 1.0f;
    }
}

void BossDevil::Dying()
{
    // The timer starts at 2: the body sways up, down and up again, the cry comes after one second
    // and the results after about 1.9.
    SetVelocityV(std::cos(stateTimer * kPi) * kDyingSway);
    if (Hero* hero = Hero::Instance()) {
        hero->Pause();
        hero->SetVelocity(Vector2(0.0f, 1.0f));
    }
    const float before = stateTimer;
    CountDown(stateTimer, FrameDeltaTime());
    if (before > kDeadSound && stateTimer <= kDeadSound)
        PlayEverywhere("BossDead");
    if (Passes(before, stateTimer, kDeadAt))
        OnDead();
}

void BossDevil::OnCollision(PhysicsObject* other, const Vector2& point)
{
    // A knocked or dying body ignores touches, so repeated contacts of one stomp cost one life.
    // The knock lasts two thirds of a second, and hitCooldown covers the rest of the full second.
    if (state == kKnocked || state == kDying)
        return;
    Hero* hero = HeroOf(other);
    if (!hero || !hero->TestDownIntersection(point) || hitCooldown != 0.0f)
        return;
    state = kKnocked;
    stateTimer = 1.0f;
    hero->MoveOffset(Vector2(0.0f, kHeroLift));
    hero->SetJump(kBounce, false, false);
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(point);
    SetVelocity(Vector2(0.0f, 0.0f));
    hitCooldown = 1.0f;
    Play("DevilKick", GetAABB().GetCentre());
    if (Camera* camera = Camera::Instance())
        camera->SetDownCDPos(hero->GetAABB().min);
    Hero::ParticleEffectJump(point);
    // The knock set above stands unless this was the last life; then the dying state replaces it,
    // and the hero no longer collides with the body.
    if (DecLife()) {
        state = kDying;
        stateTimer = kDyingTime;
        Exclude(*this, kHeroCategory, true);
    }
}

// The liquid sinks back with the revival's progress; the rise it had is
// taken on the revival's first call, whatever t above 1 it brings.
void BossDevil::UpdateRestore(float t)
{
    // Calls at 1 or more may repeat, as the factor 1 leaves liquidRise as it was. From a rise of
    // 700, t at 0.5 gives 350.
    if (t >= 1.0f)
        savedRise = liquidRise;
    liquidRise = savedRise * std::min(t, 1.0f);
}

void BossDevil::FinishRestore()
{
    // The next RaiseLiquid lifts the surface back to the view's bottom if this leaves it lower.
    liquidRise = 0.0f;
}

void BossDevil::Draw()
{
    for (AnimatedSprite* a : {&smileAni, &lolAni, &attackAni, &kickedAni, &deathAni})
        a->SetFlip(facing > 0.0f, false);
    const float b = Blink(hitCooldown);
    if (state == kWait)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    cord.DrawPathedY({centre, centre + Vector2(0.0f, kCordLength)}, 1, kCordLength, true, 1.0f, 1.0f, 1.0f, b);
    const float alpha = colour[3] * b;
    sprite.DrawCR(position + kPictureOffset, 1.0f, 0.0f, colour[0], colour[1], colour[2], alpha);
    const Vector2 at = position + kAnimationOffset;
    switch (state) {
    case kDescend:
    case kClimb:
        smileAni.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], alpha);
        break;
    case kKnocked:
        kickedAni.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], alpha);
        break;
    case kDying: {
        const float u = std::min(2.0f * (5.0f - stateTimer), 1.0f);
        DrawFrameCR(deathAni, static_cast<int>(u * static_cast<float>(LastFrame(deathAni))), at, colour, alpha);
        break;
    }
    case kShoot:
        // The timer falls while the animation goes forward: with 11 frames, timer 0.5 shows frame
        // 5 as the ball leaves. A second shot plays it again from the start.
        DrawFrameCR(attackAni, static_cast<int>((1.0f - stateTimer) * static_cast<float>(LastFrame(attackAni))), at,
                    colour, alpha);
        break;
    case kLaugh:
        lolAni.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], alpha);
        break;
    case kIntro:
    default:
        if (!smileAni.frames.empty()) {
            Sprite first = *smileAni.frames.front();
            first.SetFlip(smileAni.flipX, false);
            first.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], alpha);
        }
        break;
    }
}
