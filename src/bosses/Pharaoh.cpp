/*
 * Runs the fight with a boss that sinks at one marked place and comes up at another, as a state
 * machine stepped by Update. Each state lasts until its stateTimer has run down and then starts
 * the next, the usual round being hidden, rising, opening, releasing, closing and sinking. Contact
 * vetoes and the explosion delegate come from outside that step and change the same state, timer
 * and speedFactor, so a state can be cut short. basePoint gives the ground line by which movement,
 * contacts and clipping are judged. Draw turns the timers into animation frames.
 */
#include "bosses/Pharaoh.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/Circle2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "enemies/Mummy.h"
#include "hero/Hero.h"
#include "objects/containers/Barrel.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMass = 3000.0f;
constexpr float kFriction = 10000.0f;
constexpr uint32_t kMask = 28;
// The box blocks the hero; the body inside passes the box and the lines.
constexpr uint32_t kBoxCategory = 32;
// An exclusion mask names the categories a part passes through. 11 is 8 + 2 + 1, so the box
// ignores the body (2) but not the hero (4); Opening adds the hero's bit and Sinking takes it out
// again.
constexpr uint32_t kBoxExclusion = 11;
constexpr uint32_t kBodyCategory = 2;
constexpr uint32_t kBodyExclusion = 35;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kEverything = 0xFFFFFFFFu;
// The body is the picture less 20 at the sides and 70 at the top.
constexpr float kBodySide = 20.0f;
constexpr float kBodyTop = 70.0f;
constexpr float kBodyRadius = 20.0f;
constexpr int32_t kLives = 9;
constexpr int kMinFrames = 3;

// The introduction: camera lift and dialog anchors (the boss's from the
// body's top-right corner).
constexpr float kIntroLift = 50.0f;
const Vector2 kHeroAnchor(47.0f, 0.0f);
const Vector2 kBossAnchor(-20.0f, -10.0f);

// Timer rates of the states, per second.
constexpr float kHiddenRate = 2.0f;
constexpr float kRiseRate = 1.5f;
constexpr float kOpenRate = 2.0f;
constexpr float kReleaseRate = 0.5f;
constexpr float kCloseRate = 3.0f;
constexpr float kSinkRate = 1.5f;
constexpr float kKickedRate = 3.0f;
constexpr float kBlastRate = 3.0f;

// Rising and sinking: the speed over the distance to the ground line.
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kSlow = 30.0f;
constexpr float kRiseFast = 600.0f;
constexpr float kSinkFast = 400.0f;
constexpr float kRiseFactor = 2.0f;
// A new place: the parts start this far below the line, under a puff and
// a jolt of the camera.
constexpr float kHideDepth = 128.0f;
constexpr float kPuffDepth = 32.0f;
constexpr float kJoltStrength = 5.0f;
constexpr float kJoltTime = 2.0f;
// What rises with it is pushed aside: mummies and barrels in this box
// around the place.
constexpr float kPushBelow = 64.0f;
constexpr float kPushAbove = 192.0f;
constexpr uint32_t kPushedCategories = 10;
constexpr float kPushSpeed = 700.0f;
constexpr float kMummyWait = 0.3f;

// Mummies: none while more than this many walk; two each opening, at
// these offsets from the body's centre.
constexpr size_t kMostMummies = 20;
constexpr float kReleaseAt = 0.4f;
const Vector2 kRightMummy(87.0f - 64.0f, -97.0f);
const Vector2 kLeftMummy(-87.0f - 64.0f, -97.0f);

// A stomp and the hits.
constexpr float kStompable = 0.7f;
constexpr float kBelowTop = 5.0f;
constexpr float kBounce = 500.0f;
constexpr float kHeroLift = 4.0f;
constexpr float kHitSpeed = 2.0f;
constexpr float kDyingTime = 5.0f;
// Beaten, it sinks behind the hero, in front of the tomb's decoration.
constexpr int kBeatenZ = 0;
constexpr float kDeadAt = 0.1f;

