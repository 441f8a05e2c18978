/*
 * Steers a fish through swimming, leaping, being knocked back and dying, and draws it to match.
 * The state handlers share one timer whose meaning changes with the state: seconds until the next
 * leap, the share of a leap or knock still to run, or seconds until removal. A touch in mid-leap
 * starts the knock, while Attack, KillMass and OnExplore all end in KillExt, which gives the body
 * over to gravity. After that OnCollision and Sink work together through bounceCount to decide
 * when the dead fish drops through the ground.
 */
#include "enemies/Fish.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/Particles.h"
#include "hero/Hero.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMass = 0.05f;
constexpr uint32_t kGround = 1;
constexpr uint32_t kHeroBit = 4;
constexpr float kSwimSpeed = 150.0f;
constexpr float kTurnRate = 3.0f;
// Each update closes this part of the gap to the swim height.
constexpr float kHeightClosing = 5.0f;
// The leap's timer runs from 1 to 0 at this rate, so a leap lasts about 1.4 seconds; with the rise
// speed below it peaks some 500 / (0.7 x pi) = 227 units up.
constexpr float kLeapRate = 0.7f;
constexpr float kLeapRise = 500.0f;
constexpr float kWaitBase = 0.7f;
constexpr float kWaitAfterLeap = 0.5f;
constexpr float kWaitAfterKnock = 0.6f;
constexpr float kKnockRate = 0.5f;
constexpr float kKnockSpeed = 300.0f;
constexpr float kDyingRate = 1.0f;
// The camera box reaches over the whole stretch and the leap above it.
const Vector2 kViewMargin(128.0f, 64.0f);
constexpr float kLeapReach = 400.0f;
// Deaths.
constexpr float kStompThrow = 200.0f;
constexpr float kCrushThrow = 400.0f;
constexpr float kBlastReach = 1.1f;
constexpr float kBlastThrow = 3.0f;
constexpr uint32_t kDeadCategory = 0x400;
constexpr uint32_t kDeadGroup = 0x21;
constexpr float kDeadBounce = 1.2f;
constexpr float kDeadBounceVelocity = 1.0f;
constexpr float kDeathTime = 5.0f;
constexpr int kBounceUpdates = 5;
constexpr float kSpinFactor = 0.1f;
// A fish dying this close over its swim height sinks without a bounce.
constexpr float kSinkHeight = 128.0f;
// The splash: a ring of drops.
constexpr int kDrops = 18;
constexpr float kDropSpeed = 40.0f;
constexpr float kDropStart = 10.0f;
constexpr float kDropBoost = 1.4f;
const Vector2 kDropGravity(0.0f, -50.0f);
// The spray of a leap: while the leap is this far from its ends, one
// particle each time the counter runs out at 5 to 15 a second.
constexpr float kSprayWindow = 0.4f;
constexpr float kSprayRate = 5.0f;
constexpr float kSprayRateSpread = 10.0f;
constexpr float kSprayBehind = 20.0f;
constexpr float kSprayFall = 50.0f;
constexpr float kSprayFallSpread = 20.0f;
constexpr float kSprayLife = 0.5f;
constexpr float kSprayScale = 0.2f;
constexpr int kSprayZ = 15;

}  // namespace

Fish::Fish(File& file, const std::string& key, const TiXmlElement* element) : BaseFragMovingAI(file, key, element)
{
    if (path.size() < 2)
        AppError("Fish frames size < 2");
    moveAnim.Load("fish_move.anm");
    turnAnim.Load("fish_turn.anm");
    state = kSwimming;
    timer = 1.0f;
    turnTimer = 0.0f;
    direction = 1.0f;
    // The two points may come in either order. Only the first one's height counts, raised by half
    // the picture to give the height of the body's middle.
    swimLeft = std::min(path[0].x, path[1].x);
    swimRight = std::max(path[0].x, path[1].x);
    swimHeight = path[0].y + static_cast<float>(sprite.GetYSize()) / 2.0f;
    // Swimming and leaping set the vertical speed themselves, so gravity is on only while knocked
    // back or dying.
    EnableGravity(false);
    MoveTo(Vector2((swimLeft + swimRight) / 2.0f, swimHeight));
    SetMass(kMass);
    collisionEvent.Add(fishDelegates.NewDelegate(this, &Fish::OnCollision));
    if (Game* game = Game::Instance())
        game->explosion.Add(fishDelegates.NewDelegate(this, &Fish::OnExplore));
    bounceCount = 0;
    // It swims through the level's lines.
    Properties().exclusion |= kGround;
    portal = true;
}

Box2 Fish::GetCameraBox() const
{
    const Box2 b = GetAABB();
    const std::deque<Vector2> corners = {
        Vector2(std::min(b.min.x, swimLeft), std::min(b.min.y, swimHeight)),
        Vector2(std::max(b.max.x, swimRight), std::max(swimHeight + kLeapReach, b.max.y)), b.min, b.max};
    Box2 box;
    box.Set4(corners, kViewMargin);
    return box;
}

void Fish::ReloadSprites()
{
    moveAnim.Reload();
    turnAnim.Reload();
}

