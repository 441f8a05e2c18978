/*
 * Drives a rolling boulder from two sides: physics contacts and the frame update. OnCollisionAdv
 * handles boom, dust, boxes, enemies and the hero, and leaves its results in timers. Update then
 * runs those timers down, works out whether the boulder is rolling, moves the camera or brakes,
 * and copies the body's place into position. The rolling flag goes the other way, since a contact
 * crushes an enemy only if the last update found the boulder rolling. The boom and dust stamps are
 * shared by the class, so boulders close together limit each other's effects.
 */
#include "objects/props/BigKamen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/core/Countdown.h"
#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "objects/containers/DestrBox.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Circle.h"
#include "physics/flatland/Object.h"
#include "world/AbstarctFrag.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/LevelManager.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "world/RegistryNumber.h"

namespace {

// How long the camera follows the boulder, in seconds.
constexpr FloatRange kFollowSeconds{0.0f, 600.0f};

constexpr float kPi = 3.14159265f;
// Added to the picture's width in pixels: a boulder 200 wide has a mass of 550.
constexpr float kMassOverWidth = 350.0f;
constexpr float kLowMass = 150.0f;
constexpr float kHighMass = 750.0f;
constexpr float kFriction = 545000.0f;
constexpr uint32_t kGroup = 0x3AD;
// The same bits as kGroup except 0x4, so contact with bodies of that category is made without this
// friction.
constexpr uint32_t kFrictionMask = 0x3A9;
constexpr uint32_t kCategory = 0x8;
// It passes through pick-ups.
constexpr uint32_t kExclusion = 0x10;
// Triggers that clear objects may delete it, the hero pushes it, lava damps it.
constexpr uint32_t kUserFlags = 0x08 | 0x20 | 0x40;
const Vector2 kSpeedLimit(1200.0f, 1200.0f);
const Vector2 kMaxVelSpeedLimit(5500.0f, 5500.0f);
constexpr float kDefaultFollowTime = 3.0f;
// One level's boulders sit in narrower gaps than their pictures.
constexpr int kNarrowLevel = 14;
constexpr float kNarrowing = 5.0f;

// Bodies the boulder rolls on, and bodies it lands on.
constexpr uint32_t kGroundLike = 0x1 | 0x20 | 0x100000;
// Differs from kGroundLike on purpose-relevant bits: 0x8, the boulder's own category, gives a boom
// but does not count as ground, while 0x20 counts as ground but gives no boom.
constexpr uint32_t kLandingSurface = 0x1 | 0x8 | 0x100000;

// The landing boom.
constexpr float kBoomInterval = 0.5f;
constexpr float kBoomSpeed = -200.0f;
constexpr float kBoomMaxStrength = 2.0f;
constexpr float kBoomMinStrength = 0.125f;
constexpr float kJoltTime = 1.0f;
constexpr float kBoomVolume = 0.5f;
constexpr float kPuffFan = 25.0f;
constexpr float kPuffStep = 5.0f;
constexpr float kPuffLife = 1.0f;
constexpr float kPuffAlpha = 0.5f;
constexpr float kPuffSizeDivisor = 200.0f;
constexpr float kPuffGrowth = 3.0f;
// The rolling dust.
constexpr float kDustInterval = 0.05f;
constexpr float kDustSpeed = 100.0f;
constexpr float kDustAlpha = 0.55f;
constexpr float kDustSizeDivisor = 600.0f;
constexpr float kDustSpeedDivisor = 1000.0f;
constexpr float kDustGrowth = 2.0f;
constexpr float kSpinRange = 290.0f;
constexpr float kSpinBase = 100.0f;

// Dropping on the hero.
constexpr float kHeroHitSpeed = -300.0f;
constexpr float kHeroHitAfterBoom = 0.1f;
const Vector2 kBounceOffHero(200.0f, 300.0f);
constexpr float kLiftOffHero = 3.0f;

constexpr float kCrushCombo = 3.0f;
constexpr float kRollingSpeed = 50.0f;
constexpr float kGroundRate = 2.0f;
constexpr float kRollFactorBase = 50.0f;
constexpr float kRollFactorRange = 100.0f;
constexpr float kRollGate = 0.01f;
constexpr float kPitchSpeed = 300.0f;
constexpr float kLowPitch = 0.9f;
constexpr float kHighPitch = 1.1f;
constexpr float kBraking = 50.0f;
constexpr float kTormozBraking = 200.0f;

float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// Minus infinity makes the time since the last effect infinite, so the first one passes its
// interval test even at game time 0.
float Never()
{
    return -std::numeric_limits<float>::infinity();
}

// A positive Ofs makes the body smaller than the picture, a negative one larger.
float Radius(const LoadedGameObject& object, const TiXmlElement* entry)
{
    const double ofs = RegistryNumber(entry, "Ofs", 0.0, {-1000.0, 1000.0});
    return object.GetSpriteBox().GetHalfSize().x - static_cast<float>(ofs);
}

int CurrentLevel()
{
    const LevelManager* levels = LevelManager::Instance();
    // -1 matches no level number, so the narrowing is skipped when there is no level manager.
    return levels ? levels->GetCurLevelIndex() : -1;
}

Vector2 Turned(const Vector2& v, float degrees)
{
    const float a = degrees * kPi / 180.0f;
    return Vector2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

float Spin()
{
    return fRandom(1.0f) * kSpinRange - kSpinBase;
}

}  // namespace

BigKamen::Stamps BigKamen::stamps = {Never(), Never()};

// The order of the base classes matters: LoadedGameObject must be complete before its sprite box
// can give the circle its centre and radius.
BigKamen::BigKamen(File& file, const std::string& key, const TiXmlElement* entry)
    : LoadedGameObject(file, key, false), PhysicsCircleObject(GetSpriteBox().GetCentre(), Radius(*this, entry))
{
    SetMass(static_cast<float>(sprite.GetXSize()) + kMassOverWidth);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kFrictionMask, kCategory, kExclusion);
    if (CurrentLevel() == kNarrowLevel) {
        object.GetGeometry()->radius -= kNarrowing;
        // The bounds depend on the radius, so they are renewed before the body enters the world.
        object.GetGeometry()->UpdateBounds();
    }
    vetoEvent.Add(delegate_provider.NewDelegate(this, &BigKamen::OnCollisionAdv));
    PhysicsSystem::Instance()->Add(this);
    userFlags |= kUserFlags;
    maxVelocity = kSpeedLimit;
    RecordFloatOr(*this, 0, kDefaultFollowTime, kFollowSeconds);
    if (HasName("[MaxVel]"))
        maxVelocity = kMaxVelSpeedLimit;
    portal = true;
    // From here on position holds the body's centre, which Draw uses.
    PlaceOnBody();
    if (HasName("[LowMass]"))
        SetMass(kLowMass);
    // Comes last, so it wins over [LowMass] when a tag holds both.
    if (HasName("[HiMass]"))
        SetMass(kHighMass);
    start = GetAABB().GetCentre();
}

