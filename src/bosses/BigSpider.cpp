/*
 * Runs a boss fight as a state machine: Update calls one step per frame, and stateTimer falls from
 * 1 to 0 within a state, or from kDyingTime in the last one. The spider, its strand and the box at
 * the strand's top are three physics bodies pinned by two joints. The travelling steps steer all
 * three at one speed through Approach, while Swing drives the spider alone under a resting box.
 * After Intro and Rise the fight circles through MoveAnchor, Drop, Swing and Climb. A stomp
 * reported to OnCollision breaks in with Kicked, which leads back to Climb, or with Dying on the
 * last life.
 */
#include "bosses/BigSpider.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/log/Globals.h"
#include "bosses/BigSpiderBullet.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "effects/decoration/Rope.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRadius = 100.0f;
constexpr float kMass = 1000.0f;
constexpr float kFriction = 1000.0f;
constexpr uint32_t kMask = 4;
constexpr uint32_t kCategory = 2;
// Touches only the hero; nothing; everything.
constexpr uint32_t kOnlyHero = 0xFFFFFFFBu;
constexpr uint32_t kNothing = 0xFFFFFFFFu;
constexpr uint32_t kEverything = 0;
// The web's own bodies meet nothing that has a category.
constexpr uint32_t kWebBits = 1024;
constexpr float kAnchorMass = 3000.0f;
constexpr float kRopeMass = 2000.0f;
constexpr float kWebFriction = 10.0f;
const Vector2 kAnchorHalf(32.0f, 32.0f);
constexpr float kHingeForce = 1000.0f;
constexpr float kHingeErp = 0.03f;
constexpr float kAnchorLift = 1600.0f;
constexpr float kCameraOffset = 120.0f;
constexpr int32_t kLives = 9;

const Vector2 kHeroAnchor(100.0f, 0.0f);
const Vector2 kBossAnchor(0.0f, -120.0f);
// Shares of a state's timer per second. The timer starts at 1, so at 0.25 a swing lasts 1 / 0.25 =
// 4 seconds, and at 2 the intro lasts half a second.
constexpr float kIntroRate = 2.0f;
constexpr float kLegRate = 0.5f;
constexpr float kSwingRate = 0.25f;
// The strand's top: slowly within 10 units, fast beyond 50.
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kSlow = 50.0f;
constexpr float kFast = 1500.0f;
// A leg counts as arrived once the speed Approach answers is below these. Both lie just above
// kSlow, so they are met about 10 units from the target: speed grows by 36.25 per unit there,
// which puts 52 at 10.06 units. With a limit of kSlow or less, the time limit would in practice
// have to end the leg.
constexpr float kRisen = 52.0f;
constexpr float kDropped = 55.0f;
constexpr float kSwingSpeed = 500.0f;
constexpr float kSwingReach = 70.0f;
constexpr float kShotLean = 15.0f;
constexpr float kShotOffset = 60.0f;
constexpr float kKickSpeed = 300.0f;
constexpr float kRopeBrake = 5.0f;
constexpr float kSpiderBrake = 300.0f;
constexpr float kHeroLift = 5.0f;
constexpr float kBounce = 400.0f;
// The bodies keep the physics world's usual bounce.
const float kBodyBounce = Flatland::ObjectProperties().bounce;
constexpr float kFallSpeed = -100.0f;
constexpr float kDyingTime = 5.0f;
constexpr float kBlinkRate = 1.0f;
// The torn strand left hanging when the spider falls.
constexpr int kTornPoints = 20;
// The pointer toward the spider, beside the hero.
constexpr float kArrowDistance = 100.0f;
constexpr float kArrowAlpha = 0.5f;

// Answers -1, 0 or 1. The 0 gives a shot no lean in a frame where the angle did not change.
float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

void Tune(PhysicsObject& body, float mass, float friction, uint32_t bits, uint32_t exclusion)
{
    body.SetMass(mass);
    body.SetFriction(friction);
    body.SetContactMasks(kBodyBounce, bits, bits, bits, exclusion);
}

}  // namespace

float BigSpider::arrowOpacity = 0.0f;