void Fish::Update()
{
    if (!seen)
        return;
    BaseFragMovingAI::Update();
    const float dt = FrameDeltaTime();
    // The states are tested in turn, not as alternatives, so a fish whose wait runs out in Swim
    // takes the first step of its leap in the same update.
    if (state == kSwimming)
        Swim(dt);
    if (state == kLeaping)
        Leap(dt);
    if (state == kKnockedBack)
        KnockedBack(dt);
    if (state == kDying)
        Sink(dt);
    Spray(dt);
}

void Fish::Swim(float dt)
{
    CountDown(timer, dt);
    if (timer == 0.0f && turnTimer == 0.0f && tag.find("[NoJump]") == std::string::npos) {
        state = kLeaping;
        timer = 1.0f;
    }
    const Vector2 p = GetPos();
    // The fish is still outside its stretch for a while after turning, and the test of direction
    // keeps it from flipping back. It heads the other way at full speed at once; turnTimer paces
    // the pictures for a third of a second and holds off the next leap.
    if (p.x < swimLeft && direction == -1.0f && turnTimer == 0.0f) {
        direction = 1.0f;
        turnTimer = 1.0f;
    } else if (p.x > swimRight && direction == 1.0f && turnTimer == 0.0f) {
        direction = -1.0f;
        turnTimer = 1.0f;
    }
    CountDown(turnTimer, kTurnRate * dt);
    // This speed covers a fifth of the gap in one update: 10 units too low means 2 units now and
    // less each time after, so the return to the swim height is smooth.
    SetVelocityV((swimHeight - p.y) / (kHeightClosing * dt));
    SetVelocityH(kSwimSpeed * direction);
}

void Fish::Leap(float dt)
{
    CountDown(timer, kLeapRate * dt);
    if (timer == 0.0f) {
        state = kSwimming;
        timer = kWaitBase + fRandom(kWaitAfterLeap);
    }
    SetVelocityH(kSwimSpeed * direction);
    // One full sine wave: upwards while timer goes from 1 to 0.5, then downwards by as much, which
    // brings the fish back to about the height it left.
    SetVelocityV(kLeapRise * std::sin(2.0f * kPi * (1.0f - timer)));
}

void Fish::KnockedBack(float dt)
{
    // The knock starts with at most 0.5 on the timer, so this part is over within a second.
    CountDown(timer, kKnockRate * dt);
    CountDown(turnTimer, kTurnRate * dt);
    // It flies on under gravity until it is back below its swim height.
    if (timer == 0.0f && BoxCentre().y < swimHeight) {
        state = kSwimming;
        timer = kWaitBase + fRandom(kWaitAfterKnock);
        EnableGravity(false);
        Properties().exclusion &= ~kHeroBit;
    }
}

void Fish::Sink(float dt)
{
    // bounceCount is -1 until the dead fish first meets the ground, then counts updates from 5 to
    // 0. At 0 it passes through everything and sinks; the gap leaves the bounce time to happen.
    if (bounceCount >= 1)
        --bounceCount;
    if (bounceCount == 0)
        SetExclusion(kAllBits);
    if (!drawn) {
        timer = 0.0f;
        alive = false;
        return;
    }
    CountDown(timer, kDyingRate * dt);
    if (timer == 0.0f)
        alive = false;
}

// A leaping fish sheds spray whenever its pacing counter comes round.
void Fish::Spray(float dt)
{
    // The sine is above 0.4 while timer is between about 0.13 and 0.87, which leaves out take-off
    // and landing.
    if ((state != kLeaping && state != kKnockedBack) || std::sin(kPi * timer) <= kSprayWindow)
        return;
    sprayCounter -= dt * (kSprayRate + fRandom(kSprayRateSpread));
    if (sprayCounter < 0.0f) {
        sprayCounter = 1.0f;
        BuildFlyParticle();
    }
}

void Fish::BuildFlyParticle()
{
    const Vector2 at = BoxCentre() - GetVelocity().Normalized() * kSprayBehind;
    const Vector2 velocity(0.0f, -kSprayFall - fRandom(kSprayFallSpread));
    const float life = kSprayLife + fRandom(1.0f);
    Particles::Add("fish_particle1.tga", at, velocity, Vector2(0.0f, -kSprayFall), life, 0.0f, 0.0f, kSprayScale, 0.0f,
                   0.0f, true, false, 1.0f, kSprayZ);
}

