/*
 * Runs an enemy that walks until something kills it, and is then either flung away or pinned to
 * the ground to topple about a joint. A stomp also ties the hero to the falling druid, and the two
 * stay joined until the fall ends or another stomp breaks the tie. The killing handlers act only
 * in kWalk and count the kill at once, before the body comes to rest. OnEndKill frees the hero,
 * and it must run while the state is still kPinned. The static set lets a new stomp reach the
 * other druids.
 */
#include "enemies/Druid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr const char* kSpawnPicture = "mummy_go0001.tga";
constexpr int kSpawnZ = 1;
constexpr int kFirstNumber = 100000001;
constexpr float kMass = 20.0f;
constexpr float kFriction = 10000.0f;
// A pinned druid has this category, which every druid excludes.
constexpr uint32_t kPinnedCategory = 1024;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kHeavyCategory = 8;
// Heroes and heavy props, which an emerging druid waits to be clear of.
constexpr uint32_t kEmergeMask = kHeroCategory | kHeavyCategory;

constexpr float kPinnedRate = 7.0f;
// The pinned state ends once the druid falls slower than this.
constexpr float kLandingSpeed = -30.0f;
constexpr float kPinnedSpin = 1.2f;
constexpr float kStompSpin = 12.0f;
constexpr float kStompMass = 300.0f;
constexpr float kStompBrake = 0.6f;
constexpr float kStompErp = 0.01f;
// The hero is held this far under its foot circle's centre.
constexpr float kHeroHold = 20.0f;
constexpr float kCrushMass = 30.0f;
constexpr float kCrushBrake = 1000.0f;
constexpr float kCrushErp = 0.1f;
constexpr float kCrushSpin = -0.02f;
// The pinned druid's end: thrown up and away by its spin.
constexpr float kEndThrow = 20.0f;
constexpr float kEndSpin = 0.8f;
constexpr float kDeadTime = 5.0f;
constexpr float kFlungTime = 4.0f;
constexpr float kKillThrow = 300.0f;
constexpr float kBlastThrow = 500.0f;
constexpr float kKillSpinLimit = 20.0f;
constexpr int kFlungZ = 12;
constexpr int kBlastZ = 10;
constexpr int kEndZ = 10;
constexpr int kEndZBehind = 4;
// Releasing the hero.
constexpr float kReleaseLift = 3.0f;
constexpr float kReleaseJump = 550.0f;
// Landing dust.
constexpr int kDustPuffs = 10;
constexpr float kDustReach = 64.0f;
constexpr float kDustSpeed = 40.0f;

const TiXmlElement* Settings(const char* className)
{
    Game* game = Game::Instance();
    if (!game)
        AppError("%s made without a level", className);
    return game->GetOrrinChildByClassName(className);
}

void CountSpawned()
{
    if (Game* game = Game::Instance())
        ++game->enemies_total;
}

}  // namespace

// Holds every druid between Tune, which each constructor calls, and the destructor. Attack walks
// it and uses the pointers directly, so a druid must not outlive its entry or leave one behind.
std::set<Druid*, ByCreation> Druid::druids;
// Only grows, so each druid made by the spawning constructor gets a different number: the first
// 100000001, the next 100000002.
int Druid::spawned = 0;

Druid::Druid(File& file, const std::string& key, const TiXmlElement* element, bool loadDefaultAnimations)
    : BaseFragMovingAI(file, key, element)
{
    if (loadDefaultAnimations)
        LoadDefaultAnimations();
    Tune();
    userFlags |= SplineWater::kFloats;
}

Druid::Druid(const Vector2& position, int zLevel) : BaseFragMovingAI(kSpawnPicture, position, kSpawnZ, Settings("Druid"))
{
    z_level = zLevel;
    LoadDefaultAnimations();
    Tune();
    SetObjNum(kFirstNumber + spawned++);
    CountSpawned();
}

// Starts inside whatever stands at the spot: the hero and heavy props are excluded from contact
// until Update finds the box clear of them. Unlike the constructor above, it neither sets a number
// nor raises enemies_total.
Druid::Druid(const Vector2& position, float direction, bool loadDefaultAnimations)
    : BaseFragMovingAI(kSpawnPicture, position, kSpawnZ, Settings("Mummy")), dir(direction), emerging(true)
{
    if (loadDefaultAnimations)
        LoadDefaultAnimations();
    Tune();
    Properties().exclusion |= kEmergeMask;
}

