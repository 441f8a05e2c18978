/*
 * Gives an enemy its physics body, its answer to the hero's touch, its probes for walls and
 * ledges, and shared steps for walking, turning, being thrown and dying. Both constructors read
 * the body from the registry element, build it, set its collision rules and place it in the
 * physics world. Update clears the contact flags; OnCollision then tells a stomp from a harmful
 * touch, and UpdateStopInfo fills the wall and edge flags that WalkTurning steers by. Directions
 * and timers belong to the callers and are passed in by reference.
 */
#include "enemies/BaseFragMovingAI.h"

#include <ode/objects.h>

#include <cmath>
#include <cstdint>

#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "physics/PhysicsSystem.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

// Collision parameters: level enemies, spawned enemies, and the flyers' changes.
constexpr uint32_t kLevelMask = 0x38F;
constexpr uint32_t kSpawnedMask = 0x10038F;
constexpr uint32_t kEnemyCategory = 2;
constexpr uint32_t kEnemyExclusion = 0x12;
constexpr uint32_t kLevelCallbackMask = 4;
constexpr uint32_t kFlyingGroup = 4;
constexpr uint32_t kFlyingExclusion = 0xFFFFFFFBu;
constexpr float kSpawnedBounce = 0.3f;
constexpr float kFriction = 1.0f;
// A turn's timer runs from 1 to 0 at this rate a second.
constexpr float kTurnRate = 3.0f;
constexpr float kLevelMass = 40.0f;
constexpr float kSpawnedMass = 100.0f;

// A second stomp this soon only bounces the hero.
constexpr float kRepeatStomp = 0.2f;
constexpr float kStompJump = 400.0f;

// Probes: from 0.9 of the half width, ledges 6 (wheel) or 5 (rounded box)
// units out, walls one half width (or half of it) long.
constexpr float kProbeInset = 0.9f;
constexpr float kLedgeReach = 6.0f;
constexpr float kLedgeReachRounded = 5.0f;
constexpr float kLedgeDepthRounded = 3.0f;
constexpr float kWallRounded = 0.5f;
// Righting spins: upside down, and lying on either side.
constexpr float kFlipPush = 10.0f;
constexpr float kSidePush = 5.0f;

// A boxed-in enemy changes the wall it reports every this many seconds.
constexpr double kWallSwap = 10.0;

// The classes whose top is no ground for the camera.
bool KeepsCameraGround(const std::string& name)
{
    return name == "Batman" || name == "Spider" || name == "Pump" || name == "Spider2" || name == "Bee";
}

// The body's corners on the picture, in units.
float Corner(const TiXmlElement* element, const char* name)
{
    return static_cast<float>(RegistryNumber(element, name, 0.0, {-10000.0, 10000.0}));
}

std::string Text(const TiXmlElement* element, const char* name)
{
    // A missing element or attribute becomes an empty string, since a std::string must not be
    // built from a null pointer.
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

}  // namespace

BaseFragMovingAI::BaseFragMovingAI(File& file, const std::string& key, const TiXmlElement* element)
    : LoadedGameObject(file, key, false)
{
    ReadBody(element, scale);
    BuildBody(element);
    Properties().bounce = 0.0f;
    Properties().bounceVelocity = 0.0f;
    SetFriction(kFriction);
    Properties().group = kLevelMask;
    Properties().frictionMask = kLevelMask;
    Properties().category = kEnemyCategory;
    Properties().exclusion = kEnemyExclusion;
    Properties().callbackMask = kLevelCallbackMask;
    SetMass(kLevelMass);
    Place();
    // The path points are shifted by half the picture, because the body is placed at the picture's
    // centre and not at its corner.
    const Vector2 half(static_cast<float>(sprite.GetXSize()) / 2.0f, static_cast<float>(sprite.GetYSize()) / 2.0f);
    for (const Vector2& p : points)
        path.push_back(p + half);
    // Must come after the property writes above: for a flyer it replaces the group, friction mask
    // and exclusion they set.
    FlyingBits();
    CountAndTag();
}

