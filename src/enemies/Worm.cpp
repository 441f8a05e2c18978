/*
 * Runs a worm whose body is a chain of circles joined by segments, the front circle being its left
 * end and the back one its right. Contacts arriving between updates set the blocked flags and the
 * touch counter; Update uses them to crawl, turn, or right a worm lying on its back, then clears
 * the flags. Once the level is loaded, the straight chain is rebuilt to follow the ground. Deaths
 * either end in puffs at once or throw the chain out of the level's collisions and let a timer
 * remove it.
 */
#include "enemies/Worm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "hero/Hero.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/Game.h"

namespace {

constexpr float kCircleMass = 1000.0f;
constexpr float kSegmentMass = 500.0f;
constexpr float kCircleFriction = 1500000.0f;
// The spine bends this far either way, in radians.
constexpr float kBendLow = -0.3f;
constexpr float kBendHigh = 0.3f;

// Rates per second of the state timers.
constexpr float kRightingRate = 2.0f;
constexpr float kDyingRate = 0.5f;
constexpr float kThrownRate = 2.0f;
constexpr float kJumpCountdownRate = 2.0f;
constexpr float kTurnRate = 2.0f;

// Probes, in radii: ledges looked for 1.1 ahead down to 3.5 below, walls
// 2.1 along the chain's end, leaning 0.3 outward.
constexpr float kLedgeAhead = 1.1f;
constexpr float kLedgeDepth = 3.5f;
constexpr float kWallReach = 2.1f;
constexpr float kWallLean = 0.3f;
// A contact ahead of an end circle blocks when it is this much more sideways than up or down.
constexpr float kBlockSlope = 2.0f;

constexpr float kJumpSpeed = 1200.0f;
constexpr float kStompTime = 0.01f;
constexpr float kStompJump = 400.0f;
constexpr float kHeroLift = 4.0f;
constexpr int kTouchUpdates = 10;

constexpr float kThrownTime = 8.0f;
constexpr float kDrownedTime = 10.0f;
constexpr int kThrownZ = 12;
constexpr int kDrownedZ = 11;
constexpr float kThrowSpeed = 500.0f;
constexpr float kSinkSpeed = 100.0f;
// The slide kills as a blast of this power, and reports its own combo.
constexpr float kSlidePower = 501.0f;
constexpr float kBlastPowerFactor = 3.0f;

// Ground fitting: each circle looks this far down; the points are respaced five times.
constexpr float kGroundProbe = 200.0f;
constexpr int kRespacePasses = 5;

// The death puffs.
constexpr int kPuffPasses = 7;
constexpr float kPuffSpread = 1.2f;
constexpr float kPuffDrift = 50.0f;
constexpr float kPuffLife = 0.5f;
constexpr float kPuffSize = 0.9f;
constexpr float kPuffGrowth = 1.0f;
constexpr float kPuffSpin = 360.0f;

constexpr float kBandWidth = 1.2f;

// A missing body or physics object gives 0, which matches no mask, so a caller that finds a bit
// set knows the body is there.
uint32_t CategoryOf(PhysicsObject* body)
{
    const Flatland::Object* object = body ? body->GetObject() : nullptr;
    return object ? object->properties.category : 0;
}

void Report(void (ComboManager::*report)(const Vector2&), const Vector2& at)
{
    if (ComboManager* combos = ComboManager::Instance())
        (combos->*report)(at);
}

}  // namespace

