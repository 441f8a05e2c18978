/*
 * Runs a hopping enemy from contact flags: OnCollision sorts each touch into left, right or
 * ground, and the next seen Update turns or hops on those flags and clears them. The timers set
 * there feed the scaling and the turn pictures in Draw. Deaths take two routes: Kill, which Attack
 * and KillMass also use, only marks the pump and leaves the bursting to Update, while KillNogi and
 * OnExplore shatter it on the spot. Dead() covers both the marked and the finished state, so one
 * pump dies once.
 */
#include "enemies/Pump.h"

#include <algorithm>
#include <cmath>

#include "app/core/Circle2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr const char* kSpawnPicture = "pump_right_.tga";
constexpr int kSpawnZ = 4;
constexpr int kFirstNumber = 101300001;
constexpr uint32_t kEnemyCategory = 2;
constexpr float kSpawnScale = 0.01f;
constexpr float kGrowRate = 2.0f;
constexpr float kSpeed = 200.0f;
constexpr float kHop = 600.0f;
constexpr float kTurnRate = 3.0f;
constexpr float kWidthRate = 3.0f;
constexpr float kHeightRate = 2.0f;
// A side contact lies within about 26.6 degrees of the horizontal.
constexpr float kSideSlope = 2.0f;
// How near a side of the body a contact lies to be on it.
constexpr float kOnFace = 1.0f;
constexpr float kPi = 3.14159265f;
constexpr float kRestWidth = 0.9f;
constexpr float kStretch = 0.1f;
constexpr float kSquash = 0.2f;
constexpr float kBurstSpeed = 100.0f;
const Vector2 kBurstLift(0.0f, 100.0f);
constexpr int kPiecesZ = 10;
constexpr int kEffectZ = 9;

// Called while the base class is still being built, so it can't rely on any member of the pump.
// Pumps made in play have no record of their own and take the level's entry for the class.
const TiXmlElement* Settings()
{
    Game* game = Game::Instance();
    if (!game)
        AppError("Pump made without a level");
    return game->GetOrrinChildByClassName("Pump");
}

}  // namespace

int Pump::spawned = 0;

Pump::Pump(File& file, const std::string& key, const TiXmlElement* element)
    : BaseFragMovingAI(file, key, element), outline("pump_left_.ai", "pump_left_.tga", 1.0f)
{
    Equip();
}

// The scale climbs from 0.01 to 1 at 2 a second, which takes about 0.495 seconds. A pump from a
// level record keeps the default of 1 and starts at full size.
Pump::Pump(const Vector2& position, float direction)
    : BaseFragMovingAI(kSpawnPicture, position, kSpawnZ, Settings()), outline("pump_left_.ai", "pump_left_.tga", 1.0f),
      dir(direction), spawnScale(kSpawnScale)
{
    Equip();
    SetObjNum(kFirstNumber + spawned++);
    if (Game* game = Game::Instance())
        ++game->enemies_total;
}

void Pump::Equip()
{
    leftAni.Load("pump_left.anm");
    rightAni.Load("pump_right.anm");
    turnAni.Load("pump_turn.anm");
    // The body already has its contact callback: the base's rule came first.
    collisionEvent.Add(delegates.NewDelegate(this, &Pump::OnCollision));
    // Pumps bump into one another.
    Properties().exclusion &= ~kEnemyCategory;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Pump::OnExplore));
}

void Pump::OnCollision(PhysicsObject*, const Vector2& point)
{
    // The direction from the centre decides the side. (0.9, 0.44) is a right contact since 0.9
    // exceeds 0.88, and (0.6, -0.8) is ground. (0.8, -0.6) is neither, unless the point lies on
    // the flat side itself.
    const Vector2 u = (point - BoxCentre()).Normalized();
    const Box2 body = GetAABB();
    // A wall meets the body's flat side at that side's two ends, which lie
    // too steeply from the centre to read as a side (the lower one reads as
    // ground, and the pump climbs the wall): a point on the side itself is
    // a side contact.
    const bool onSide = point.y > body.min.y + kOnFace && point.y < body.max.y - kOnFace;
    if (u.x > kSideSlope * std::fabs(u.y) || (onSide && point.x >= body.max.x - kOnFace))
        rightContact = true;
    else if (u.x < -kSideSlope * std::fabs(u.y) || (onSide && point.x <= body.min.x + kOnFace))
        leftContact = true;
    else if (u.y < -std::fabs(u.x))
        groundContact = true;
}