Druid::~Druid()
{
    // Whatever removes a druid, the hero it holds is let go first.
    OnEndKill();
    DeleteJoint(worldJoint);
    druids.erase(this);
}

void Druid::LoadDefaultAnimations()
{
    walkAni.Load("druid_go_left.anm");
    turnAni.Load("druid_rotate.anm");
}

void Druid::Tune()
{
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Druid::OnExplore));
    SetMass(kMass);
    SetFriction(kFriction);
    Properties().exclusion |= kPinnedCategory;
    druids.insert(this);
}

// The caller's handle is cleared through the reference, so a second call does nothing. It is
// cleared even when the physics system is already gone and there is no world left to delete from.
void Druid::DeleteJoint(dJointID& joint)
{
    if (joint && PhysicsSystem::Instance())
        PhysicsSystem::Instance()->world.DeleteJoint(joint);
    joint = nullptr;
}

void Druid::Update()
{
    // Comes before the early returns, so a druid that is out of sight or still waiting can also
    // become solid. The contact bits come back only when no hero or heavy prop overlaps the box,
    // as they would otherwise collide while inside each other.
    if (emerging) {
        PhysicsSystem* physics = PhysicsSystem::Instance();
        if (physics && physics->FindIntersectionD(GetAABB(), kEmergeMask).empty()) {
            Properties().exclusion &= ~kEmergeMask;
            emerging = false;
        }
    }
    // A pinned druid goes on out of sight, because it may be holding the hero and only the end of
    // the fall lets go.
    if (!seen && state != kPinned)
        return;
    if (startDelay != 0.0f) {
        CountDown(startDelay, FrameDeltaTime());
        return;
    }
    BaseFragMovingAI::Update();
    switch (state) {
    case kWalk:
        Walk();
        break;
    case kDead:
        userFlags = 0;
        // A dead druid is removed as soon as it is no longer drawn, or when its timer ends if it
        // stays in view.
        if (!drawn || IsFinished(stateTimer))
            alive = false;
        else
            CountDown(stateTimer, FrameDeltaTime());
        break;
    case kPinned:
        UpdatePinned();
        break;
    default:
        break;
    }
    RunTurn(walkAni, turnTimer);
}

void Druid::Walk()
{
    SetAxisAngle(0.0f);
    WalkTurning(dir, turnTimer, walkSpeed);
}

void Druid::UpdatePinned()
{
    userFlags = 0;
    CountDown(stateTimer, kPinnedRate * FrameDeltaTime());
    // The turning speed is written again each frame, so the joint and contacts cannot slow the
    // fall: a stomp's spin of 12 gives 14.4.
    SetVelocityAng(kPinnedSpin * spin);
    // The timer takes a seventh of a second and keeps the state from ending at the very start,
    // when the body has not begun to fall and is slower than the limit anyway.
    if (stateTimer == 0.0f && GetVelocity().y > kLandingSpeed)
        EndPinned();
}

void Druid::EndPinned()
{
    // Goes first for two reasons: it acts only while the state is kPinned, and it zeroes the
    // druid's velocity, which would undo the throw set below.
    OnEndKill();
    OnDownCD();
    BuildDownParticles();
    state = kDead;
    stateTimer = kDeadTime;
    DeleteJoint(worldJoint);
    SetExclusion(kAllBits);
    z_level = tag.find("[NOZ]") != std::string::npos ? kEndZBehind : kEndZ;
    // A spin of -12, from a hero facing right, gives 240 up, 240 to the right and a turning speed
    // of -9.6. The rise is taken without its sign, so both directions of spin throw the body
    // upwards.
    SetVelocityV(std::fabs(kEndThrow * spin));
    SetVelocityH(-kEndThrow * spin);
    SetVelocityAng(kEndSpin * spin);
    PlaySound(deathSound, BoxCentre());
}

void Druid::Draw()
{
    if (turnTimer == 0.0f || walkAni.cycle) {
        const bool mirrored = dir * facing > 0.0f;
        walkAni.SetFlip(mirrored, false);
        turnAni.SetFlip(mirrored, false);
    }
    const float angle = GetAxisAngle();
    const Vector2 at = BoxCentre() + Turned(Vector2(0.0f, drawHeight));
    if (turnTimer != 0.0f && walkAni.cycle) {
        // Played from its last picture back to its first.
        turnAni.SetCurFrame(static_cast<int>(turnTimer * (static_cast<float>(turnAni.frames.size()) - 1.0f)));
        turnAni.DrawCR(at, scale, angle, colour[0], colour[1], colour[2], colour[3]);
    } else {
        walkAni.DrawCR(at, scale, angle, colour[0], colour[1], colour[2], colour[3]);
    }
}

