/*
 * Drives a dragon that hops back and forth between two bounds. Update runs the current state's
 * method and then ages the ground counter and timers: kStand leads to kHop, a landing leads back,
 * and FireTest may break a hop for kFire, which returns to the same hop. OnCollision turns a stomp
 * into kKicked, followed by kBigHop and a landing, and shuts the hero out of contact until Hop
 * sees that landing. OnExplore takes lives for explosions. Either can call StartDeath, after which
 * Dying waits and then leaves the level.
 */
#include "bosses/ForestDragon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "bosses/DragonBullet.h"
#include "app/core/Countdown.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelResult.h"
#include "world/LevelWindows.h"

namespace {

constexpr float kPi = 3.14159265f;
// The body is the picture less 80 at the sides, 16 below and 80 above.
const Vector2 kLowInset(80.0f, 16.0f);
const Vector2 kHighInset(80.0f, 80.0f);
constexpr float kCornerRadius = 40.0f;
constexpr float kMass = 400.0f;
constexpr float kFriction = 50000.0f;
constexpr uint32_t kMask = 13;
constexpr uint32_t kCategory = 2;
constexpr uint32_t kExclusion = 1049616;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kGroundBit = 1;
constexpr int kZLevel = 3;
constexpr int kMinFrames = 2;

// Standing, hopping, turning at the bounds.
constexpr float kStandRate = 5.0f;
constexpr float kHopLift = 400.0f;
constexpr float kLift = 4.0f;
constexpr float kHopSpeed = 400.0f;
constexpr float kBigHopFactor = 1.3f;
constexpr float kLandingSpeed = 100.0f;
constexpr float kBoundMargin = 100.0f;
constexpr float kFarFromBound = 800.0f;
constexpr float kShortJump = 600.0f;
constexpr float kLongJump = 900.0f;
constexpr float kTurnRate = 3.0f;
constexpr float kBlastRate = 2.0f;
constexpr float kKickedRate = 2.0f;

// The after-image trail.
constexpr float kTrailRate = 20.0f;
constexpr float kTrailSpacing = 20.0f;
constexpr float kGhostLife = 0.3f;
constexpr float kGhostAlpha = 0.2f;

// Fire: the hero this near the height over its middle and this near
// sideways; the fireball leaves the mouth halfway through.
constexpr float kFireHeight = 100.0f;
constexpr float kFireBand = 50.0f;
constexpr float kFireReach = 400.0f;
constexpr float kFireRate = 2.0f;
constexpr float kFireAt = 0.5f;
const Vector2 kMouth(60.0f, 85.0f);
constexpr int kFlameZ = 6;
constexpr float kFlameArea = 10.0f;
constexpr float kRecoil = 200.0f;

// Contacts, stomps and the end.
constexpr float kUnderside = 10.0f;
constexpr float kSlowLanding = 10.0f;
constexpr float kDustDrop = 5.0f;
constexpr float kBounce = 400.0f;
constexpr float kKickLift = 300.0f;
constexpr float kFling = 200.0f;
constexpr float kFlingUp = 300.0f;
constexpr int kBounces = 3;
constexpr float kBounceStep = 100.0f;
constexpr float kDyingTime = 5.0f;
constexpr float kLeaveAt = 0.1f;

// The dust of a dying landing.
constexpr int kDustPoints = 20;
constexpr float kDustSpread = 32.0f;
constexpr float kDustProbe = 100.0f;
constexpr float kDustFan = 60.0f;
constexpr float kDustSpeed = 40.0f;
constexpr int kDustZ = 8;

constexpr float kFastWings = 0.01f;
constexpr float kWings = 0.03f;

// A share of 0 gives the first frame and 1 the last: with 9 frames, 0.5 gives frame 4.
int FrameOf(const AnimatedSprite& animation, float share)
{
    return static_cast<int>(share * (static_cast<float>(animation.frames.size()) - 1.0f));
}

float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

// Turns counterclockwise with y upward: straight up turned by 30 degrees leans left, to about
// (-0.5, 0.87).
Vector2 Turned(const Vector2& v, float degrees)
{
    const float a = degrees * kPi / 180.0f;
    return Vector2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

}  // namespace

// Being static, the place of the last ghost is shared by all dragons and outlives each of them.
Vector2 ForestDragon::lastHopTrail;
Vector2 ForestDragon::lastKickTrail;

ForestDragon::ForestDragon(File& file, const std::string& key)
    : Boss(file, key),
      PhysicsSmotchBoxObject(GetSpriteBox().min + kLowInset, GetSpriteBox().max - kHighInset, kCornerRadius)
{
    // The first two points set the patrol's bounds.
    NeedFrames(kMinFrames);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMask, kMask, kCategory, kExclusion);
    z_level = kZLevel;
    collisionEvent.Add(delegates.NewDelegate(this, &ForestDragon::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    upright.Lock(*this);

    state = kStand;
    stateTimer = 1.0f;
    dir = 1.0f;
    turnTimer = 0.0f;
    flyAni.Load("dragon_fly.anm");
    turnAni.Load("dragon_turn.anm");
    kickedAni.Load("dragon_kicked.anm");
    standAni.Load("dragon_stand.anm");
    fireAni.Load("dragon_fire.anm");
    deathAni.Load("dragon_death.anm");
    const float half = sprite.width / 2.0f;
    // The points mark the picture's corner while the bounds are compared with the body's centre,
    // hence half the width. Points at 900 and 100 with a picture 200 wide give bounds of 200 and
    // 1000, whichever point comes first.
    leftBound = std::min(points[0].x, points[1].x) + half;
    rightBound = std::max(points[0].x, points[1].x) + half;
    trailCooldown = 0.0f;
    fireTried = false;
    fireEmitter = -1;
    blastCooldown = 0.0f;
    deathBounces = 0;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &ForestDragon::OnExplore));
}