// Drawing: what lies below the ground line is clipped away.
constexpr float kClipLeft = 256.0f;
constexpr float kClipRight = 512.0f;
constexpr float kClipHeight = 512.0f;
const Vector2 kMakeMummyShift(-53.0f, 0.0f);
// About 47 radians for each unit of kickBlink, which falls by one a second: some 7.5 flickers a
// second.
constexpr float kBlinkRate = 50.0f * kPi * 0.3f;

// Zero gives zero, so a part exactly on the ground line gets no speed.
float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

// Fast while far, slow for the last 10 units and a straight ramp between, so a part eases onto the
// line. With fast = 600 and d = 30 it gives 30 + 20 * 570 / 40 = 315. The ramp meets both ends, 30
// at d = 10 and 600 at d = 50, so the speed never jumps.
float GroundSpeed(float d, float fast)
{
    if (d < kNear)
        return kSlow;
    if (d <= kFar)
        return kSlow + (d - kNear) * (fast - kSlow) / (kFar - kNear);
    return fast;
}

// Maps a share of 0 to 1 onto the first to the last frame: with nine frames, 0.5 gives frame 4 and
// 1 gives frame 8. Nothing is clamped here, so callers have to keep the share in range.
int FrameOf(const AnimatedSprite& animation, float share)
{
    return static_cast<int>(share * (static_cast<float>(animation.frames.size()) - 1.0f));
}

void Tune(PhysicsObject& part, uint32_t category, uint32_t exclusion)
{
    part.SetMass(kMass);
    part.SetFriction(kFriction);
    Flatland::ObjectProperties& p = part.GetObject()->properties;
    p.group = kMask;
    p.frictionMask = kMask;
    p.category = category;
    p.exclusion = exclusion;
}

}  // namespace

Pharaoh::Pharaoh(File& file, const std::string& key) : Boss(file, key)
{
    // A new place is never the current one nor the one nearest to the hero.
    NeedFrames(kMinFrames);
    const Box2 picture = GetSpriteBox();
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // The box takes in the whole picture, which lets Draw use its lower corner as the picture's
    // position without an offset.
    boxPart = std::make_unique<PhysicsBoxObject>(picture.min, picture.max);
    Tune(*boxPart, kBoxCategory, kBoxExclusion);
    boxPart->vetoEvent.Add(delegates.NewDelegate(this, &Pharaoh::OnCollision1));
    physics->Add(boxPart.get());
    // The states move both parts by velocity alone; with gravity on, they would be pulled down
    // whenever they are meant to stand still.
    dBodySetGravityMode(boxPart->GetObject()->GetBody(), 0);
    bodyPart = std::make_unique<PhysicsSmotchBoxObject>(picture.min + Vector2(kBodySide, 0.0f),
                                                        picture.max - Vector2(kBodySide, kBodyTop), kBodyRadius);
    Tune(*bodyPart, kBodyCategory, kBodyExclusion);
    bodyPart->vetoEvent.Add(delegates.NewDelegate(this, &Pharaoh::OnCollision2));
    physics->Add(bodyPart.get());
    dBodySetGravityMode(bodyPart->GetObject()->GetBody(), 0);

    closedAni.Load("boss_sarkofag.anm");
    kickedAni.Load("boss_kicked.anm");
    openAni.Load("boss_mummy_open.anm");
    deathAni.Load("boss_mummy_death.anm");
    turnHeadAni.Load("boss_mummy_turn_head.anm");
    makeMummyAni.Load("boss_mummy_make_mummy.anm");
    portrait.Load("boss_sarkofag.anm.2", ".hblur2");

    // A resumed fight skips the introduction and begins by sinking, which needs basePoint at once.
    // Otherwise Update sets it when the introduction ends.
    if (ResumesFight()) {
        state = kSinking;
        basePoint = points.front();
    } else {
        state = kIntro;
        RecordFight();
    }
    stateTimer = 1.0f;
    MakeJoints();
    speedFactor = 1.0f;
    {
        // The mummies' pictures are loaded before the first one walks out.
        AnimatedSprite walk;
        AnimatedSprite turn;
        walk.Load("mummy_go.anm");
        turn.Load("mummy_rot.anm");
    }
    mummiesReleased = false;
    blastCooldown = kickBlink = 0.0f;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Pharaoh::OnExplore));
    lives = maxLives = kLives;
    OnChangeLives();
}

