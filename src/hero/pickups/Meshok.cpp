/*
 * Hangs a circle body from two jointed line segments, swings it, drops it after a bump and spills
 * coins once it is opened. The state moves from kHanging to kFallen to kOpened and never back. A
 * contact starts break_timer, Tear cuts the lowest joint, and a later contact from above or below
 * calls Open. Update does the timed work: tearing, releasing the coins and removing the sack.
 */
#include "hero/pickups/Meshok.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <ode/ode.h>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "world/PropServices.h"
#include "effects/decoration/Rope.h"
#include "physics/PhysicsLineObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kRadiusShare = 0.4f;
constexpr float kMass = 200.0f;
constexpr float kFriction = 15000.0f;
constexpr float kBounce = 0.3f;
constexpr uint32_t kMeets = 911;
constexpr uint32_t kCategory = 0x8;
// Never the coins (16) nor the web's segments (1024).
constexpr uint32_t kExclusion = 0x200410;
constexpr float kWebFriction = 250000.0f;
constexpr float kUpperMass = 300.0f;
constexpr float kLowerMass = 1000.0f;
constexpr uint32_t kWebCategory = 0x400;
constexpr float kHingeForce = 1000.0f;
constexpr float kHingeErp = 0.03f;
// The sack hangs this far below the web's end.
constexpr float kHang = 15.0f;
const Vector2 kHangOffset(-5.0f, -3.0f);
constexpr float kBraking = 100.0f;
constexpr float kAngularBraking = 4.0f;
// The sack swings about 20 units to each side, driven at up to 50 units/s.
constexpr float kSwingReach = 20.0f;
constexpr float kSwingSpeed = 50.0f;
constexpr float kSwingFade = 0.9f;
constexpr float kSwingPower = 0.7f;
// The web tears a tenth of a second after a bump.
constexpr float kTearRate = 10.0f;
constexpr int kWebPoints = 5;
// What opens a fallen sack: everything but the hero and the coins.
constexpr uint32_t kOpeners = 0x3ab;
const Vector2 kOpenHop(0.0f, 4.0f);
constexpr int kOpenedZ = 11;
constexpr int kSmokeZ = 12;
constexpr float kRemovalTime = 10.0f;
constexpr int kBigCoin = 3;
constexpr float kFanStart = -20.0f;
constexpr float kFanWidth = 200.0f;
constexpr float kCoinSpeed = 200.0f;
constexpr float kCoinSpeedSpread = 400.0f;
// The released coins meet everything but the hero.
constexpr uint32_t kCoinExclusion = 0x4;
constexpr float kViewMargin = 64.0f;

// Every exclusion bit is set and the group is empty, so a segment collides with nothing and serves
// only to carry the joints.
void SetUpSegment(PhysicsLineObject& segment, float mass)
{
    segment.SetFriction(kWebFriction);
    Flatland::ObjectProperties& p = segment.GetObject()->properties;
    p.mass = 0.0f;
    p.bounce = 0.0f;
    p.bounceVelocity = 0.0f;
    p.group = 0;
    p.frictionMask = 0;
    p.category = kWebCategory;
    p.exclusion = 0xFFFFFFFFu;
    segment.SetMass(mass);
}

Flatland::vec2 At(const Vector2& p)
{
    return Flatland::vec2(p.x, p.y);
}

}  // namespace

