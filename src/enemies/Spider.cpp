/*
 * Moves an enemy without gravity between points on a circle around its home, by turns pausing and
 * moving, and lets it chase an airborne hero on a leash. FindNextPoint picks the target and Move
 * steers towards it. Deaths pass through KillExt, which turns gravity on and leaves the ground as
 * the one thing to collide with. OnCollision and Land then share landingCountdown to let the body
 * bounce briefly before it drops through.
 */
#include "enemies/Spider.h"

#include <cmath>

#include "app/core/Circle2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RecordParams.h"

namespace {

constexpr float kDefaultRadius = 110.0f;
constexpr float kMass = 100.0f;
// Held hard at the edge of its circle.
constexpr float kEdgeMass = 5000.0f;
constexpr float kPauseRate = 3.0f;
constexpr float kMoveRate = 0.3f;
constexpr float kDeadRate = 1.0f;
// The next point lies a quarter turn away, up to this far back.
constexpr float kJitter = 20.0f;
constexpr float kQuarter = 90.0f;
// It chases the feet of a hero in the air within this, never farther from home than the leash.
constexpr float kChaseReach = 400.0f;
constexpr float kLeash = 170.0f;
constexpr float kArrived = 10.0f;
constexpr float kSlowSpeed = 20.0f;
constexpr float kFastSpeed = 200.0f;
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kEase = 3.0f;
// Deaths.
constexpr float kStompThrow = 200.0f;
constexpr float kSlideThrow = 400.0f;
constexpr float kBlastReach = 20.0f;
constexpr float kBlastThrow = 500.0f;
constexpr uint32_t kDeadCategory = 1024;
constexpr uint32_t kDeadGroup = 9;
constexpr uint32_t kGround = 1;
constexpr float kDeadBounce = 1.2f;
constexpr float kDeadBounceVelocity = 1.0f;
constexpr int kDeadZ = 10;
constexpr float kDeathTime = 5.0f;
constexpr int kLandingUpdates = 5;

// The nudges of the spiders' homes, by their count.
const Vector2 kNudges[] = {Vector2(1.0f, -1.0f), Vector2(1.0f, 1.0f), Vector2(-1.0f, 1.0f)};

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

}  // namespace

int Spider::built = 0;

Spider::Spider(File& file, const std::string& key, const TiXmlElement* element) : BaseFragMovingAI(file, key, element)
{
    moveAnim.Load("spider_move.anm");
    fallAnim.Load("spider_fall.anm");
    // built is raised before use, so the first spider takes kNudges[1], the second kNudges[2] and
    // the third kNudges[0].
    home = GetSpriteBox().GetCentre() + kNudges[++built % 3];
    wanderRadius = RecordFloat(*this, 0, {0.0f, 10000.0f});
    // A record of 0 means the default radius.
    if (wanderRadius == 0.0f)
        wanderRadius = kDefaultRadius;
    EnableFixedAxis(false);
    EnableGravity(false);
    SetMass(kMass);
    state = kPause;
    stateTimer = 1.0f;
    // home and wanderRadius must be set by now, since FindNextPoint reads both. The spider then
    // starts on its circle, not at the place of its sprite.
    target = FindNextPoint();
    MoveTo(target);
    collisionEvent.Add(delegates.NewDelegate(this, &Spider::OnCollision));
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Spider::OnExplore));
}

Vector2 Spider::FindNextPoint() const
{
    // Drawn in this order so that a seeded run repeats.
    const float jitter = fRandom(kJitter);
    const float side = Sign(fRandom(2.0f) - 1.0f);
    // The jitter is taken off the angle on either side: from 0 degrees with a draw of 5, the new
    // angle is 75 or -105.
    const float a = ((BoxCentre() - home).GetAxisAngle() - kJitter + jitter + kQuarter * side) * kDegToRad;
    return home + Vector2(std::cos(a), std::sin(a)) * wanderRadius;
}

void Spider::Update()
{
    // Out of sight it waits on its target with its timers held, so it comes into view at a point
    // it was heading for.
    if (!seen) {
        SetVelocity(Vector2(0.0f, 0.0f));
        MoveTo(target);
        return;
    }
    const float dt = FrameDeltaTime();
    switch (state) {
    case kPause:
        SetVelocity(Vector2(0.0f, 0.0f));
        if (RunDown(stateTimer, kPauseRate)) {
            target = FindNextPoint();
            state = kMove;
            stateTimer = 1.0f;
        }
        break;
    case kMove:
        Move(dt);
        break;
    case kDead:
        Land();
        if (RunDown(stateTimer, kDeadRate) || !drawn)
            alive = false;
        break;
    default:
        break;
    }
    // The mass is chosen afresh on each update, so a spider that moves back inside its circle, or
    // dies at the edge, returns to the normal one.
    SetMass(kMass);
    if ((state == kPause || state == kMove) && (BoxCentre() - home).Length() >= wanderRadius)
        SetMass(kEdgeMass);
}