Pharaoh::~Pharaoh()
{
    // ODE does not destroy a body's joints along with the body, so they go first, while the parts,
    // which are destroyed after this destructor's body, still exist.
    DeleteJoints();
}

void Pharaoh::MakeJoints()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    bodyJoint = physics->world.AnchorAxis(bodyPart->GetObject(), {0.0f, 1.0f});
    boxJoint = physics->world.AnchorAxis(boxPart->GetObject(), {0.0f, 1.0f});
}

void Pharaoh::DeleteJoints()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    for (dJointID* joint : {&bodyJoint, &boxJoint}) {
        // The handle is cleared after deletion, so a second call, or one before MakeJoints, does
        // nothing.
        if (*joint)
            physics->world.DeleteJoint(*joint);
        *joint = nullptr;
    }
}

// Answers with the camera's own box, so a test against the camera finds the boss in view even
// while it is underground.
Box2 Pharaoh::GetCameraBox() const
{
    const Camera* camera = Camera::Instance();
    return camera ? camera->GetBox() : GetSpriteBox();
}

void Pharaoh::Update()
{
    // Falls from 1 to 0 in a third of a second. OnExplore and Draw compare it with exactly 0, so
    // the countdown has to end on that value.
    CountDown(blastCooldown, kBlastRate * FrameDeltaTime());
    switch (state) {
    case kIntro: {
        const Box2 body = bodyPart->GetAABB();
        const Vector2 anchor(body.GetWidth() + kBossAnchor.x, kBossAnchor.y);
        if (Introduce(stateTimer, body, kIntroLift, kHeroAnchor, anchor)) {
            state = kSinking;
            stateTimer = 1.0f;
            basePoint = points.front();
        }
        break;
    }
    case kHidden:
        Hidden();
        break;
    case kRising:
        Rising();
        break;
    case kOpening:
        Opening();
        break;
    case kReleasing:
        Releasing();
        break;
    case kClosing:
        Closing();
        break;
    case kSinking:
        Sinking();
        break;
    case kKicked:
        Kicked();
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    CountDown(kickBlink, FrameDeltaTime());
}

void Pharaoh::Still()
{
    boxPart->SetVelocity(Vector2(0.0f, 0.0f));
    bodyPart->SetVelocity(Vector2(0.0f, 0.0f));
}

void Pharaoh::Hidden()
{
    Still();
    if (!RunDown(stateTimer, kHiddenRate))
        return;
    const Hero* hero = Hero::Instance();
    // The boss stays down while the hero is out of play; with the timer left at zero, the next
    // update asks again.
    if (hero && (hero->IsDead() || hero->IsRestore())) {
        stateTimer = 0.0f;
        return;
    }
    state = kRising;
    stateTimer = 1.0f;
    Play("PharaohUp", bodyPart->GetAABB().GetCentre());
    // The order matters: FindNewPos leaves out the place held in the old basePoint, and MoveParts
    // then reads the new one.
    basePoint = FindNewPos();
    MoveParts();
    const float w = sprite.width;
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("pharaoh.psx", "smoke2.tga", basePoint + Vector2(w / 2.0f, -kPuffDepth), z_level + 1, 0.0f);
    if (Camera* camera = Camera::Instance())
        camera->EnableJolting(kJoltStrength, kJoltTime);
    // The doubled speed after a hit lasts until here, and so does the refusal of further blasts in
    // OnExplore.
    speedFactor = 1.0f;
}

// A slider holds its part to the vertical line on which it was made, so both joints are dropped
// before the sideways move and made anew at the new place.
void Pharaoh::MoveParts()
{
    DeleteJoints();
    const Vector2 at(basePoint.x + sprite.width / 2.0f, basePoint.y - kHideDepth);
    boxPart->MoveTo(at);
    bodyPart->MoveTo(at);
    MakeJoints();
}

void Pharaoh::ApproachGround(bool rising, float factor)
{
    // Each part is steered by its own edge and its own distance, since the body is lower than the
    // box. Below the line d is negative and the speed points up, above it down.
    for (PhysicsObject* part : {static_cast<PhysicsObject*>(boxPart.get()), static_cast<PhysicsObject*>(bodyPart.get())}) {
        const Box2 box = part->GetAABB();
        const float d = (rising ? box.min.y : box.max.y) - basePoint.y;
        const float s = GroundSpeed(std::fabs(d), rising ? kRiseFast : kSinkFast);
        part->SetVelocity(Vector2(0.0f, -Sign(d) * s * factor));
    }
}

// The timer ends the rise after two thirds of a second, whether or not the parts have reached the
// line. A change to the speeds or to kHideDepth has to keep the trip within that time.
void Pharaoh::Rising()
{
    ApproachGround(true, kRiseFactor);
    const bool done = RunDown(stateTimer, kRiseRate);
    PushAside();
    if (done) {
        state = kOpening;
        stateTimer = 1.0f;
        Play("PharaohOpen", bodyPart->GetAABB().GetCentre());
    }
}

void Pharaoh::PushAside()
{
    // The box reaches 64 to the left and 192 to the right, so its middle is 64 right of basePoint.
    // With basePoint.x = 1000 it spans 936 to 1192, and a barrel at 1100 is pushed right, one at
    // 1050 left.
    const Box2 area(basePoint + Vector2(kPushAbove, kPushAbove), basePoint - Vector2(kPushBelow, kPushBelow));
    const float middle = area.GetCentre().x;
    // The mask 10 includes category 2, which the boss's own body carries, so the type check below
    // is what keeps it from being pushed.
    for (PhysicsObject* body : PhysicsSystem::Instance()->FindIntersectionD(area, kPushedCategories)) {
        Mummy* mummy = dynamic_cast<Mummy*>(body);
        if (!mummy && !dynamic_cast<Barrel*>(body))
            continue;
        body->SetVelocity(Vector2(kPushSpeed * Sign(body->GetPos().x - middle), 0.0f));
        if (mummy)
            mummy->startDelay = kMummyWait;
    }
}

void Pharaoh::Opening()
{
    Still();
    if (!RunDown(stateTimer, kOpenRate))
        return;
    // From here the box lets the hero through to the body: 11 | 4 makes 15. The bit stays set
    // through closing and sinking.
    boxPart->GetObject()->properties.exclusion |= kHeroCategory;
    state = kReleasing;
    // Set before the count below, so that whichever state follows starts with a full timer.
    stateTimer = 1.0f;
    mummiesReleased = false;
    const Game* game = Game::Instance();
    // With exactly 20 about, two more are still released; from 21 on the boss goes straight to
    // closing.
    if (game && game->GetObjects("Mummy").size() > kMostMummies)
        state = kClosing;
}

// Lasts two seconds, and the mummies come out when the timer falls below 0.4, after 1.2 seconds. A
// hit before that moment ends the state without them.
void Pharaoh::Releasing()
{
    Still();
    const bool done = RunDown(stateTimer, kReleaseRate);
    // The flag is needed because the timer stays below 0.4 for many updates. The test comes before
    // the one for the end, so one long frame cannot skip the release.
    if (stateTimer < kReleaseAt && !mummiesReleased) {
        const Vector2 c = bodyPart->GetAABB().GetCentre();
        if (Game* game = Game::Instance()) {
            for (Mummy* mummy : {new Mummy(c + kRightMummy, 1.0f), new Mummy(c + kLeftMummy, -1.0f)}) {
                game->Add(mummy);
                mummy->Update();
            }
        }
        mummiesReleased = true;
    }
    if (done) {
        state = kClosing;
        stateTimer = 1.0f;
    }
}

void Pharaoh::Closing()
{
    Still();
    if (!RunDown(stateTimer, kCloseRate * speedFactor))
        return;
    Play("PharaohDown", bodyPart->GetAABB().GetCentre());
    state = kSinking;
    stateTimer = 1.0f;
}

void Pharaoh::Sinking()
{
    ApproachGround(false, speedFactor);
    if (!RunDown(stateTimer, kSinkRate * speedFactor))
        return;
    // After a stomp, kicked, closing and sinking take about 0.33 + 0.17 + 0.33 = 0.83 seconds, so
    // part of the one-second blink is still left here.
    kickBlink = 0.0f;
    state = kHidden;
    stateTimer = 1.0f;
    boxPart->GetObject()->properties.exclusion &= ~kHeroCategory;
}

void Pharaoh::Kicked()
{
    Still();
    if (!RunDown(stateTimer, kKickedRate))
        return;
    state = kClosing;
    Play("PharaohClose", bodyPart->GetAABB().GetCentre());
    stateTimer = 1.0f;
    speedFactor = kHitSpeed;
}

void Pharaoh::Dying()
{
    Still();
    const float before = DyingStep(stateTimer);
    // Compares the timer before and after the step, so OnDead runs on the step that crosses 0.1
    // and not on each one after it.
    if (Passes(before, stateTimer, kDeadAt))
        OnDead();
}

// Does nothing unless the life just taken was the last. Callers that set a state of their own for
// the hit do so first, because kDying has to replace it.
void Pharaoh::Hit(bool lastLife)
{
    if (!lastLife)
        return;
    state = kDying;
    stateTimer = kDyingTime;
    z_level = kBeatenZ;
    // With every category bit set, both parts match any exclusion mask that is not zero.
    boxPart->GetObject()->properties.category = kEverything;
    bodyPart->GetObject()->properties.category = kEverything;
}

bool Pharaoh::IsOpen() const
{
    // Closing runs at 3 a second, so the lid still counts as open for its first tenth of a second,
    // until the timer has gone from 1 to 0.7.
    return state == kReleasing || (state == kClosing && stateTimer > kStompable);
}

bool Pharaoh::OnCollision1(PhysicsObject* other, const Vector2&)
{
    if (state == kHidden)
        return true;
    // While the lid opens, whatever reaches more than 5 below the ground line is let through. With
    // the line at 100, an object whose bottom is at 94 passes and one at 96 is held.
    if (state == kOpening)
        return other->GetAABB().min.y < basePoint.y - kBelowTop;
    return false;
}

bool Pharaoh::OnCollision2(PhysicsObject* other, const Vector2& point)
{
    if (state == kHidden || other->GetAABB().min.y < basePoint.y - kBelowTop)
        return true;
    Hero* hero = HeroOf(other);
    if (!IsOpen() || !hero)
        return false;
    if (hero->TestDownIntersection(point)) {
        Hero::ParticleEffectJump(point);
        // Leaving the open states at once makes IsOpen false, so further contacts of the same
        // stomp take no second life.
        state = kKicked;
        stateTimer = 1.0f;
        hero->SetJump(kBounce, false, false);
        hero->MoveOffset(Vector2(0.0f, kHeroLift));
        kickBlink = 1.0f;
        if (ComboManager* combos = ComboManager::Instance())
            combos->OnJumpOnBot(point);
        if (ParticleSystem* effects = ParticleSystem::Instance())
            effects->PlayPS("pharaoh_pil.psx", "smoke2.tga", bodyPart->GetPos(), z_level + 1, 50.0f);
        Play("PharaohKick", bodyPart->GetAABB().GetCentre());
        Hit(DecLife());
    } else if (hero->CanJump()) {
        hero->Attack(point);
    }
    return false;
}

// Blasts reach it in more states than a stomp does: also while it opens and during the whole of
// closing. A raised speedFactor marks a hit already taken, so no blast counts again until the next
// rise.
void Pharaoh::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const bool open = state == kOpening || state == kClosing || state == kReleasing;
    const Box2 body = bodyPart->GetAABB();
    if (!open || speedFactor > 1.0f || !Circle2(centre, radius).TestIntersection(body) || blastCooldown != 0.0f)
        return;
    blastCooldown = 1.0f;
    speedFactor = kHitSpeed;
    Play("PharaohKick", body.GetCentre());
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnExploreKillBot(body.GetCentre());
    Hit(DecLife());
    // After the last life Hit has set kDying, so neither branch applies and the death is not
    // undone.
    if (state == kReleasing) {
        state = kClosing;
        stateTimer = 1.0f;
    } else if (state == kOpening) {
        // The closing counts as over: it sinks from the next update on.
        state = kClosing;
        stateTimer = -1.0f;
    }
}