void Fish::DrawAnimation(AnimatedSprite& ani, float angle)
{
    ani.DrawCR(BoxCentre(), 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
}

void Fish::Draw()
{
    moveAnim.SetFlip(direction == 1.0f, false);
    // direction already holds the new heading when a turn begins, so the turn pictures are
    // mirrored the opposite way from the swimming ones.
    turnAnim.SetFlip(direction == -1.0f, false);
    // Half way between the swimming direction and the direction of motion.
    tilt = (GetVelocity().Normalized() * direction + Vector2(1.0f, 0.0f)).GetAxisAngle();
    const float last = static_cast<float>(turnAnim.frames.size()) - 1.0f;
    const auto turnOrMove = [&](float angle) {
        if (turnTimer != 0.0f) {
            turnAnim.SetCurFrame(static_cast<int>((1.0f - turnTimer) * last));
            DrawAnimation(turnAnim, angle);
        } else {
            DrawAnimation(moveAnim, angle);
        }
    };
    switch (state) {
    case kSwimming:
        // Cleared for KillExt as well, which turns the body by tilt: a fish killed while swimming
        // must start level.
        tilt = 0.0f;
        turnOrMove(0.0f);
        break;
    case kLeaping:
        DrawAnimation(moveAnim, tilt);
        break;
    case kKnockedBack:
        turnOrMove(tilt);
        break;
    case kDying:
        DrawAnimation(moveAnim, GetAxisAngle());
        break;
    default:
        break;
    }
}

void Fish::OnPakoNonDownCD(const Vector2&)
{
    if (state != kLeaping)
        return;
    if (Hero* hero = Hero::Instance())
        hero->Attack(position);
    state = kKnockedBack;
    turnTimer = 1.0f;
    direction = -direction;
    // Spray's sine is the same for timer and 1 - timer, so the spray carries on unbroken while the
    // flight is cut short: 0.8 becomes 0.2, or 0.4 seconds.
    timer = std::min(timer, 1.0f - timer);
    EnableGravity(true);
    SetVelocityH(kKnockSpeed * direction);
    SetVelocityV(0.0f);
    // It flies back through the hero.
    Properties().exclusion |= kHeroBit;
}

void Fish::OnPakoUpCD(const Vector2& point)
{
    Attack(point);
}

void Fish::OnCollision(PhysicsObject* other, const Vector2&)
{
    const Flatland::Object* object = other ? other->GetObject() : nullptr;
    if (state != kDying || bounceCount >= 0 || !object || !(object->properties.category & kGround))
        return;
    bounceCount = kBounceUpdates;
    PlaySound("FishCD", BoxCentre());
}

// A unit vector sideways away from the point but vertically towards it, so a blow from above
// throws the fish up. Fish at (100, 50), point at (90, 80): (10, 30) before scaling, up and to the
// right.
Vector2 Fish::ThrowFrom(const Vector2& point) const
{
    const Vector2 p = GetPos();
    return Vector2(p.x - point.x, point.y - p.y).Normalized();
}

void Fish::Splash()
{
    const Vector2 c = BoxCentre();
    for (int i = 0; i < kDrops; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kDrops);
        const float r = kDropSpeed + fRandom(kDropSpeed);
        const Vector2 v(-r * std::sin(a), r * std::cos(a));
        const float life = 0.2f + fRandom(0.9f);
        const float spin = (static_cast<float>(i) / static_cast<float>(kDrops) - 0.5f) * 180.0f;
        ParticleEffectsFactory::Smoke("water0_particle.tga", c + v.Normalized() * kDropStart, life, z_level - 1,
                                      v * kDropBoost, kDropGravity, 2.0f, 0.5f, 2.0f, spin, 2);
    }
}

void Fish::Attack(const Vector2& point)
{
    // Several kinds of kill can arrive for one fish; this lets only the first be reported and
    // counted.
    if (state == kDying)
        return;
    Hero::ParticleEffectJump(point);
    Splash();
    KillExt(ThrowFrom(point) * kStompThrow);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur("FishDead", 1.0f, false);
    ReportJump(BoxCentre());
}

void Fish::Kill(const Vector2& point)
{
    Attack(point);
}

void Fish::KillNogi(const Vector2& point)
{
    Attack(point);
}

void Fish::KillMass(const Vector2& point, const Vector2&)
{
    if (state == kDying)
        return;
    KillExt(ThrowFrom(point) * kCrushThrow);
    ReportStone(point);
}

void Fish::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const Vector2 c = BoxCentre();
    if (state == kDying || (c - centre).Length() >= kBlastReach * radius)
        return;
    Attack(centre);
    // Must follow Attack, whose own throw it replaces. A blast of radius 100 kills within 110
    // units and flings the fish straight away from it at 300.
    SetVelocity((c - centre).Normalized() * (kBlastThrow * radius));
}

void Fish::KillExt(const Vector2& velocity)
{
    state = kDying;
    timer = kDeathTime;
    Properties().category = kDeadCategory;
    Properties().group = kDeadGroup;
    // Set bits are what the body passes through, so the ground is all that is left to hit.
    Properties().exclusion = ~kGround;
    Properties().bounce = kDeadBounce;
    Properties().bounceVelocity = kDeadBounceVelocity;
    bounceCount = -1;
    EnableGravity(true);
    SetVelocity(velocity);
    EnableFixedAxis(false);
    // Until now tilt was only drawn. From here Draw uses the body's own angle, so the body takes
    // tilt over to keep the picture from jumping.
    GetObject()->Rotate(tilt);
    SetSpin(velocity.x * kSpinFactor);
    if (BoxCentre().y < swimHeight + kSinkHeight)
        bounceCount = 0;
    CountKill();
}