BigKamen::~BigKamen()
{
    EndFollow();
}

void BigKamen::PlaceOnBody()
{
    position = GetAABB().GetCentre();
}

bool BigKamen::CommonContact(PhysicsObject* other, const Vector2& point, Stamps& own)
{
    LandingBoom(other, point, own);
    RollingDust(other, point, own);
    // A breakable box breaks and the boulder rolls on through it.
    if (DestrBox* box = dynamic_cast<DestrBox*>(other)) {
        // A box that is already broken is not hit again, but its contact is still refused.
        if (box->alive)
            box->OnStoneCD(point);
        return false;
    }
    // Only contact below the centre counts as ground. The timer runs down at 2 per second, so the
    // boulder stays grounded for half a second and small hops do not cut the rolling sound.
    if ((CategoryOf(other) & kGroundLike) && point.y < GetAABB().GetCentre().y)
        ground_timer = 1.0f;
    return true;
}

void BigKamen::LandingBoom(PhysicsObject* other, const Vector2& point, Stamps& own)
{
    const float now = GameEngine::GetGameTime();
    const Vector2 v = GetVelocity();
    const Box2 box = GetAABB();
    const Vector2 c = box.GetCentre();
    // True when the contact lies within about 27 degrees of the vertical through the centre, which
    // keeps walls from setting off a boom.
    const bool below = std::fabs(c.y - point.y) > 2.0f * std::fabs(c.x - point.x);
    if (now - own.boom <= kBoomInterval || v.y >= kBoomSpeed || !(CategoryOf(other) & kLandingSurface) || !below)
        return;
    // Stamped before the strength test, so a landing too weak for a boom also starts the interval.
    own.boom = now;
    // Grows with the fall speed and shrinks with sideways speed. A fall at -400 gives 200 / 200 =
    // 1; with 800 sideways it is 200 / 400 = 0.5. Straight down, the cap of 2 is reached at -600.
    const float k = std::min(std::fabs((v.y - kBoomSpeed) / (0.25f * std::fabs(v.x) - kBoomSpeed)), kBoomMaxStrength);
    if (k <= kBoomMinStrength)
        return;
    if (Camera* camera = Camera::Instance())
        camera->EnableJolting(k, kJoltTime);
    PlayAt("Boom", point, kBoomVolume * k);
    const float size = box.GetHalfSize().Length() / kPuffSizeDivisor;
    // Eleven puffs from -25 to 25 degrees, spread along the rim around the contact point. The
    // extra half step keeps rounding from dropping the last one.
    for (float a = -kPuffFan; a <= kPuffFan + 0.5f * kPuffStep; a += kPuffStep) {
        const float r = a * kPi / 180.0f;
        ParticleEffectsFactory::Smoke("smoke1.tga.32", c + Turned(point - c, a), kPuffLife, z_level + 1,
                                      Vector2(std::sin(r), std::cos(r)), Vector2(0.0f, 0.0f), kPuffAlpha, size,
                                      kPuffGrowth, Spin(), 0);
    }
}