Box2 ForestDragon::GetCameraBox() const
{
    return GetAABB().GetExtBos(Vector2(10024.0f, 10024.0f));
}

// The counter is lowered after the state's method, so Hop finds ground equal to kGroundFrames just
// when a contact came since the last update.
void ForestDragon::Update()
{
    switch (state) {
    case kStand:
        Stand();
        break;
    case kHop:
    case kBigHop:
        Hop();
        break;
    case kKicked:
        Kicked();
        break;
    case kFire:
        Fire();
        break;
    case kDying:
        Dying();
        break;
    default:
        break;
    }
    const float dt = FrameDeltaTime();
    CountDown(turnTimer, kTurnRate * dt);
    if (ground != 0)
        --ground;
    CountDown(blastCooldown, kBlastRate * dt);
}

void ForestDragon::Stand()
{
    SetVelocityH(0.0f);
    // After a turn both timers must run out: the stand takes 0.2 seconds and the turn a third, so
    // the turn decides.
    if (!RunDown(stateTimer, kStandRate) || turnTimer != 0.0f)
        return;
    state = kHop;
    stateTimer = 1.0f;
    SetVelocityV(kHopLift);
    // The small lift and the cleared counter free it from the floor it stood on. The upward speed
    // of 400 helps too, as Hop takes a contact for a landing just below 100.
    MoveOffset(Vector2(0.0f, kLift));
    ground = 0;
    fireTried = false;
    Play("DragonMiniJump", GetAABB().GetCentre());
}

void ForestDragon::Hop()
{
    SetVelocityH(kHopSpeed * dir * (state == kBigHop ? kBigHopFactor : 1.0f));
    if (ground == kGroundFrames && GetVelocity().y < kLandingSpeed) {
        // Undoes the exclusion made by the stomp; without this the hero could not touch or stomp
        // the dragon again after the first kick.
        Exclude(*this, kHeroCategory, false);
        state = kStand;
        stateTimer = 1.0f;
        const float x = GetAABB().GetCentre().x;
        // The facing is tested too, so a dragon near a bound but already heading inward is not
        // turned back.
        if (x < leftBound + kBoundMargin && dir == -1.0f) {
            dir = 1.0f;
            turnTimer = 1.0f;
        }
        if (x > rightBound - kBoundMargin && dir == 1.0f) {
            dir = -1.0f;
            turnTimer = 1.0f;
        }
    }
    Trail(flyAni, lastHopTrail);
    if (state == kHop && !fireTried && turnTimer == 0.0f)
        FireTest();
}