BaseFragMovingAI::BaseFragMovingAI(const std::string& spriteName, const Vector2& position, int zLevel,
                                   const TiXmlElement* element)
    : LoadedGameObject(spriteName, position, zLevel)
{
    // A spawned enemy has its corners taken at scale 1, while a level enemy uses its own scale.
    ReadBody(element, 1.0f);
    BuildBody(element);
    Properties().bounce = kSpawnedBounce;
    Properties().bounceVelocity = 0.0f;
    SetFriction(kFriction);
    Properties().group = kSpawnedMask;
    Properties().frictionMask = kSpawnedMask;
    Properties().category = kEnemyCategory;
    Properties().exclusion = kEnemyExclusion;
    SetMass(kSpawnedMass);
    Place();
    FlyingBits();
    CountAndTag();
}

void BaseFragMovingAI::ReadBody(const TiXmlElement* element, float bodyScale)
{
    bodyMin = Vector2(Corner(element, "XMin"), Corner(element, "YMin")) * bodyScale;
    bodyMax = Vector2(Corner(element, "XMax"), Corner(element, "YMax")) * bodyScale;
    // A whole number here; which ones make a body is for the body's builder to say.
    geomType = RegistryInt(element, "GeomType", 0, {-1000000, 1000000});
    aiType = RegistryInt(element, "AIType", 0, {0, 100});
}

void BaseFragMovingAI::BuildBody(const TiXmlElement* element)
{
    switch (geomType) {
    case 0:
        Create1(bodyMin, bodyMax, true);
        break;
    case 1:
        Create2(bodyMin, bodyMax, true);
        break;
    case 2:
        // Only the width shapes the wheel: XMin 10 and XMax 50 give a radius of 20, whatever the Y
        // corners are.
        Create3(Vector2(0.0f, 0.0f), (bodyMax.x - bodyMin.x) / 2.0f);
        break;
    default:
        // Without a body nothing of the enemy could work.
        AppError("%s: registry key \"%s\" has GeomType %d; only 0, 1 and 2 make a body",
                 Text(element, "ClassName").c_str(), Text(element, "File").c_str(), geomType);
    }
}

// The body at the picture's centre, in the world with its contact rule: the
// rule is subscribed first, so that adding installs the contact callback.
void BaseFragMovingAI::Place()
{
    MoveTo(GetSpriteBox().GetCentre());
    vetoEvent.Add(delegates.NewDelegate(this, &BaseFragMovingAI::OnCollision));
    PhysicsSystem::Instance()->Add(this);
}

void BaseFragMovingAI::FlyingBits()
{
    if (aiType != 1)
        return;
    EnableGravity(false);
    Properties().group = kFlyingGroup;
    Properties().frictionMask = 0;
    Properties().exclusion = kFlyingExclusion;
}

void BaseFragMovingAI::CountAndTag()
{
    // Only enemies built while the game is loading raise the total, so those spawned during play
    // do not change it.
    Game* game = Game::Instance();
    if (game && game->loading)
        ++game->enemies_total;
    if (tag.find("[Portal]") != std::string::npos)
        portal = true;
}

void BaseFragMovingAI::Update()
{
    position = GetAABB().min;
    // A stomp counts until the next Update; until then OnCollision ignores the hero's other
    // contacts with this enemy.
    stomped = false;
    wallLeft = wallRight = edgeLeft = edgeRight = false;
}

void BaseFragMovingAI::Draw()
{
    // Update stores the body's lower corner, and bodyMin is that corner's place on the picture, so
    // the difference is the picture's own corner: body at 100 with XMin 10 draws from 90.
    sprite.Draw(position - bodyMin, 1.0f, 1.0f, 1.0f, 1.0f);
}