BigSpider::BigSpider(File& file, const std::string& key)
    : Boss(file, key), PhysicsCircleObject(GetSpriteBox().GetCentre(), kRadius),
      webBall("spider_web.ai", "spider_web.tga", 1.0f)
{
    // The first point is the start; the others are the places of the fight.
    NeedFrames(2);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(kBodyBounce, kMask, kMask, kCategory, kOnlyHero);
    collisionEvent.Add(delegates.NewDelegate(this, &BigSpider::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);

    moveAni.Load("boss_spider_move.anm");
    kickedAni.Load("boss_spider_kicked.anm");
    fallAni.Load("boss_spider_fall.anm");
    portrait.Load("boss_spider_move.anm.2", ".hblur2");
    const Vector2 half = GetSpriteBox().GetHalfSize();
    // The two lists are filled in step, so one index means the same place in both. With the
    // strand's top at a hang point the spider hangs 800 units lower, on the place itself; with the
    // top at an anchor point, 1600 up, it hangs 800 above it.
    for (const Vector2& point : points) {
        anchorPoints.push_back(point + half + Vector2(0.0f, kAnchorLift));
        hangPoints.push_back(point + half + Vector2(0.0f, kStrand));
    }

    const Vector2 top = hangPoints.front();
    anchorBox = std::make_unique<PhysicsBoxObject>(top - kAnchorHalf, top + kAnchorHalf);
    Tune(*anchorBox, kAnchorMass, kWebFriction, kWebBits, kNothing);
    physics->Add(anchorBox.get());
    // The box carries the strand and the spider, so gravity must not pull it down.
    dBodySetGravityMode(anchorBox->GetObject()->GetBody(), 0);
    anchorTarget = anchorPoints.front();
    introCamera = Vector2(0.0f, 0.0f);

    const Vector2 bottom = top - Vector2(0.0f, kStrand);
    ropeLine = std::make_unique<PhysicsLineObject>(top, bottom);
    Tune(*ropeLine, kRopeMass, kWebFriction, kWebBits, kNothing);
    physics->Add(ropeLine.get());

    // A resumed fight skips the camera glide and the dialog and begins with the lift.
    if (ResumesFight()) {
        state = kRise;
        GetObject()->properties.exclusion = kEverything;
    } else {
        state = kIntro;
        RecordFight();
    }
    stateTimer = 1.0f;
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);

    // The spider has to be at the strand's lower end before the joints are made, because
    // spiderJoint pins the two bodies together at that spot.
    MoveTo(bottom);
    anchorJoint = physics->world.Anchor(anchorBox->GetObject(), ropeLine->GetObject(), {top.x, top.y}, kHingeForce,
                                        kHingeErp);
    spiderJoint = physics->world.Anchor(GetObject(), ropeLine->GetObject(), {bottom.x, bottom.y}, kHingeForce,
                                        kHingeErp);
    swingPhase = swingAngle = hitBlink = 0.0f;
    lives = maxLives = kLives;
    OnChangeLives();
    arrow.Load("arrow.tga");
    web.Load("web_part.tga");
    web.SetRepeat(false, true);
}

// The joints go here, while the bodies they connect still exist: the box and the strand are
// members, destroyed only after this body has run. After the last stomp spiderJoint is already
// null and is skipped.
BigSpider::~BigSpider()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    for (dJointID joint : {spiderJoint, anchorJoint})
        if (joint)
            physics->world.DeleteJoint(joint);
}

Box2 BigSpider::GetCameraBox() const
{
    return GetSpriteBox().GetExtBos(Vector2(10024.0f, 10024.0f));
}

void BigSpider::SetExclusion(uint32_t bits)
{
    GetObject()->properties.exclusion = bits;
}

std::vector<PhysicsObject*> BigSpider::Bodies()
{
    return {this, anchorBox.get(), ropeLine.get()};
}

void BigSpider::StillAll()
{
    for (PhysicsObject* body : Bodies())
        body->SetVelocityAng(0.0f);
}

void BigSpider::MoveAll(const Vector2& v)
{
    for (PhysicsObject* body : Bodies())
        body->SetVelocity(v);
}