Meshok::Meshok(File& file, std::string key)
    : LoadedGameObject(file, key, false),
      PhysicsCircleObject(GetSpriteBox().GetCentre(), kRadiusShare * sprite.width)
{
    // Both points are read below as the two ends of the web.
    if (points.size() != 2)
        AppError("Meshok frames size != 2");
    web.Load("web_part.tga");
    web.SetRepeat(false, true);
    opened_picture.Load("meshok_0003.tga");
    SetMass(kMass);
    SetFriction(kFriction);
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.bounce = kBounce;
    body.bounceVelocity = 0.0f;
    body.group = kMeets;
    body.frictionMask = kMeets;
    body.category = kCategory;
    body.exclusion = kExclusion;
    collisionEvent.Add(delegate_provider.NewDelegate(this, &Meshok::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);

    const Vector2 half(sprite.width / 2.0f, sprite.height / 2.0f);
    const Vector2 a = points[0] + half;
    const Vector2 b = points[1] + half;
    const Vector2 m = (a + b) * 0.5f;
    upper = new PhysicsLineObject(a, m);
    lower = new PhysicsLineObject(m, b);
    SetUpSegment(*upper, kUpperMass);
    SetUpSegment(*lower, kLowerMass);
    physics->Add(upper);
    physics->Add(lower);

    Flatland::World& world = physics->world;
    world.Anchor(upper->GetObject(), At(a), kHingeForce, kHingeErp);
    // The sack must be in place before its joint is made, or the joint would tie it at its old
    // position. With a at (100, 300) and b at (100, 200) it moves to (95, 182).
    MoveTo(b + (b - a).Normalized() * kHang + kHangOffset);
    dBodySetGravityMode(GetObject()->GetBody(), 1);
    world.Anchor(upper->GetObject(), lower->GetObject(), At(m), kHingeForce, kHingeErp);
    // This joint alone is remembered, since it is the one Tear cuts.
    web_joint = world.Anchor(lower->GetObject(), GetObject(), At(b), kHingeForce, kHingeErp);
}

Meshok::~Meshok()
{
    delete upper;
    delete lower;
}

// The sideways offset of the web's lower end from its anchor; positive when the end is at larger
// x.
float Meshok::Swing() const
{
    return lower->GetLine().b.x - upper->GetLine().a.x;
}

void Meshok::Update()
{
    const float dt = FrameDeltaTime();
    UpdateBreakingLinear(kBraking);
    upper->UpdateBreakingLinear(kBraking);
    lower->UpdateBreakingLinear(kBraking);
    if (state == kHanging) {
        Drive();
        if (break_timer != -1.0f) {
            // The test comes before the countdown, so the tear falls one update after the timer
            // runs out: at steps of 0.05 s it goes 1, 0.5, 0, then tears.
            if (IsFinished(break_timer))
                Tear();
            else
                CountDown(break_timer, kTearRate * dt);
        }
    } else if (state == kOpened) {
        // The timer still holds its starting value on the first update after Open, and the
        // countdown below then moves it on. Releasing here keeps the new coin bodies out of the
        // contact callback that opened the sack.
        if (removal_timer == kRemovalTime)
            ReleaseCoins();
        if (IsFinished(removal_timer)) {
            removal_timer = 0.0f;
            alive = false;
        } else {
            CountDown(removal_timer, dt);
        }
        if (ParticleSystem* effects = ParticleSystem::Instance())
            effects->MovePS(smoke, Centre());
    }
}

// Driven toward one side until it hangs 20 units out, then toward the other.
void Meshok::Drive()
{
    const float d = Swing();
    // The drive weakens toward the edge: f is 1 at the middle, about 0.66 at 10 units and 0.2 at
    // 20. The 0.9 keeps it above zero at the edge, so the sack still gets there and turns round.
    const float f = std::pow(std::max(0.0f, (kSwingReach - kSwingFade * std::fabs(d)) / kSwingReach), kSwingPower);
    const float v = GetVelocity().x;
    const bool short_of_reach = (d < kSwingReach && swing_direction > 0.0f) ||
                                (d > -kSwingReach && swing_direction < 0.0f);
    if (short_of_reach && std::fabs(v) < kSwingSpeed) {
        // A sack already moving the right way is never slowed: at 40 units/s it keeps 40 even
        // where the drive asks for 10. One at rest or moving the other way has its speed replaced.
        const bool along = (v > 0.0f) == (swing_direction > 0.0f) && v != 0.0f;
        SetVelocityH(along ? std::max(kSwingSpeed * f, std::fabs(v)) * swing_direction
                           : kSwingSpeed * f * swing_direction);
    }
    if ((d >= kSwingReach && swing_direction > 0.0f) || (d <= -kSwingReach && swing_direction < 0.0f))
        swing_direction = -swing_direction;
    UpdateBreakingAngular(kAngularBraking);
}

void Meshok::Tear()
{
    PlayAt("MeshokBeg", Centre(), 1.0f);
    // From here the sack falls freely, while the two segments stay joined to each other and to the
    // anchor.
    PhysicsSystem::Instance()->world.DeleteJoint(web_joint);
    web_joint = nullptr;
    const Vector2 from = upper->GetLine().a;
    const Vector2 to = lower->GetLine().b;
    std::vector<Vector2> rope;
    // Five evenly spaced points, at 0, 0.25, 0.5, 0.75 and 1 of the straight line, form a loose
    // rope that takes over from the web, which Draw shows only while hanging.
    for (int i = 0; i < kWebPoints; ++i)
        rope.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(kWebPoints - 1)));
    Rope::Hang(rope, "web_part.tga", z_level);
    state = kFallen;
}