// The current place sorts first by its zero distance and is erased; the rest are sorted by
// distance to the hero and the first is passed over. With places at 0, 100 and 300, the boss at 0
// and the hero at 120, only 300 is left. Fewer than three points would make the divisor below
// zero.
Vector2 Pharaoh::FindNewPos() const
{
    std::vector<Vector2> places(points.begin(), points.end());
    const Vector2 base = basePoint;
    const auto nearestTo = [&places](const Vector2& from) {
        std::stable_sort(places.begin(), places.end(), [&from](const Vector2& a, const Vector2& b) {
            return (a - from).LengthSq() < (b - from).LengthSq();
        });
    };
    nearestTo(base);
    places.erase(places.begin());
    const Hero* hero = Hero::Instance();
    nearestTo(hero ? hero->GetAABB().GetCentre() : base);
    return places[1 + rand2() % static_cast<unsigned>(places.size() - 1)];
}

// Draws the tint twice to make it stronger, then sets the blend back, since the same animation is
// also drawn plainly.
void Pharaoh::DrawFlashPasses(AnimatedSprite& animation, const Vector2& at, float alpha)
{
    if (alpha == 0.0f)
        return;
    animation.SetBlendFunc(1);
    animation.Draw(at, 1.0f, 0.5f, 0.5f, alpha);
    animation.Draw(at, 1.0f, 0.5f, 0.5f, alpha);
    animation.SetBlendFunc(2);
}