// Full speed beyond 50 units, then a straight fall to 50 at 10 units; at 30 units it is 20 * 1450
// / 40 + 50 = 775. The slow end keeps a frame's step small near the target. The distance is
// measured from the strand's top, not from the spider, so targets must be places for the top.
float BigSpider::Approach(const Vector2& target)
{
    const Vector2 d = target - anchorBox->GetAABB().GetCentre();
    const float l = d.Length();
    float speed = kFast;
    if (l < kNear)
        speed = kSlow;
    else if (l <= kFar)
        speed = (l - kNear) * (kFast - kSlow) / (kFar - kNear) + kSlow;
    // The tiny term keeps the division defined when the top is exactly on the target; the speed is
    // then 0, which callers read as arrived.
    const Vector2 v = d / (l + 1e-7f) * speed;
    MoveAll(v);
    return v.Length();
}

void BigSpider::Update()
{
    switch (state) {
    case kIntro:
        Intro();
        break;
    case kRise:
        Rise();
        break;
    case kMoveAnchor:
        MoveAnchor();
        break;
    case kDrop:
        Drop();
        break;
    case kSwing:
        Swing();
        break;
    case kKicked:
        Kicked();
        break;
    case kClimb:
        Climb();
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    ropeLine->UpdateBreakingAngular(kRopeBrake);
    UpdateBreakingLinear(kSpiderBrake);
    CountDown(hitBlink, kBlinkRate * FrameDeltaTime());
}

void BigSpider::Intro()
{
    const Box2 body = GetAABB();
    SetVelocityH(0.0f);
    GlideCamera(stateTimer, body, 0.0f);
    // The exact comparison holds because the state is entered with 1.0f assigned, and the
    // countdown below moves the timer off that value. The dialog thus belongs to the state's first
    // frame.
    if (stateTimer == 1.0f) {
        const Hero* hero = Hero::Instance();
        const Box2 heroBox = hero ? hero->GetAABB() : body;
        StartBossDialog(Vector2(heroBox.min.x, heroBox.max.y) + kHeroAnchor, body.min + kBossAnchor);
    }
    if (IsFinished(stateTimer)) {
        state = kRise;
        stateTimer = 1.0f;
        SetExclusion(kEverything);
        if (Hero* hero = Hero::Instance())
            hero->Unpause();
    } else {
        CountDown(stateTimer, kIntroRate * FrameDeltaTime());
    }
    // Repeated every frame, since gravity on the spider would otherwise set the hanging bodies
    // moving.
    StillAll();
    MoveAll(Vector2(0.0f, 0.0f));
}

// Lifts the spider above its start, once per fight. It ends on arrival or when the time is up, so
// a blocked spider cannot stall the fight.
void BigSpider::Rise()
{
    const bool timeUp = RunDown(stateTimer, kLegRate);
    const float speed = Approach(anchorTarget);
    StillAll();
    if (!timeUp && speed >= kRisen)
        return;
    state = kMoveAnchor;
    stateTimer = 1.0f;
    SetExclusion(kOnlyHero);
    // The start pair never comes back.
    anchorPoints.pop_front();
    // Removed together with its partner, or the indexes drawn in MoveAnchor would name different
    // places in the two lists.
    hangPoints.pop_front();
}

// Carries the lifted assembly over a random place. Unlike the other legs it does not end on
// arrival but lasts its full time, however near the place is. The same place can be drawn twice
// running.
void BigSpider::MoveAnchor()
{
    if (stateTimer == 1.0f) {
        // At least one place must be left after Rise has dropped the first, or this remainder
        // would divide by zero.
        const size_t i = rand2() % anchorPoints.size();
        anchorTarget = anchorPoints[i];
        hangTarget = hangPoints[i];
    }
    const bool timeUp = RunDown(stateTimer, kLegRate);
    Approach(anchorTarget);
    StillAll();
    if (!timeUp)
        return;
    // Sounds where the spider is going to hang, one strand's length below the top's target, before
    // it gets there.
    Play("BigSpidedDown", hangTarget - Vector2(0.0f, kStrand));
    state = kDrop;
    stateTimer = 1.0f;
    SetExclusion(kOnlyHero);
}

// hangTarget lies 800 units straight below anchorTarget, so this leg is vertical. CentreSwing must
// run before the first Swing, which continues from swingPhase.
void BigSpider::Drop()
{
    const bool timeUp = RunDown(stateTimer, kLegRate);
    const float speed = Approach(hangTarget);
    StillAll();
    if (timeUp || speed < kDropped) {
        state = kSwing;
        stateTimer = 1.0f;
        CentreSwing();
    }
}

void BigSpider::CentreSwing()
{
    // A stomp leaves the strand slanted, and the slant eases off while the
    // spider climbs, moves and drops again. Swinging on from the phase the
    // last swing broke off at would shift each swing's middle by what it
    // eased, and the fight would walk the spider sideways through a wall; the
    // phase is taken from where it hangs instead, so every swing stays
    // centred under the strand's top.
    const float reach = kSwingSpeed * 2.0f / kPi;
    const float off = GetAABB().GetCentre().x - anchorBox->GetAABB().GetCentre().x;
    // Hanging 159 units to the right is half the reach of 318, so asin(0.5) = pi / 6 gives a phase
    // of 1/3 second. The clamp keeps asin defined when the spider hangs farther out than a swing
    // reaches.
    swingPhase = std::asin(std::clamp(off / reach, -1.0f, 1.0f)) * 2.0f / kPi;
}

// Swinging there and back takes 4 seconds of phase. The sideways speed is the cosine of the phase,
// and the drawn angle follows its sine, up to 70 degrees at the ends. The sine of the phase before
// this frame is kept in e, to tell which way the angle moves.
void BigSpider::Swing()
{
    const float e = std::sin(swingPhase * kPi / 2.0f);
    swingPhase += FrameDeltaTime();
    anchorBox->SetVelocity(Vector2(0.0f, 0.0f));
    const float before = stateTimer;
    if (IsFinished(stateTimer)) {
        state = kClimb;
        stateTimer = 1.0f;
        SetExclusion(kNothing);
    } else {
        CountDown(stateTimer, kSwingRate * FrameDeltaTime());
    }
    SetVelocity(Vector2(kSwingSpeed * std::sin(swingPhase * kPi / 2.0f + kPi / 2.0f), 0.0f));
    swingAngle = kSwingReach * std::sin(swingPhase * kPi / 2.0f);
    // A ball flies when the timer times 9.1 drops to a lower whole number: first below 9 / 9.1 =
    // 0.989, soon after the start, then at each ninth or so of the swing. The frame that ends the
    // swing sets the timer back to 1, so its step goes from 0 to 9 and it fires too.
    if (static_cast<int>(stateTimer * kShotSteps) == static_cast<int>(before * kShotSteps))
        return;
    // The shot leans toward the swing's motion.
    const float a = (swingAngle + kShotLean * Sign(swingAngle - kSwingReach * e)) * kDegToRad;
    // Angle 0 points straight down. A spider at 30 degrees with its angle growing shoots at 45,
    // and one at 30 with its angle falling shoots at 15.
    const Vector2 u(std::sin(a), -std::cos(a));
    const Vector2 centre = GetAABB().GetCentre();
    if (Game* game = Game::Instance())
        game->Add(new BigSpiderBullet(centre + u * kShotOffset, u, webBall));
    Play("BigSpiderShot", centre);
}

// The speed follows a cosine from 300 downward toward 0. It drops below 55 after about 0.44 of the
// timer, and the climb takes over there, so the upward half of the curve is normally not reached.
void BigSpider::Kicked()
{
    const bool timeUp = RunDown(stateTimer, 1.0f);
    const Vector2 v(0.0f, -kKickSpeed * std::cos((1.0f - stateTimer) * kPi));
    MoveAll(v);
    StillAll();
    if (timeUp || v.Length() < kDropped) {
        state = kClimb;
        stateTimer = 1.0f;
        Play("BigSpiderUp", GetAABB().GetCentre());
    }
}

// anchorTarget is still the one chosen in MoveAnchor, so the spider goes up over the place it just
// left. The contacts switched off on the way in come back at the end.
void BigSpider::Climb()
{
    const bool timeUp = RunDown(stateTimer, kLegRate);
    const float speed = Approach(anchorTarget);
    StillAll();
    if (!timeUp && speed >= kRisen)
        return;
    state = kMoveAnchor;
    stateTimer = 1.0f;
    SetExclusion(kOnlyHero);
}

void BigSpider::Dying()
{
    DyingStep(stateTimer);
    const Camera* camera = Camera::Instance();
    // The strand stays until the spider's upper edge is below the view. The pointer is cleared
    // with it, so the rope is not touched again.
    if (tornStrand && camera && GetAABB().max.y < camera->GetBox().min.y) {
        tornStrand->alive = false;
        tornStrand = nullptr;
    }
    if (stateTimer == 0.0f)
        OnDead();
}

// A hit on the hero's underside is a stomp; one on his upper side does nothing, and any other
// hurts him. The first stomp contact changes the state to one not listed here, so further contacts
// of the same landing cost no second life.
void BigSpider::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (state != kDrop && state != kSwing && state != kClimb)
        return;
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    if (!hero->TestDownIntersection(point)) {
        if (!hero->TestUpIntersection(point))
            hero->Attack(point);
        return;
    }
    hitBlink = 1.0f;
    state = kKicked;
    stateTimer = 1.0f;
    Hero::ParticleEffectJump(point);
    hero->MoveOffset(Vector2(0.0f, kHeroLift));
    hero->SetJump(kBounce, false, false);
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(point);
    // Holds until MoveAnchor starts again, so the hero can bounce clear of the kicked spider and a
    // dying one falls through the level.
    SetExclusion(kNothing);
    if (DecLife()) {
        state = kDying;
        stateTimer = kDyingTime;
        if (spiderJoint && PhysicsSystem::Instance())
            PhysicsSystem::Instance()->world.DeleteJoint(spiderJoint);
        // Cleared so that the destructor does not delete the joint a second time.
        spiderJoint = nullptr;
        TearStrand();
        SetVelocityV(kFallSpeed);
    }
    Play("BigSpiderKick", GetAABB().GetCentre());
}