Worm::Worm(File& file, const std::string& key, const TiXmlElement*, float radius_, bool full)
    : LoadedGameObject(file, key, false)
{
    outlineOffset = 0.0f;
    radius = radius_;
    speed = 80.0f;
    // Three circles span the picture's width exactly: at width 100 and radius 20 the spacing is
    // 30, with centres at 20, 50 and 80.
    spacing = (static_cast<float>(sprite.GetXSize()) - 2.0f * radius) / 2.0f;
    touchCounter = 0;
    const std::deque<Vector2> points = {position + Vector2(radius, radius),
                                        position + Vector2(radius + spacing, radius),
                                        position + Vector2(radius + 2.0f * spacing, radius)};
    BuildBody(points);
    // Without full, the body contact handler, the animations and the ground fitting are left out,
    // but the end circles and blasts are still listened to.
    if (full)
        body->event.Add(delegates.NewDelegate(this, &Worm::OnCollision));
    // The unflipped picture faces left, which Draw relies on when it mirrors for a positive
    // direction.
    direction = flip_x ? 1.0f : -1.0f;
    state = kCrawl;
    stateTimer = 1.0f;
    if (full) {
        moveAnim.Load("worm_move.anm");
        turnAnim.Load("worm_turn.anm");
        deathAnim.Load("worm_death.anm");
    }
    jumpCountdown = 1.0f;
    turnTimer = 0.0f;
    body->circles.front()->collisionEvent.Add(delegates.NewDelegate(this, &Worm::OnCollisionLeft));
    body->circles.back()->collisionEvent.Add(delegates.NewDelegate(this, &Worm::OnCollisionRight));
    Game* game = Game::Instance();
    if (full && game)
        game->post_load.Add(delegates.NewDelegate(this, &Worm::OnPostLoadLevel));
    blockedLeft = blockedRight = false;
    if (game)
        game->explosion.Add(delegates.NewDelegate(this, &Worm::OnExplore));
    // Worms created after loading do not raise the level's total.
    if (game && game->loading)
        ++game->enemies_total;
}

Worm::~Worm()
{
    delete body;
}

void Worm::BuildBody(const std::deque<Vector2>& points)
{
    // The old body is not deleted here; the caller must do that first. Settings of the circles and
    // segments belong in this method, because the ground fitting builds a second body through it.
    // Event handlers are not attached here.
    body = new WormPhysics<Worm>(this, points, radius, kBendLow, kBendHigh);
    for (auto* circle : body->circles) {
        circle->SetMass(kCircleMass);
        circle->SetFriction(kCircleFriction);
        Flatland::ObjectProperties& p = circle->GetObject()->properties;
        p.category = kCategory;
        p.exclusion = kExclusion;
        p.group = kGroup;
        p.frictionMask = kGroup;
        p.callbackMask = kCallbackMask;
    }
    for (auto* segment : body->segments)
        segment->SetMass(kSegmentMass);
}

float Worm::Dt() const
{
    const Game* game = Game::Instance();
    return game ? game->GetDeltaTime() : GameEngine::GetDeltaTime();
}

Vector2 Worm::Centre() const
{
    return GetCameraBox().GetCentre();
}

bool Worm::TurnedOver() const
{
    // The front circle is the left end of an upright worm, so finding it to the right of the back
    // one means the chain has rolled over.
    return body->circles.front()->GetPos().x > body->circles.back()->GetPos().x;
}

Box2 Worm::GetCameraBox() const
{
    // While the body is rebuilt, the picture stands for it.
    return body && !body->circles.empty() ? body->WormBox() : LoadedGameObject::GetCameraBox();
}

void Worm::ReloadSprites()
{
    moveAnim.Reload();
    turnAnim.Reload();
}