void Spider::Move(float dt)
{
    CountDown(stateTimer, kMoveRate * dt);
    const Hero* hero = Hero::Instance();
    const Vector2 c = BoxCentre();
    if (hero) {
        const Box2 box = hero->GetAABB();
        const Vector2 feet = box.GetCentre() - Vector2(0.0f, box.GetHalfSize().y);
        // The target outlasts the jump: after the hero lands, the spider still heads for the last
        // feet position until it arrives or its time runs out. Feet 300 to the right of home are
        // cut to 170.
        if ((c - feet).Length() < kChaseReach && !hero->CanJump()) {
            target = feet;
            if ((target - home).Length() > kLeash)
                target = home + (target - home).Normalized() * kLeash;
        }
    }
    const Vector2 d = target - c;
    const float l = d.Length();
    // The steering below still runs once after this; the pause stops the body on the next update.
    if (l < kArrived || stateTimer == 0.0f) {
        state = kPause;
        stateTimer = 1.0f;
    }
    // Between 10 and 50 units the speed rises evenly from 20 to 200: at 30 it is 20 x 180 / 40 +
    // 20 = 110.
    const float s = l < kNear ? kSlowSpeed : l > kFar ? kFastSpeed : (l - kNear) * (kFastSpeed - kSlowSpeed) / (kFar - kNear) + kSlowSpeed;
    // The small term avoids a division by zero when the body is exactly on its target.
    const Vector2 wanted = d / (l + 1e-7f) * s;
    const Vector2 v = GetVelocity();
    // Closes a part of the gap to the wanted velocity: an update of a sixtieth of a second covers
    // 5 percent, so from rest towards 200 it gains 10.
    SetVelocity(v + (wanted - v) * (dt * kEase));
}

void Spider::Land()
{
    // -1 means still in the air, a positive value counts updates since the landing, and 0 means
    // done. On reaching 0 the body stops colliding with the ground as well and falls through.
    if (landingCountdown > 0 && --landingCountdown == 0)
        SetExclusion(kAllBits);
}

void Spider::DrawAnimation(AnimatedSprite& ani, float angle)
{
    ani.DrawCR(BoxCentre(), 1.0f, angle, colour[0], colour[1], colour[2], colour[3]);
}

void Spider::Draw()
{
    DrawAnimation(state == kDead ? fallAnim : moveAnim, 0.0f);
}

// A hero in the air coming down on it from above is not hurt.
void Spider::OnPakoNonDownCD(const Vector2& point)
{
    Hero* hero = Hero::Instance();
    if (!hero)
        return;
    const bool fromAbove =
        hero->GetVelocity().y >= 0.0f && !hero->CanJump() && hero->GetAABB().GetCentre().y >= BoxCentre().y;
    if (!fromAbove)
        hero->Attack(point);
}

void Spider::OnPakoUpCD(const Vector2& point)
{
    // Unlike the other contact, this one hurts the hero without asking how he is moving.
    if (Hero* hero = Hero::Instance())
        hero->Attack(point);
}

Vector2 Spider::ThrowFrom(const Vector2& point) const
{
    const Vector2 p = GetPos();
    // For a point 3 to the left and 4 above this is (0.6, 0.8), so a stomp from above throws the
    // body up and away from it.
    return Vector2(p.x - point.x, point.y - p.y).Normalized();
}

void Spider::Attack(const Vector2& point)
{
    if (state == kDead)
        return;
    Hero::ParticleEffectJump(point);
    ReportJump(BoxCentre());
    PlaySound("SpiderDead", BoxCentre());
    KillExt(ThrowFrom(point) * kStompThrow);
}

void Spider::Kill(const Vector2& point)
{
    Attack(point);
}

void Spider::KillNogi(const Vector2& point)
{
    if (state == kDead)
        return;
    KillExt(ThrowFrom(point) * kSlideThrow);
    ReportNogi(point);
}

void Spider::KillMass(const Vector2& point, const Vector2&)
{
    if (state == kDead)
        return;
    KillExt(ThrowFrom(point) * kSlideThrow);
    ReportStone(point);
}

void Spider::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const Vector2 c = BoxCentre();
    // The blast reaches 20 units beyond its own radius, measured to the centre of the box.
    if (state == kDead || !Circle2(centre, radius + kBlastReach).TestIntersection(c))
        return;
    KillExt((c - centre).Normalized() * kBlastThrow);
    ReportExplore(c);
}

// Does not check the state itself, so callers must turn away a dead spider first; otherwise the
// kill would count twice and the fall start over.
void Spider::KillExt(const Vector2& velocity)
{
    Properties().category = kDeadCategory;
    Properties().group = kDeadGroup;
    Properties().exclusion = ~kGround;
    state = kDead;
    stateTimer = kDeathTime;
    z_level = kDeadZ;
    landingCountdown = -1;
    EnableGravity(true);
    Properties().bounce = kDeadBounce;
    Properties().bounceVelocity = kDeadBounceVelocity;
    SetVelocity(velocity);
    CountKill();
}

void Spider::OnCollision(PhysicsObject* other, const Vector2&)
{
    const Flatland::Object* object = other ? other->GetObject() : nullptr;
    // A countdown of 0 or more means that it has landed once, so later bounces neither restart the
    // count nor repeat the sound.
    if (state != kDead || landingCountdown >= 0 || !object || !(object->properties.category & kGround))
        return;
    landingCountdown = kLandingUpdates;
    PlaySound("SpiderCollision", BoxCentre());
}