void BigSpider::TearStrand()
{
    const Line2 line = ropeLine->GetLine();
    std::vector<Vector2> chain;
    // Dividing by 19 puts the first of the 20 points on one end of the strand and the last on the
    // other.
    for (int i = 0; i < kTornPoints; ++i)
        chain.push_back(line.a + (line.b - line.a) * (static_cast<float>(i) / static_cast<float>(kTornPoints - 1)));
    tornStrand = Rope::Hang(chain, "web_part.tga", z_level);
}

void BigSpider::Draw()
{
    const float f = Blink(hitBlink);
    // The physics strand outlives the last stomp, but from then on the torn rope is shown in its
    // place.
    if (state != kDying) {
        const Line2 line = ropeLine->GetLine();
        web.DrawPathedY({line.a, line.b}, 1, kStrand, true, 1.0f, 1.0f, 1.0f, f);
    }
    const Vector2 centre = GetAABB().GetCentre();
    const float alpha = colour[3] * f;
    if (state == kIntro) {
        if (!moveAni.frames.empty())
            moveAni.frames.front()->DrawCR(centre, 1.0f, swingAngle, colour[0], colour[1], colour[2], alpha);
    } else {
        AnimatedSprite& shown = state == kDying ? fallAni : state == kKicked ? kickedAni : moveAni;
        shown.DrawCR(centre, 1.0f, swingAngle, colour[0], colour[1], colour[2], alpha);
    }
    DrawArrow();
}

// Fades in over one second to an alpha of 0.5. In the intro and while dying nothing is drawn and
// the opacity only runs down, so the next arrow fades in again. As the value is shared, each
// spider's Draw moves it.
void BigSpider::DrawArrow()
{
    const float dt = FrameDeltaTime();
    if (state == kIntro || state == kDying) {
        CountDown(arrowOpacity, dt);
        return;
    }
    arrowOpacity = std::min(arrowOpacity + dt, 1.0f);
    const Hero* hero = Hero::Instance();
    if (!hero)
        return;
    const Vector2 from = hero->GetAABB().GetCentre();
    const Vector2 toward = (GetAABB().GetCentre() - from).Normalized();
    arrow.DrawCR(from + toward * kArrowDistance, DXRenderSystem::ks, toward.GetAxisAngle(), 1.0f, 1.0f, 1.0f,
                 arrowOpacity * kArrowAlpha);
}