void Worm::Update()
{
    // A contact sets this to 10, so the worm still counts as touching something through a few
    // updates without one.
    touchCounter = std::max(touchCounter - 1, 0);
    // An unseen worm stops sideways and its timers stand still, but its vertical speed is left
    // alone so it can settle on the ground.
    if (!seen) {
        for (auto* circle : body->circles)
            circle->SetVelocityH(0.0f);
        for (auto* segment : body->segments)
            segment->SetVelocityH(0.0f);
        return;
    }
    const float dt = Dt();
    switch (state) {
    case kCrawl:
    case kCharging:
        // Lying on its back and touching something, it waits half a second, jumps, and spends
        // another half second in kRighting before it crawls again.
        if (TurnedOver() && touchCounter != 0) {
            jumpCountdown = std::max(jumpCountdown - kJumpCountdownRate * dt, 0.0f);
            if (jumpCountdown == 0.0f) {
                jumpCountdown = 1.0f;
                state = kRighting;
                stateTimer = 1.0f;
                Jump();
            }
            body->SetVelocity(0.0f);
        } else {
            Crawl();
        }
        break;
    case kRighting:
        body->SetVelocity(0.0f);
        stateTimer = std::max(stateTimer - kRightingRate * dt, 0.0f);
        if (stateTimer == 0.0f) {
            state = kCrawl;
            stateTimer = 1.0f;
        }
        break;
    case kDying:
        // A stomp sets the timer to 0.01, which runs out in 0.02 seconds, so the removal happens
        // here and not inside the contact handler. Out of the picture, it ends at once.
        if (!drawn)
            stateTimer = 0.0f;
        body->SetVelocity(0.0f);
        stateTimer = std::max(stateTimer - kDyingRate * dt, 0.0f);
        if (stateTimer == 0.0f)
            Kill2(Vector2(0.0f, 0.0f));
        break;
    case kThrown:
        if (!drawn)
            stateTimer = 0.0f;
        // A blasted worm lasts 8 / 2 = 4 seconds and a drowned one 10 / 2 = 5, unless it leaves
        // the picture sooner.
        stateTimer = std::max(stateTimer - kThrownRate * dt, 0.0f);
        if (stateTimer == 0.0f)
            alive = false;
        break;
    default:
        break;
    }
    // Coming after the state's step, this overrides the speed Crawl has just set, so a worm stands
    // from the update in which its turn begins.
    if (turnTimer != 0.0f) {
        body->SetVelocity(0.0f);
        if (state == kCrawl)
            for (auto* circle : body->circles)
                circle->SetVelocityH(0.0f);
    }
    // A turn waits for the crawl to come round to its first picture.
    if (moveAnim.cycle)
        CountDown(turnTimer, kTurnRate * dt);
    // Cleared last, so that the next update sees just the contacts made since this one.
    blockedLeft = blockedRight = false;
}

bool Worm::LeftClosed() const
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    const Vector2 c0 = body->circles.front()->GetPos();
    const Vector2 cm = body->circles[body->circles.size() / 2]->GetPos();
    // With radius 20 and the circle at (100, 20), this looks down x = 78 from y = 40 to y = -50.
    // Finding no ground there means a ledge, and the way is closed.
    const float x = c0.x - kLedgeAhead * radius;
    if (!physics->TestIntersection(Line2(Vector2(x, c0.y + radius), Vector2(x, c0.y - kLedgeDepth * radius)),
                                   kGroundMask))
        return true;
    // The wall probe carries on the line from the middle circle through the end one, tilted
    // outward so that a raised end still looks ahead. It starts inside the worm's own circle, so
    // the worm's circles have to be left out of the test.
    const Vector2 u = ((c0 - cm).Normalized() + Vector2(-kWallLean, 0.0f)).Normalized();
    const std::vector<PhysicsObject*> own(body->circles.begin(), body->circles.end());
    return physics->TestIntersectionIO(Line2(c0, c0 + u * (kWallReach * radius)), kWallMask, own);
}

bool Worm::RightClosed() const
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    const Vector2 cl = body->circles.back()->GetPos();
    const Vector2 cm = body->circles[body->circles.size() / 2]->GetPos();
    const float x = cl.x + kLedgeAhead * radius;
    if (!physics->TestIntersection(Line2(Vector2(x, cl.y + radius), Vector2(x, cl.y - kLedgeDepth * radius)),
                                   kGroundMask))
        return true;
    const Vector2 u = ((cl - cm).Normalized() + Vector2(kWallLean, 0.0f)).Normalized();
    const std::vector<PhysicsObject*> own(body->circles.begin(), body->circles.end());
    return physics->TestIntersectionIO(Line2(cl, cl + u * (kWallReach * radius)), kWallMask, own);
}

// A worm whose way is closed while it is still turning stands until the
// turn is over.
void Worm::Crawl()
{
    // Only the side it is heading for is probed; the other result stays false without a physics
    // query.
    const bool leftClosed = direction == -1.0f && LeftClosed();
    const bool rightClosed = direction == 1.0f && RightClosed();
    float v = 0.0f;
    // A new turn needs the last one finished, or a worm closed in on both sides would flip on each
    // update.
    if (direction == 1.0f && (blockedRight || rightClosed) && turnTimer == 0.0f) {
        direction = -1.0f;
        turnTimer = 1.0f;
        v = blockedLeft ? 0.0f : -speed;
    } else if (direction == -1.0f && (blockedLeft || leftClosed) && turnTimer == 0.0f) {
        direction = 1.0f;
        turnTimer = 1.0f;
        v = blockedRight ? 0.0f : speed;
    } else if (direction == 1.0f) {
        // A closed way gets here while a turn is still running, and gives no speed.
        v = blockedRight || rightClosed ? 0.0f : speed;
    } else {
        v = blockedLeft || leftClosed ? 0.0f : -speed;
    }
    body->SetVelocity(v);
}