Box2 BaseFragMovingAI::GetCameraBox() const
{
    return GetAABB();
}

void BaseFragMovingAI::KillLava()
{
    AbstarctFrag::KillLava(GetAABB());
    alive = false;
}

// Every path returns false, so the outcome of a touch lies only in the calls made here. The stomp
// test must come first, since it sets the flag that shields the hero from the harmful branch at
// the end.
bool BaseFragMovingAI::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (!other || other->GetObjId() != 1)
        return false;
    Hero* hero = dynamic_cast<Hero*>(other);
    if (!hero)
        return false;
    if (hero->TestDownIntersectionFrag(point)) {
        const float now = GameEngine::GetGameTime();
        // The time is not renewed here, so the window runs from the last counted stomp: contacts
        // at 10.0, 10.1 and 10.25 seconds bounce the hero three times but call Attack only for the
        // first and third.
        if (std::fabs(lastStompTime - now) < kRepeatStomp) {
            hero->SetJump(kStompJump, false, false);
            return false;
        }
        lastStompTime = now;
        stomped = true;
        stompPoint = point;
        hero->SetJump(kStompJump, false, false);
        Attack(point);
        if (!KeepsCameraGround(GetClassName()) && Camera::Instance())
            Camera::Instance()->SetDownCDPos(hero->GetAABB().min);
        return false;
    }
    // One landing can bring several contact points; those after the stomp must not hurt the hero.
    if (stomped)
        return false;
    // Rising through the enemy in the air, or touching it with the head, is harmless.
    if (!hero->CanJump() && hero->GetVelocity().y >= 0.0f)
        return false;
    if (hero->TestUpIntersection(point))
        return false;
    OnPakoNonDownCD(point);
    return false;
}

// A negative direction looks left, a positive one right, and 0 both ways. Edge flags on a side not
// looked at stay false.
void BaseFragMovingAI::UpdateStopInfo(int direction)
{
    wallLeft = wallRight = edgeLeft = edgeRight = false;
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    const Vector2 half = box.GetHalfSize();
    const float hx = half.x, hy = half.y;
    const Vector2 centre = GetAABB().GetCentre();
    const Vector2 l = centre + Turned(Vector2(-kProbeInset * hx, 0.0f));
    const Vector2 r = centre + Turned(Vector2(kProbeInset * hx, 0.0f));
    const bool left = direction <= 0, right = direction >= 0;
    // The body must not find itself.
    const bool wasAwake = awake;
    if (wasAwake)
        physics->DelFast(this);
    if (geomType == 1) {
        if (left) {
            // The line's start follows the body's tilt, but the line itself runs down in world
            // axes. With hy 20 on an upright body it ends 60 below the centre, 40 below the feet,
            // so a step down or a slope is not taken for an edge.
            edgeLeft = !physics->TestIntersection(
                Line2(l, Vector2(l.x - kLedgeReachRounded, l.y - kLedgeDepthRounded * hy)), kStopMask);
            wallLeft = physics->TestIntersection(Line2(l, l + Turned(Vector2(-kWallRounded * hx, 1.0f))), kStopMask);
        }
        if (right) {
            edgeRight = !physics->TestIntersection(
                Line2(r, Vector2(r.x + kLedgeReachRounded, r.y - kLedgeDepthRounded * hy)), kStopMask);
            wallRight = physics->TestIntersection(Line2(r, r + Turned(Vector2(kWallRounded * hx, 1.0f))), kStopMask);
        }
    } else {
        Box2 ledge;
        if (left) {
            // The box reaches 2 * hy below the probe's start: for an upright body with hy 20,
            // ground up to 20 below the feet still counts as floor.
            ledge.Set3(l, Vector2(l.x - kLedgeReach, l.y - 2.0f * hy));
            edgeLeft = !physics->TestIntersection(ledge, kStopMask);
        }
        if (right) {
            ledge.Set3(r, Vector2(r.x + kLedgeReach, r.y - 2.0f * hy));
            edgeRight = !physics->TestIntersection(ledge, kStopMask);
        }
        // Both walls are probed whatever the direction, because the boxed-in case below needs to
        // know about both.
        wallLeft = physics->TestIntersection(Line2(l, l + Turned(Vector2(-hx, 1.0f))), kStopMask);
        wallRight = physics->TestIntersection(Line2(r, r + Turned(Vector2(hx, 1.0f))), kStopMask);
        if (wallLeft && wallRight) {
            const Game* game = Game::Instance();
            const double time = game ? game->level_time : 0.0;
            // Exactly one wall is kept, so the enemy can still walk the other way. With obj_num 4,
            // second 25 gives 6.5, cut to 6, and reports the right wall; from second 30 the 7
            // reports the left. Adding the number makes odd and even enemies choose opposite
            // sides.
            wallLeft = static_cast<int64_t>(time / kWallSwap + obj_num) % 2 != 0;
            wallRight = !wallLeft;
        }
    }
    // Pairs with the removal above through the saved flag. A return added between the two would
    // leave the body out of the physics world.
    if (wasAwake)
        physics->AddFast(this);
}