void Pump::Update()
{
    // Comes before the check for being seen, so a marked pump bursts even out of view.
    if (bursting) {
        Burst();
        return;
    }
    // Growth also goes on before the pump is first seen; movement does not.
    spawnScale = std::min(spawnScale + kGrowRate * FrameDeltaTime(), 1.0f);
    if (!seen)
        return;
    // A waiting pump hops on the spot.
    SetVelocityH(tag.find("[Wait]") != std::string::npos ? 0.0f : dir * kSpeed);
    // A turn needs a contact on the side the pump is heading for and no turn still running. Since
    // this sets the timer to 1, the next test can't turn it straight back when both sides are
    // touched in one update. The comparisons need dir to be exactly -1 or 1.
    if (leftContact && dir == -1.0f && turnTimer == 0.0f) {
        dir = 1.0f;
        turnTimer = 1.0f;
    }
    if (rightContact && dir == 1.0f && turnTimer == 0.0f) {
        dir = -1.0f;
        turnTimer = 1.0f;
    }
    if (groundContact) {
        SetVelocityV(kHop);
        widthTimer = heightTimer = 1.0f;
    }
    const float dt = FrameDeltaTime();
    // From 1, the turn and the width settle in a third of a second and the height in half a
    // second.
    CountDown(turnTimer, kTurnRate * dt);
    CountDown(widthTimer, kWidthRate * dt);
    CountDown(heightTimer, kHeightRate * dt);
    // Cleared only here, so contacts met while the pump is unseen wait for its first seen update.
    leftContact = rightContact = groundContact = false;
}

void Pump::Shatter(const Vector2& centre, float speed)
{
    // The outline must be moved to the body before it breaks, as the pieces start from where it
    // lies.
    const Vector2 at = BoxCentre();
    outline.MoveRotate(at, 0.0f);
    outline.Explore(centre, speed, kBurstLift, 2.0f, 3.0f, 3.0f, true, kPiecesZ, false, false, 0);
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("pump_part.psx", "pump_particle.tga", at, kEffectZ, 0.0f);
}

void Pump::Burst()
{
    alive = false;
    Shatter(BoxCentre(), kBurstSpeed);
    PlaySound("PumpDead", BoxCentre());
}

void Pump::Kill(const Vector2&)
{
    if (Dead())
        return;
    bursting = true;
    // Until the burst, the marked body is set to exclude every category. The kill is counted now,
    // not in Burst.
    SetExclusion(kAllBits);
    CountKill();
}

void Pump::Attack(const Vector2& point)
{
    // Kill has this check too, but without it here a second stomp would still be reported and show
    // its effect.
    if (Dead())
        return;
    Kill(point);
    ReportJump(BoxCentre());
    Hero::ParticleEffectJump(point);
}

void Pump::KillMass(const Vector2& point, const Vector2&)
{
    if (Dead())
        return;
    Kill(point);
    ReportStone(BoxCentre());
}

void Pump::KillNogi(const Vector2&)
{
    if (Dead())
        return;
    alive = false;
    Shatter(BoxCentre(), kBurstSpeed);
    PlaySound("PumpDead", BoxCentre());
    SetExclusion(kAllBits);
    ReportNogi(BoxCentre());
    CountKill();
}

void Pump::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (Dead() || !Circle2(centre, radius).TestIntersection(GetAABB()))
        return;
    alive = false;
    // The blast's radius doubles as the speed of the pieces: a radius of 250 throws them at 250
    // from the blast's centre.
    Shatter(centre, radius);
    ReportExplore(BoxCentre());
}

void Pump::Draw()
{
    // The sine is zero at both ends of a timer, so the picture leaves and regains its rest shape
    // without a jump. Halfway through, at 0.5, the width is 1.0 instead of 0.9 and the height 0.8
    // instead of 1.0.
    const float sx = spawnScale * (kRestWidth + kStretch * std::sin(kPi * widthTimer));
    const float sy = spawnScale * (1.0f - kSquash * std::sin(kPi * heightTimer));
    AnimatedSprite* shown = dir == 1.0f ? &rightAni : &leftAni;
    if (turnTimer != 0.0f) {
        // A turn to the right plays the turn pictures forward, to the left backward.
        const float f = dir == 1.0f ? 1.0f - turnTimer : turnTimer;
        turnAni.SetCurFrame(static_cast<int>(f * (static_cast<float>(turnAni.frames.size()) - 1.0f)));
        shown = &turnAni;
    }
    shown->DrawCRS(BoxCentre(), sx, sy, 0.0f, colour[0], colour[1], colour[2], colour[3]);
}

void Pump::OnPakoNonDownCD(const Vector2& point)
{
    if (Hero* hero = Hero::Instance())
        hero->Attack(point);
}