std::vector<Vector2> Worm::Outline() const
{
    // Moves the outline from the circles' centres out to the picture's edge: height 60 and radius
    // 20 give 10, plus outlineOffset.
    return body->GetPointsExt(static_cast<float>(sprite.GetYSize()) / 2.0f - radius + outlineOffset);
}

void Worm::Draw()
{
    // The direction changes when a turn starts, but the mirroring waits until it ends, so the turn
    // is played from the old side.
    if (turnTimer == 0.0f) {
        const bool mirrored = direction > 0.0f;
        moveAnim.SetFlip(mirrored, false);
        turnAnim.SetFlip(mirrored, false);
        deathAnim.SetFlip(mirrored, false);
    }
    AnimatedSprite* ani = &moveAnim;
    if (state == kDying) {
        ani = &deathAnim;
    } else if (turnTimer != 0.0f && moveAnim.cycle) {
        const float last = static_cast<float>(turnAnim.frames.size()) - 1.0f;
        // The timer falls from 1 to 0, so the frames run forward: with 9 frames, 1 gives frame 0,
        // 0.5 gives 4 and 0.25 gives 6.
        turnAnim.SetCurFrame(static_cast<int>((1.0f - turnTimer) * last));
        ani = &turnAnim;
    }
    ani->DrawPathed(Outline(), kBandWidth, 1, colour[0], colour[1], colour[2], colour[3]);
}

void Worm::OnCollision(PhysicsObject* other, PhysicsObject*, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    // The category test comes first, as it also rules out a null body before its id is read.
    Hero* hero = (category & 4) && other->GetObjId() == 1 ? dynamic_cast<Hero*>(other) : nullptr;
    if (hero && state == kCrawl) {
        // The first test counts only while the hero cannot jump; the second counts regardless.
        const bool stomp = (hero->TestDownIntersectionFrag(point) && !hero->CanJump()) ||
                           hero->TestDownIntersectionFragMin(point);
        if (stomp) {
            Report(&ComboManager::OnJumpOnBot, Centre());
            if (SoundManager* sounds = SoundManager::Instance())
                sounds->PlayIDSur("WormDead", 1.0f, false);
            // Leaving kCrawl makes further contacts with the hero harmless, so one stomp is
            // reported once.
            state = kDying;
            stateTimer = kStompTime;
            hero->MoveOffset(Vector2(0.0f, kHeroLift));
            hero->SetJump(kStompJump, false, false);
            if (Camera* camera = Camera::Instance())
                camera->SetDownCDPos(hero->GetAABB().min);
            Hero::ParticleEffectJump(point);
        } else if (!hero->TestUpIntersection(point)) {
            hero->Attack(point);
        }
    }
    if (category & kTouchMask)
        touchCounter = kTouchUpdates;
}

void Worm::OnCollisionLeft(PhysicsObject*, const Vector2& point)
{
    const Vector2 n = (point - body->circles.front()->GetPos()).Normalized();
    // Only a contact within about 27 degrees of level blocks. A direction of (-0.95, 0.31) does,
    // as 0.95 > 0.62; (-0.8, 0.6) is taken for a slope and does not.
    if (n.x < 0.0f && std::fabs(n.x) > kBlockSlope * std::fabs(n.y))
        blockedLeft = true;
}

void Worm::OnCollisionRight(PhysicsObject*, const Vector2& point)
{
    const Vector2 n = (point - body->circles.back()->GetPos()).Normalized();
    // The right side is never negative, so this also demands a contact to the right.
    if (n.x > kBlockSlope * std::fabs(n.y))
        blockedRight = true;
}