// Lays a ghost once 0.05 seconds have passed and the body is more than 20 from the last one. The
// cooldown runs in the early return, so a body that stays put adds no ghosts.
void ForestDragon::Trail(AnimatedSprite& animation, Vector2& last)
{
    const Vector2 centre = GetAABB().GetCentre();
    ParticleManager* particles = ParticleManager::Instance();
    if (!IsFinished(trailCooldown) || (centre - last).Length() <= kTrailSpacing || !particles) {
        CountDown(trailCooldown, kTrailRate * FrameDeltaTime());
        return;
    }
    trailCooldown = 1.0f;
    const Sprite frame = animation.GetCurFrame();
    const Vector2 corner = GetAABB().min - kLowInset;
    OrrinParticle* ghost = OrrinParticle::Alloc();
    ghost->InitVel(frame.name, corner + Vector2(frame.width, frame.height) * 0.5f, Vector2(0.0f, 0.0f), kGhostLife,
                   kGhostAlpha, -1.0f, 1.0f, 0.0f);
    ghost->sprite = frame;
    ghost->sprite.SetFlip(dir > 0.0f, false);
    ghost->z = z_level - 1;
    particles->Add(ghost);
    last = centre;
}

void ForestDragon::FireTest()
{
    const Hero* hero = Hero::Instance();
    if (!hero)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    const Vector2 heroCentre = hero->GetAABB().GetCentre();
    const float heroX = hero->GetPos().x;
    // With the dragon at (1000, 200) facing right, a hero at (1300, 330) passes: 30 off the height
    // of 300, 300 away and on the facing side. A hero at the very same x gives a Sign of 0, which
    // matches no facing.
    if (std::fabs(heroCentre.y - (centre.y + kFireHeight)) >= kFireBand || std::fabs(centre.x - heroX) >= kFireReach ||
        dir != Sign(heroX - centre.x))
        return;
    // Set before the draw, so a hop gets a single even chance; frames in which the hero is out of
    // reach do not use it up.
    fireTried = true;
    if (rand2() % 2 == 1) {
        state = kFire;
        stateTimer = 1.0f;
        Play("DragonBall", centre);
    }
}

void ForestDragon::Kicked()
{
    Trail(kickedAni, lastKickTrail);
    if (!RunDown(stateTimer, kKickedRate) || ground == 0)
        return;
    state = kBigHop;
    stateTimer = 1.0f;
    const float x = GetAABB().GetCentre().x;
    // With leftBound at 200, x = 250 turns, x = 700 leaps at 600 and x = 1200 at 900. After a turn
    // here dir is 1, so the block below runs too and supplies the leap.
    if (dir == -1.0f) {
        if (x < leftBound + kBoundMargin) {
            dir = 1.0f;
            turnTimer = 1.0f;
        } else {
            SetVelocityV(x < leftBound + kFarFromBound ? kShortJump : kLongJump);
        }
    }
    if (dir == 1.0f) {
        if (x > rightBound - kBoundMargin) {
            dir = -1.0f;
            turnTimer = 1.0f;
        } else {
            SetVelocityV(x > rightBound - kFarFromBound ? kShortJump : kLongJump);
        }
    }
    const Vector2 centre = GetAABB().GetCentre();
    Play("DragonJump", centre);
    Play("DragonFly", centre);
    MoveOffset(Vector2(0.0f, kLift));
}