void Druid::ReloadSprites()
{
    BaseFragMovingAI::ReloadSprites();
    walkAni.Reload();
    turnAni.Reload();
}

void Druid::OnPakoNonDownCD(const Vector2& point)
{
    Hero* hero = Hero::Instance();
    // A hero on its way up that cannot jump is not hurt; one that can jump or is coming down is.
    if (state == kWalk && hero && (hero->CanJump() || hero->GetVelocity().y < 0.0f))
        hero->Attack(point);
}

void Druid::OnPakoUpCD(const Vector2& point)
{
    Attack(point);
}

void Druid::PinToWorld(float raise, float brake, float erp)
{
    const Box2 body = GetAABB();
    // The pivot lies half a width above the bottom, plus raise. A box 40 wide standing at height 0
    // turns about height 20, as if on a round foot.
    const Vector2 pivot(body.GetCentre().x, body.min.y + body.GetHalfSize().x + raise);
    worldJoint = PhysicsSystem::Instance()->world.Anchor(GetObject(), ToVec2(pivot), brake, erp);
}

void Druid::Attack(const Vector2&)
{
    if (state != kWalk)
        return;
    ReportJump(BoxCentre());
    // The hero is never held by two druids.
    for (Druid* druid : druids)
        druid->OnEndKill();
    Hero* hero = Hero::Instance();
    SetFriction(0.0f);
    SetMass(kStompMass);
    // The pause has to follow the loop above, since a druid that lets go of the hero also unpauses
    // it.
    if (hero)
        hero->Pause();
    EnableFixedAxis(false);
    // Other druids exclude this category and walk through the falling one. The hero is excluded as
    // well, so contact between the two does not work against the joint that ties them.
    SetCategory(kPinnedCategory);
    Properties().exclusion |= kHeroCategory;
    if (hero) {
        hero->SetVelocityAng(0.0f);
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }
    PinToWorld(1.0f, kStompBrake, kStompErp);
    if (hero) {
        const Vector2 hold = hero->GetDownCircle().centre - Vector2(0.0f, kHeroHold);
        // Made after both bodies have been set up and the hero stopped, so the hero brings no
        // speed of its own into the joint.
        heroJoint = PhysicsSystem::Instance()->world.Anchor(hero->GetObject(), GetObject(), ToVec2(hold), kStompBrake,
                                                            kStompErp);
    }
    state = kPinned;
    stateTimer = 1.0f;
    const float facingNow = hero ? hero->GetFacing() : 0.0f;
    // The druid topples the way the hero faces: to the right is clockwise, hence negative. Without
    // a hero the spin is zero, and EndPinned then gives no throw.
    spin = facingNow > 0.0f ? -kStompSpin : (facingNow < 0.0f ? kStompSpin : -0.0f);
    CountKill();
    jumperImmune = true;
}

void Druid::OnEndKill()
{
    // Makes the call harmless for a druid that holds nobody, which the destructor and the loop in
    // Attack count on. A druid released early stays pinned with no hero joint, so its later
    // EndPinned does not launch the hero again.
    if (state == kPinned && heroJoint) {
        Hero* hero = Hero::Instance();
        const auto still = [this, hero] {
            SetVelocity(Vector2(0.0f, 0.0f));
            SetVelocityAng(0.0f);
            if (hero) {
                hero->SetVelocity(Vector2(0.0f, 0.0f));
                hero->SetVelocityAng(0.0f);
                hero->SetAxisAngle(0.0f);
            }
        };
        // Both bodies are stopped before and after the joint goes, so no speed from the swing is
        // carried into the hero's jump.
        still();
        DeleteJoint(heroJoint);
        still();
        if (hero) {
            hero->Unpause();
            hero->MoveOffset(Vector2(0.0f, kReleaseLift));
            hero->SetJump(kReleaseJump, false, true);
            const Box2 box = hero->GetAABB();
            Hero::ParticleEffectJump(Vector2(box.GetCentre().x, box.min.y));
        }
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            physics->fineStepA = 2;
    }
    DeleteJoint(heroJoint);
}