void Worm::OnPostLoadLevel()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    std::deque<Vector2> ground;
    for (auto* circle : body->circles) {
        const Vector2 c = circle->GetPos();
        Vector2 hit = c;
        // The level's ground must already exist for this probe, which is why the fitting waits for
        // the end of loading.
        if (physics->FindIntersection(Line2(c, c - Vector2(0.0f, kGroundProbe)), hit, kGroundMask))
            ground.push_back(hit);
    }
    // A circle over a gap keeps the straight body.
    if (ground.size() != body->circles.size())
        return;
    for (int pass = 0; pass < kRespacePasses; ++pass)
        for (size_t k = 0; k + 1 < ground.size(); ++k)
            ground[k + 1] = ground[k] + (ground[k + 1] - ground[k]).Normalized() * spacing;
    // The hits are points on the ground, while the chain is built from circle centres.
    for (Vector2& p : ground)
        p += Vector2(0.0f, radius);
    WormPhysics<Worm>* old = body;
    // A null body makes GetCameraBox fall back on the picture, and deleting before building keeps
    // two chains from being in the world together.
    body = nullptr;
    delete old;
    BuildBody(ground);
    // The handlers went with the old body, so they are attached again. This method is registered
    // for full worms alone, hence no test of full here.
    body->event.Add(delegates.NewDelegate(this, &Worm::OnCollision));
    body->circles.front()->collisionEvent.Add(delegates.NewDelegate(this, &Worm::OnCollisionLeft));
    body->circles.back()->collisionEvent.Add(delegates.NewDelegate(this, &Worm::OnCollisionRight));
}

void Worm::OnExplore(GameObject*, const Vector2& centre, float blastRadius)
{
    // The power is three times the radius: a blast of radius 200 throws with 600.
    if (Circle2(centre, blastRadius).TestIntersection(GetCameraBox()))
        KillExpl(centre, kBlastPowerFactor * blastRadius);
}

void Worm::Jump()
{
    const float n = static_cast<float>(body->circles.size());
    // The speed grows along the chain: three circles get 0, 400 and 800, so the back end swings up
    // over the front and rolls the worm over.
    for (size_t i = 0; i < body->circles.size(); ++i)
        body->circles[i]->SetVelocityV(static_cast<float>(i) * kJumpSpeed / n);
}

void Worm::CountKill()
{
    // Several kinds of death call this, and the flag keeps one worm from counting twice.
    if (counted)
        return;
    counted = true;
    if (Game* game = Game::Instance())
        game->IncCFR(obj_num);
}

void Worm::Puffs(size_t firstCircle)
{
    Vector2 drift(0.0f, 0.0f);
    for (auto* circle : body->circles) {
        const Vector2 v = circle->GetVelocity();
        // The puffs follow the chain's mean motion with the sideways part halved, up to a speed of
        // 50: circles all moving at (200, 0) give (100, 0), cut to (50, 0).
        drift += Vector2(v.x / 2.0f, v.y);
    }
    drift = drift / static_cast<float>(std::max<size_t>(body->circles.size(), 1));
    if (drift.Length() > kPuffDrift)
        drift = drift.Normalized() * kPuffDrift;
    for (int pass = 0; pass < kPuffPasses; ++pass) {
        for (size_t i = firstCircle; i < body->circles.size(); ++i) {
            const Box2 box = body->circles[i]->GetCircle().GetBox();
            const Vector2 m = box.GetCentre(), h = box.GetHalfSize();
            const float r1 = fRandom(2.0f);
            const float r2 = fRandom(2.0f);
            // The offset reaches 1.2 times the circle's half size and is used both ways, so puffs
            // come in mirrored pairs: 7 passes over 3 circles make 42.
            const Vector2 o = Vector2((r1 - 1.0f) * h.x, (r2 - 1.0f) * h.y) * kPuffSpread;
            for (const Vector2& at : {m - o, m + o}) {
                const float life = kPuffLife + fRandom(1.0f);
                const float spin = fRandom(kPuffSpin) - kPuffSpin / 2.0f;
                ParticleEffectsFactory::Smoke("worm_particle.tga", at, life, z_level + 1, drift, Vector2(0.0f, 0.0f),
                                              1.0f, kPuffSize, kPuffGrowth, spin, 2);
            }
        }
    }
}

void Worm::Kill(const Vector2&)
{
    if (Dead())
        return;
    CountKill();
    Puffs(0);
    Report(&ComboManager::OnExploreKillBot, Centre());
    alive = false;
}