void ForestDragon::Fire()
{
    const Vector2 mouth = GetAABB().GetCentre() + Vector2(kMouth.x * dir, kMouth.y);
    ParticleSystem* effects = ParticleSystem::Instance();
    // stateTimer is still exactly 1 on the first update of the state, so the emitter is started
    // there and MovePS carries it along afterwards.
    if (stateTimer == 1.0f && effects)
        fireEmitter = effects->PlayPS(dir > 0.0f ? "dragon_l.psx" : "dragon_r.psx", "smoke2.tga", mouth, kFlameZ,
                                      kFlameArea);
    const float before = stateTimer;
    const bool done = RunDown(stateTimer, kFireRate);
    // The recoil swells and fades over half a second, peaking at 200 against the facing when
    // stateTimer is 0.5. The zero vertical speed, set on each update, holds the dragon in the air.
    SetVelocity(Vector2(-kRecoil * dir * std::sin(stateTimer * kPi), 0.0f));
    if (before >= kFireAt && stateTimer < kFireAt) {
        if (Game* game = Game::Instance())
            game->Add(new DragonBullet(mouth, dir));
    }
    if (effects)
        effects->MovePS(fireEmitter, mouth);
    if (done) {
        // fireTried is still true, so the rest of this hop cannot fire again; Stand clears it for
        // the next.
        state = kHop;
        stateTimer = 1.0f;
    }
}

void ForestDragon::Dying()
{
    const float before = DyingStep(stateTimer);
    if (Passes(before, stateTimer, kLeaveAt))
        LeaveLevel();
}

// No results window for this boss: the result is saved and the finished
// level reported as the window does it, so the beaten level counts as
// finished, and the map takes over.
void ForestDragon::LeaveLevel()
{
    // The flag keeps the save, the event and the zoom from happening twice.
    if (completed)
        return;
    completed = true;
    if (Game* game = Game::Instance())
        game->IncCFR(obj_num);
    LevelResult().Save();
    if (const PlayersManager* players = PlayersManager::Instance())
        JNIMetods::addEvent("finish_level_" + std::to_string(players->GetCurLevelNum()));
    const Hero* hero = Hero::Instance();
    LevelWindows::ZoomOutMap(hero ? hero->GetPos() : GetAABB().GetCentre());
}

void ForestDragon::StartDeath()
{
    deathBounces = kBounces;
    state = kDying;
    stateTimer = kDyingTime;
}

void ForestDragon::OnCollision(PhysicsObject* other, const Vector2& point)
{
    const Box2 box = GetAABB();
    const Vector2 centre = box.GetCentre();
    if (std::fabs(point.y - std::trunc(box.min.y)) < kUnderside) {
        if (ground == 0 && state == kHop && (CategoryOf(other) & kGroundBit) != 0 && GetVelocity().y < kSlowLanding) {
            if (ParticleSystem* effects = ParticleSystem::Instance())
                effects->PlayPS("dragon_down.psx", "smoke2.tga", Vector2(centre.x, box.min.y - kDustDrop), z_level + 1,
                                10.0f);
        }
        if (ground == 0 && deathBounces == 0)
            Play("DragonHit", centre);
        // The three bounces rise at 300, 200 and 100. Each needs ground back at 0, so repeated
        // contacts in one landing use up just one.
        if (ground == 0 && deathBounces > 0 && state == kDying) {
            SetVelocityV(static_cast<float>(deathBounces) * kBounceStep);
            --deathBounces;
            Play("BossHit", centre);
            BuildDownParticles();
        }
        // Set after the tests above, which need the value from before this contact to tell a
        // landing from standing.
        ground = kGroundFrames;
    }
    if (state == kKicked || state == kDying)
        return;
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    if (!hero->TestDownIntersection(point)) {
        hero->Attack(point);
        return;
    }
    hero->SetJump(kBounce, false, false);
    hero->MoveOffset(Vector2(0.0f, kLift));
    state = kKicked;
    stateTimer = 1.0f;
    SetVelocityV(kKickLift);
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(point);
    // This has to follow the change to kKicked so that StartDeath can replace it; the other way
    // round the dying state would be lost.
    if (DecLife())
        StartDeath();
    PlayEverywhere("DragonKick");
    Exclude(*this, kHeroCategory, true);
}