void Pharaoh::Draw()
{
    position = boxPart->GetAABB().min;
    // Half a sine wave: the flash swells to full at a cooldown of 0.5 and fades again, and is
    // exactly zero when no blast is recent.
    const float a = std::sin(kPi * blastCooldown);
    const float f = kickBlink == 0.0f || std::sin(kickBlink * kBlinkRate) > 0.0f ? 1.0f : 0.0f;
    // The lower edge is the ground line itself. With basePoint at (1000, 100) the picture shows
    // from x 744 to 1512 and from y 100 to 612.
    const Box2 clip(basePoint + Vector2(kClipRight, kClipHeight), basePoint - Vector2(kClipLeft, 0.0f));
    const float t = stateTimer;
    switch (state) {
    case kRising:
    case kSinking: {
        const float alpha = state == kSinking ? colour[3] * f : colour[3];
        const float flash = state == kSinking ? a * f : a;
        Sprite frame = closedAni.GetCurFrame();
        closedAni.Update();
        frame.DrawClipped(position, clip, colour[0], colour[1], colour[2], alpha);
        if (flash != 0.0f) {
            const unsigned blend = frame.blend;
            frame.blend = 1;
            frame.DrawClipped(position, clip, 1.0f, 0.5f, 0.5f, flash);
            frame.DrawClipped(position, clip, 1.0f, 0.5f, 0.5f, flash);
            frame.blend = blend;
        }
        break;
    }
    case kKicked:
        kickedAni.Draw(position, 1.0f, 1.0f, 1.0f, f);
        break;
    case kDying:
        // The animation plays during the first unit of the five on the timer and then holds its
        // last frame: at t = 4.5 the share is 0.5.
        deathAni.SetCurFrame(FrameOf(deathAni, std::min(kDyingTime - t, 1.0f)));
        deathAni.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
        break;
    case kOpening:
        openAni.SetCurFrame(FrameOf(openAni, 1.0f - t));
        openAni.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
        DrawFlashPasses(openAni, position, a);
        break;
    case kClosing:
    case kIntro:
        // The opening animation run backwards, as the timer falls from 1 to 0. The lower bound is
        // needed because a blast during the opening sets the timer to -1.
        openAni.SetCurFrame(FrameOf(openAni, std::max(t, 0.0f)));
        openAni.Draw(position, 1.0f, 1.0f, 1.0f, f);
        DrawFlashPasses(openAni, position, a * f);
        break;
    case kReleasing:
        makeMummyAni.SetCurFrame(FrameOf(makeMummyAni, 1.0f - t));
        makeMummyAni.Draw(position + kMakeMummyShift, 1.0f, 1.0f, 1.0f, 1.0f);
        DrawFlashPasses(makeMummyAni, position + kMakeMummyShift, a);
        break;
    case kHidden:
    default:
        break;
    }
}