Flatland::ObjectProperties& BaseFragMovingAI::Properties()
{
    return GetObject()->properties;
}

void BaseFragMovingAI::SetSpin(float w)
{
    // Writes ODE's angular velocity about z, in radians a second; without a body nothing happens.
    if (GetObject() && GetObject()->GetBody())
        dBodySetAngularVel(GetObject()->GetBody(), 0.0, 0.0, w);
}

void BaseFragMovingAI::CountKill() const
{
    if (Game* game = Game::Instance())
        game->IncCFR(obj_num);
}

void BaseFragMovingAI::PlaySound(const std::string& id, const Vector2& at)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(id, at, 1.0f);
}

void BaseFragMovingAI::ReportJump(const Vector2& at)
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(at);
}

void BaseFragMovingAI::ReportNogi(const Vector2& at)
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnNogiOnBot(at);
}

void BaseFragMovingAI::ReportStone(const Vector2& at)
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnStoneKillBot(at);
}

void BaseFragMovingAI::ReportExplore(const Vector2& at)
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnExploreKillBot(at);
}

// Sorts the body's own up direction into quarters. Turned by 180 degrees it is (0, -1) and gets
// the flip push; turned by 90 it is (-1, 0) and gets -5, which turns it back. Within 45 degrees of
// upright no branch applies and the spin is left alone.
void BaseFragMovingAI::PushUpright()
{
    const Vector2 up = Turned(Vector2(0.0f, 1.0f));
    if (std::fabs(up.x) < -up.y)
        SetVelocityAng(kFlipPush);
    else if (std::fabs(up.y) < -up.x)
        SetVelocityAng(-kSidePush);
    else if (up.x > std::fabs(up.y))
        SetVelocityAng(kSidePush);
}

void BaseFragMovingAI::ThrowDead(const Vector2& velocity, float spin, int zLevel)
{
    SetVelocity(velocity);
    // The axis is released before the spin is set, so that the body is free to tumble.
    EnableFixedAxis(false);
    z_level = zLevel;
    SetSpin(spin);
    SetExclusion(kAllBits);
}

void BaseFragMovingAI::ThrowFromStomp(const Vector2& point, float speed, float spin, int zLevel)
{
    SetExclusion(kAllBits);
    const Vector2 d = point - GetPos();
    // Mirrors the sideways part, so the body flies away from the side it was hit on: a hit at (3,
    // 4) from the centre gives (-0.6, 0.8), and at speed 100 a velocity of (-60, 80). The spin
    // follows the sideways share.
    const Vector2 u = Vector2(-d.x, d.y).Normalized();
    SetVelocity(u * speed);
    SetVelocityAng(spin * u.x);
    z_level = zLevel;
}