void Druid::KillMass(const Vector2&, const Vector2& velocity)
{
    if (state != kWalk)
        return;
    SetFriction(0.0f);
    SetMass(kCrushMass);
    EnableFixedAxis(false);
    PinToWorld(0.0f, kCrushBrake, kCrushErp);
    // No hero is tied on here, so the end of the fall leaves the hero alone.
    heroJoint = nullptr;
    state = kPinned;
    stateTimer = 1.0f;
    // An object moving right at 500 gives a spin of -10, and EndPinned then throws the druid 200
    // up and 200 to the right.
    spin = kCrushSpin * velocity.x;
    SetCategory(kPinnedCategory);
    // Heavy objects are excluded too, so the one that hit it can roll on through the falling body.
    Properties().exclusion |= kHeroCategory | kHeavyCategory;
    ReportStone(BoxCentre());
    CountKill();
}

void Druid::Fling(const Vector2& velocity, int z, float spinLimit)
{
    state = kDead;
    stateTimer = kFlungTime;
    SetVelocity(velocity);
    EnableFixedAxis(false);
    z_level = z;
    // A throw of (300, 300) turns at 6. The limit only caps positive values, and an infinite one
    // means no cap.
    SetVelocityAng(std::min((velocity.x + velocity.y) / 100.0f, spinLimit));
    // With all contact excluded, the body falls through the level until Update removes it.
    SetExclusion(kAllBits);
    CountKill();
}

// Up and away from the lower-left corner: the point given is not used.
void Druid::Kill(const Vector2&)
{
    if (state != kWalk)
        return;
    ReportExplore(BoxCentre());
    Vector2 v = (GetPos() - position).Normalized() * kKillThrow;
    v.y = std::max(std::fabs(v.x), std::fabs(v.y));
    Fling(v, kFlungZ, kKillSpinLimit);
    PlaySound("KillNogi1", BoxCentre());
}

void Druid::KillNogi(const Vector2& heroPosition)
{
    if (state != kWalk)
        return;
    ReportNogi(BoxCentre());
    Vector2 v = (GetPos() - heroPosition).Normalized() * kKillThrow;
    // The rise is made at least as large as the sideways part, so the druid flies up at 45 degrees
    // or steeper: (240, -180) becomes (240, 240).
    v.y = std::max(std::fabs(v.x), std::fabs(v.y));
    Fling(v, kFlungZ, kKillSpinLimit);
}

void Druid::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (state != kWalk || !Circle2(centre, radius).TestIntersection(GetAABB()))
        return;
    ReportExplore(BoxCentre());
    // The blast direction is kept as it is, so unlike the other two throws this one can also go
    // level or downwards.
    Fling((GetPos() - centre).Normalized() * kBlastThrow, kBlastZ, std::numeric_limits<float>::infinity());
}

void Druid::BuildDownParticles()
{
    const Vector2 up = Turned(Vector2(0.0f, 1.0f));
    const Vector2 centre = BoxCentre();
    const ColliderSystem* colliders = ColliderSystem::Instance();
    for (int i = 0; i < kDustPuffs; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kDustPuffs - 1);
        // Ten points run along the druid's own axis, from 64 past the centre at t = 0 to 64 on the
        // other side at t = 1. For a toppled druid that line lies along the ground.
        Vector2 at = centre + up * (kDustReach * (1.0f - 2.0f * t));
        Vector2 normal(0.0f, 1.0f);
        Vector2 hit;
        // A vertical probe, 64 up and 64 down, moves each puff onto the surface and takes its
        // slope. Where nothing is hit, the puff stays on the axis and the normal points straight
        // up.
        if (colliders && colliders->FindIntersectionExt(Line2(at - Vector2(0.0f, kDustReach), at + Vector2(0.0f, kDustReach)),
                                                         hit, normal))
            at = hit;
        // Fans the puffs out over half a circle around the normal: on flat ground the first goes
        // right, those in the middle nearly straight up and the last left.
        const float turn = (180.0f * t - 90.0f) * kDegToRad;
        const Vector2 out(normal.x * std::cos(turn) - normal.y * std::sin(turn),
                          normal.x * std::sin(turn) + normal.y * std::cos(turn));
        const float life = 0.5f + fRandom(1.5f);
        const float size = 0.5f + fRandom(0.3f);
        const float rotation = fRandom(400.0f) - 200.0f;
        ParticleEffectsFactory::Smoke("smoke1.tga", at, life, 2, out * kDustSpeed, Vector2(0.0f, -50.0f), 0.5f, size,
                                      1.5f, rotation, 1);
    }
}