void ForestDragon::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const Box2 box = GetAABB();
    const bool exposed = state == kStand || state == kHop || state == kFire;
    if (!exposed || blastCooldown != 0.0f || !Circle2(centre, radius).TestIntersection(box))
        return;
    // At a rate of 2 this shields it from further blasts for half a second. The state changes just
    // when the last life goes, so otherwise the hop or the fire carries on.
    blastCooldown = 1.0f;
    if (!DecLife())
        return;
    StartDeath();
    const Vector2 away = box.GetCentre() - centre;
    SetVelocity(away * (kFling / (away.Length() + 1e-7f)));
    Exclude(*this, kHeroCategory, true);
    // Overwrites the vertical part of the fling: an offset of (30, 40) gives (120, 160) and then
    // (120, 300).
    SetVelocityV(kFlingUp);
}

void ForestDragon::BuildDownParticles()
{
    const Box2 box = GetAABB();
    const ColliderSystem* lines = ColliderSystem::Instance();
    const float from = box.max.x + kDustSpread;
    const float to = box.min.x - kDustSpread;
    const float last = static_cast<float>(kDustPoints - 1);
    for (int i = 0; i < kDustPoints; ++i) {
        const float share = static_cast<float>(i) / last;
        const Vector2 p(from + (to - from) * share, box.min.y);
        Vector2 at = p;
        Vector2 normal(0.0f, 1.0f);
        if (!lines || !lines->FindIntersectionExt(Line2(p + Vector2(0.0f, kDustProbe), p - Vector2(0.0f, kDustProbe)),
                                                   at, normal)) {
            // Puts back the foot height and straight up where no line was found, whatever the
            // search left in the two.
            at = p;
            normal = Vector2(0.0f, 1.0f);
        }
        // At the right end share is 0 and the normal turns by -30 degrees, at the left end by +30,
        // so over flat ground the dust leans outward on both sides.
        const Vector2 v = Turned(normal, share * kDustFan - kDustFan / 2.0f) * kDustSpeed;
        ParticleEffectsFactory::Smoke("smoke3.tga", at, 0.5f + fRandom(1.5f), kDustZ, v, Vector2(0.0f, -50.0f), 0.5f,
                                      0.4f + fRandom(0.3f), 1.0f, fRandom(1.0f) * 400.0f - 200.0f, 2);
    }
}

void ForestDragon::Draw()
{
    if (turnTimer == 0.0f)
        for (AnimatedSprite* a : {&flyAni, &turnAni, &kickedAni, &standAni, &fireAni, &deathAni})
            a->SetFlip(dir > 0.0f, false);
    position = GetAABB().min - kLowInset;
    AnimatedSprite* shown = &standAni;
    switch (state) {
    case kStand:
        if (turnTimer != 0.0f) {
            // turnTimer falls from 1 to 0, so turnAni plays from its last frame to its first.
            turnAni.SetCurFrame(FrameOf(turnAni, turnTimer));
            shown = &turnAni;
        }
        break;
    case kHop:
        shown = &flyAni;
        break;
    case kKicked:
        shown = &kickedAni;
        break;
    case kFire:
        shown = &fireAni;
        break;
    case kBigHop:
        shown = &flyAni;
        flyAni.SetDelay(kFastWings);
        break;
    case kDying:
        deathAni.SetCurFrame(FrameOf(deathAni, std::min((kDyingTime - stateTimer) * 3.0f, 1.0f)));
        shown = &deathAni;
        break;
    default:
        break;
    }
    shown->Draw(position, colour[0], colour[1], colour[2], colour[3]);
    // flyAni also serves kHop, so the usual delay is put back after the faster drawing.
    if (state == kBigHop)
        flyAni.SetDelay(kWings);
    DrawFlash(shown->GetCurFrame(), position, blastCooldown);
}