void BaseFragMovingAI::ThrowFromBlast(const Vector2& centre, float speed, int zLevel)
{
    const Vector2 v = (GetPos() - centre).Normalized() * speed;
    // The spin comes from the throw itself: a velocity of (180, 240) gives 4.2.
    ThrowDead(v, (v.x + v.y) / 100.0f, zLevel);
}

bool BaseFragMovingAI::BlastReaches(const Vector2& centre, float radius) const
{
    return Circle2(centre, radius).TestIntersection(GetAABB());
}

Vector2 BaseFragMovingAI::CrushThrow(const Vector2& crusherVelocity, float speed)
{
    const float along = std::fabs(crusherVelocity.x);
    // Throws at 45 degrees upward to the side the crusher moves to; its vertical speed is ignored.
    // A crusher with x speed -50 gives about (-0.71, 0.71) times speed. The small term avoids
    // dividing by zero, so a crusher without sideways speed gives no throw.
    return Vector2(crusherVelocity.x, along) / (std::sqrt(2.0f) * along + 1e-7f) * speed;
}

// Rotates a vector from the body's axes to the world's, counterclockwise for a positive angle: at
// 90 degrees (1, 0) becomes (0, 1).
Vector2 BaseFragMovingAI::Turned(const Vector2& v) const
{
    const float a = GetAxisAngle() * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// Repeats the push each time the timer runs out: from 1 at rate 2, that is every half second.
void BaseFragMovingAI::UprightStep(float& timer, float rate)
{
    if (RunDown(timer, rate)) {
        PushUpright();
        timer = 1.0f;
    }
}

// Brakes on every call, and keeps returning true once the timer is at 0 until the caller sets it
// again.
bool BaseFragMovingAI::ShellStep(float& timer, float brake, float rate)
{
    UpdateBreakingLinear(brake);
    return RunDown(timer, rate);
}

void BaseFragMovingAI::DyingStep(float& timer, float rate)
{
    userFlags &= ~SplineWater::kFloats;
    // An enemy that is not drawn ends at once, without waiting for its timer.
    if (!drawn || RunDown(timer, rate)) {
        timer = 0.0f;
        alive = false;
    }
}

bool BaseFragMovingAI::RunDown(float& timer, float rate)
{
    CountDown(timer, rate * FrameDeltaTime());
    // The exact test relies on CountDown stopping at 0. A timer set to 1 lasts 1 / rate seconds.
    return timer == 0.0f;
}

// dir must be exactly 1 or -1, as other values never turn. Meeting a wall or edge reverses dir and
// starts the timer, and the enemy stands still until the timer is 0. The timer test also stops it
// from reversing again during the turn. RunTurn has to be called as well, or the timer stays at 1
// and the enemy never walks on.
void BaseFragMovingAI::WalkTurning(float& dir, float& turnTimer, float speed)
{
    UpdateStopInfo(dir == 1.0f ? 1 : -1);
    if (dir == 1.0f && (wallRight || edgeRight) && turnTimer == 0.0f) {
        dir = -1.0f;
        turnTimer = 1.0f;
    } else if (dir == -1.0f && (wallLeft || edgeLeft) && turnTimer == 0.0f) {
        dir = 1.0f;
        turnTimer = 1.0f;
    }
    SetVelocityH(turnTimer != 0.0f ? 0.0f : dir * speed);
}

void BaseFragMovingAI::RunTurn(AnimatedSprite& walk, float& turnTimer) const
{
    // A timer of exactly 1 marks a turn just begun, so the walk picture is rewound only then, and
    // only while the enemy is not drawn.
    if (!drawn && turnTimer == 1.0f)
        walk.SetFirstFrame();
    // The turn advances only while walk.cycle is set, and then takes a third of a second.
    if (walk.cycle)
        CountDown(turnTimer, kTurnRate * FrameDeltaTime());
}