void BigKamen::RollingDust(PhysicsObject* other, const Vector2& point, Stamps& own)
{
    const float now = GameEngine::GetGameTime();
    const Vector2 v = GetVelocity();
    if (!isHQ() || now - own.dust <= kDustInterval || !(CategoryOf(other) & kGroundLike) ||
        std::fabs(v.x) <= kDustSpeed)
        return;
    own.dust = now;
    const float size = GetAABB().GetHalfSize().Length() / kDustSizeDivisor + v.Length() / kDustSpeedDivisor;
    ParticleEffectsFactory::Smoke("smoke3.tga.32", point, kPuffLife, z_level + 1, Vector2(0.0f, 0.0f),
                                  Vector2(0.0f, 0.0f), kDustAlpha, size, kDustGrowth, Spin(), 0);
}

// Returns true to veto the contact and false to let the physics resolve it. A crushed enemy does
// not veto; a broken box and a hit on the hero do.
bool BigKamen::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    if (!CommonContact(other, point, stamps))
        return true;
    const Box2 box = GetAABB();
    const Vector2 c = box.GetCentre();
    AbstarctFrag* enemy = dynamic_cast<AbstarctFrag*>(other);
    // The contact may be at most a quarter of the height above the centre, so an enemy standing on
    // top is spared: at a height of 200 the limit is 50 units up.
    if (enemy && rolling && point.y - c.y < box.GetHeight() / 4.0f) {
        combo_timer = kCrushCombo;
        enemy->KillMass(point, GetVelocity());
    }
    Hero* hero = HeroOf(other);
    const float now = GameEngine::GetGameTime();
    if (hero && hero->CanJump() && GetVelocity().y < kHeroHitSpeed && hero->TestUpIntersection2(point) &&
        now - stamps.boom > kHeroHitAfterBoom) {
        hero->Attack(point);
        // Sends the boulder away from the hero's side; with equal centres the sign is 0 and it
        // goes straight up. The upward speed also fails the fall test at the next contact, so one
        // drop does not hit repeatedly.
        const float side = Sign(c.x - hero->GetAABB().GetCentre().x);
        SetVelocity(Vector2(kBounceOffHero.x * side, kBounceOffHero.y));
        MoveOffset(Vector2(0.0f, kLiftOffHero));
        PlayAt("Boom", point, kBoomVolume);
        return true;
    }
    return false;
}

// Each call with true refills the follow time, so the countdown only gets anywhere once the calls
// stop. The camera move is begun once and tried again on later calls if it was refused.
void BigKamen::EnableCamera(bool on)
{
    if (!on) {
        EndFollow();
        return;
    }
    // A move another object began is not this boulder's to drive or end.
    Camera* camera = Camera::Instance();
    if (!follow)
        follow = camera && camera->MoveCameraBegin();
    if (follow)
        follow_time = RecordFloat(*this, 0, kFollowSeconds);
}