void Worm::Kill2(const Vector2&)
{
    // Tests alive alone, because Update calls this to finish a worm already in kDying. The combo
    // is left to the callers.
    if (!alive)
        return;
    CountKill();
    Puffs(1);
    alive = false;
}

void Worm::KillNogi(const Vector2& point)
{
    // KillExpl makes the same test, but without this one a dead worm would still report a slide.
    if (Dead())
        return;
    KillExpl(point, kSlidePower);
    Report(&ComboManager::OnNogiOnBot, Centre());
}

void Worm::DropThrough()
{
    for (auto* circle : body->circles)
        circle->GetObject()->properties.exclusion = kAllBits;
}

void Worm::KillExpl(const Vector2& centre, float power)
{
    if (Dead())
        return;
    // Set before anything else, so that Update does nothing more than run the timer out.
    state = kThrown;
    stateTimer = kThrownTime;
    CountKill();
    z_level = kThrownZ;
    // Each request moves the whole chain: the last circle's is the one that holds.
    for (auto* segment : body->segments) {
        segment->GetObject()->properties.exclusion = kAllBits;
        const float vx = (segment->GetPos() - centre).Normalized().x * power;
        segment->SetVelocity(Vector2(vx, std::fabs(vx)));
    }
    for (auto* circle : body->circles) {
        circle->GetObject()->properties.exclusion = kAllBits;
        // The upward speed equals the sideways one, so the worm flies off at 45 degrees. A last
        // circle 30 right and 40 above the centre has a unit x of 0.6 and gives (300, 300); one
        // straight above gets no push.
        const float vx = (circle->GetPos() - centre).Normalized().x * kThrowSpeed;
        circle->SetVelocity(Vector2(vx, std::fabs(vx)));
    }
    // KillNogi passes the slide's power and reports its own combo, so the blast's is skipped for
    // it.
    if (std::fabs(power - kSlidePower) > 0.01f)
        Report(&ComboManager::OnExploreKillBot, Centre());
}

void Worm::KillMass(const Vector2& point, const Vector2&)
{
    if (Dead())
        return;
    // The body outlives this call, so its centre can still be used below.
    Kill2(point);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID("WormDead", Centre(), 1.0f);
    Report(&ComboManager::OnStoneKillBot, Centre());
}

void Worm::OnWater(const Vector2&, int)
{
    if (Dead())
        return;
    Report(&ComboManager::OnExploreKillBot, Centre());
    for (auto* segment : body->segments) {
        segment->GetObject()->properties.exclusion = kAllBits;
        segment->SetVelocity(Vector2(0.0f, -kSinkSpeed));
    }
    for (auto* circle : body->circles) {
        circle->GetObject()->properties.exclusion = kAllBits;
        circle->SetVelocity(Vector2(0.0f, -kSinkSpeed));
    }
    z_level = kDrownedZ;
    // Sinking shares the state of a blasted worm: no more crawling, just the timer until removal.
    state = kThrown;
    stateTimer = kDrownedTime;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID("KillNogi1", Centre(), 1.0f);
}

void Worm::KillLava()
{
    AbstarctFrag::KillLava(GetCameraBox());
    alive = false;
}

void Worm::ThrowFrom(const Vector2& point, float throwSpeed)
{
    for (auto* circle : body->circles) {
        const Vector2 n = (point - circle->GetPos()).Normalized();
        // Each circle goes at a right angle to its line to the point, a quarter turn clockwise: a
        // point straight above sends it right.
        circle->SetVelocity(Vector2(n.y, -n.x) * throwSpeed);
    }
}

void Worm::PopUp()
{
    constexpr float kPop = 600.0f;
    const float n = static_cast<float>(body->circles.size());
    for (size_t i = 0; i < body->circles.size(); ++i)
        body->circles[i]->SetVelocityV(std::fabs(static_cast<float>(i) - 0.5f) * kPop / n);
    const float m = static_cast<float>(body->segments.size());
    for (size_t j = 0; j < body->segments.size(); ++j)
        body->segments[j]->SetVelocityV(std::fabs(static_cast<float>(j) - 0.5f) * kPop / m);
}