void Meshok::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (state == kHanging) {
        // Only the first bump starts the timer, so further ones cannot put off the tear. Contact
        // with another sack does not count.
        if (break_timer == -1.0f && other->GetObjId() != kObjId)
            break_timer = 1.0f;
        return;
    }
    if (state != kFallen || !(CategoryOf(other) & kOpeners))
        return;
    const Vector2 d = point - Centre();
    // The contact must lie more above or below the centre than beside it: an offset of (3, -20)
    // opens the sack, while (20, -3), as from a wall, does not.
    if (std::fabs(d.y) > std::fabs(d.x))
        Open();
}

void Meshok::Open()
{
    // Switched off first, so later contacts cannot open the sack again.
    collisionEvent.enabled = false;
    state = kOpened;
    removal_timer = kRemovalTime;
    // Turns the fall into a small rebound: -200 becomes 100.
    SetVelocityV(std::fabs(GetVelocity().y) / 2.0f);
    MoveOffset(kOpenHop);
    // With every bit excluded, the opened sack no longer collides with anything.
    GetObject()->properties.exclusion = 0xFFFFFFFFu;
    z_level = kOpenedZ;
    const Vector2 at = Centre();
    if (ParticleSystem* effects = ParticleSystem::Instance())
        smoke = effects->PlayPS("meshok.psx", "smoke2.tga", at, kSmokeZ, 0.0f);
    sprite = opened_picture;
    PlayAt("MeshokEnd", at, 1.0f);
}

void Meshok::ReleaseCoins()
{
    const Vector2 at = Centre();
    std::vector<PhysicsMonetka*> held;
    for (int i = 0; i < kCoins; ++i)
        held.push_back(new PhysicsMonetka(kBigCoin, at, Vector2(0.0f, 0.0f), 0, true));
    Game* game = Game::Instance();
    for (PhysicsMonetka* coin : held) {
        // The fan covers -20 to 180 degrees and turns with the sack. An angle of 0 throws a coin
        // along (0, 1) and 90 along (-1, 0), at 200 to 600 units/s.
        const float a = (fRandom(kFanWidth) + kFanStart + GetAxisAngle()) * kDegrees;
        const Vector2 direction(-std::sin(a), std::cos(a));
        coin->MoveTo(at);
        coin->SetVelocity(direction * (kCoinSpeed + fRandom(kCoinSpeedSpread)));
        game->Add(coin);
        coin->EnableBody();
        coin->GetObject()->properties.exclusion = kCoinExclusion;
    }
}

void Meshok::Draw()
{
    if (state == kHanging) {
        const std::vector<Vector2> path = {upper->GetLine().a, upper->GetLine().b, lower->GetLine().b};
        // The path bends at the middle joint, but the length passed is the straight distance
        // between its ends.
        web.DrawPathedY(path, 2, (path.back() - path.front()).Length(), true, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    sprite.DrawCR(Centre() + GetXOfs(), 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}

Box2 Meshok::GetCameraBox() const
{
    const Box2 body = GetAABB();
    // Until the upper segment exists there is no anchor to include, so the body's box has to do.
    if (!upper)
        return body;
    Box2 box;
    // The anchor is included so that the box spans the web as well as the sack.
    box.Set4(std::vector<Vector2>{body.max, body.min, upper->GetLine().a}, Vector2(kViewMargin, kViewMargin));
    return box;
}