void BigKamen::EndFollow()
{
    // Guards the camera move: without a follow of its own the boulder must not end one, and a
    // second call does nothing.
    if (!follow)
        return;
    follow = false;
    if (Camera* camera = Camera::Instance())
        camera->MoveCameraEnd();
}

// -1 means idle. Once the timer has run out, the combo's progress is cleared a single time and the
// timer goes back to idle; a new crush before that starts it again at 3.
void BigKamen::UpdateCombo(float rate)
{
    if (combo_timer == -1.0f)
        return;
    if (IsFinished(combo_timer)) {
        combo_timer = -1.0f;
        if (ComboManager* combos = ComboManager::Instance())
            combos->ClearStoneProgress();
        return;
    }
    CountDown(combo_timer, rate * FrameDeltaTime());
}

void BigKamen::UpdateRollSound(bool pitched)
{
    ground_timer = std::max(ground_timer - kGroundRate * FrameDeltaTime(), 0.0f);
    const float vx = std::fabs(GetVelocity().x);
    // Loudness by sideways speed: 0 up to 50, 0.5 at 100, full from 150.
    const float factor = std::clamp((vx - kRollFactorBase) / kRollFactorRange, 0.0f, 1.0f);
    if (ground_timer <= 0.0f || factor <= kRollGate) {
        roll.Stop();
        return;
    }
    const Vector2 c = GetAABB().GetCentre();
    if (!roll.isPlay())
        roll.PlayPos(c, factor, true);
    else
        roll.MoveTo(c, factor);
    if (pitched)
        roll.SetPinch(std::clamp(vx / kPitchSpeed, kLowPitch, kHighPitch));
}

// Must run before Update reads the velocity, so that a held boulder has speed 0 and does not count
// as rolling. [NoCamera] lets it go at once.
void BigKamen::HoldUntilSeen()
{
    if (!HasName("[NoCamera]") && !seen)
        SetVelocity(Vector2(0.0f, 0.0f));
}

// Still returns true in the frame that ends the follow, so braking resumes one frame later.
bool BigKamen::UpdateFollow()
{
    if (!follow)
        return false;
    CountDown(follow_time, FrameDeltaTime());
    if (Camera* camera = Camera::Instance())
        camera->MoveCameraLoop(GetAABB().GetCentre() - DXRenderSystem::screen_size * 0.5f);
    // The exact comparison relies on CountDown stopping at zero.
    if (follow_time == 0.0f)
        EndFollow();
    return true;
}

void BigKamen::Update()
{
    UpdateCombo(1.0f);
    UpdateRollSound(false);
    HoldUntilSeen();
    const Vector2 v = GetVelocity();
    const float speed = v.Length();
    // Taken before roll_dir can change, so the frame that starts a roll sees 0 and cannot mistake
    // its own start for a reversal.
    const float dir = roll_dir;
    if (speed >= kRollingSpeed && !rolling) {
        rolling = true;
        roll_dir = Sign(v.x);
    }
    // Slowing below 50 or changing direction ends the roll and the combo's progress. After a
    // reversal at speed, the next update starts a new roll the other way.
    if (speed < kRollingSpeed || (dir != 0.0f && dir != Sign(v.x))) {
        if (rolling) {
            if (ComboManager* combos = ComboManager::Instance())
                combos->ClearStoneProgress();
        }
        rolling = false;
        roll_dir = 0.0f;
    }
    if (!UpdateFollow())
        UpdateBreakingLinear(kBraking);
    PlaceOnBody();
    if (HasName("[Tormoz]"))
        UpdateBreakingLinear(kTormozBraking);
}

void BigKamen::Draw()
{
    const float width = static_cast<float>(sprite.width);
    // Drawn 3 pixels wider than the picture: at a width of 200 the scale is 1.015.
    sprite.DrawCR(position, 1.0f + 3.0f / width, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}

// Only a boulder tagged [Save] goes back to its starting place, upright and at rest; others are
// left as they are.
void BigKamen::FinishRestore()
{
    if (!HasName("[Save]"))
        return;
    MoveTo(start);
    SetAxisAngle(0.0f);
    SetVelocity(Vector2(0.0f, 0.0f));
    SetVelocityAng(0.0f);
}
