/*
 * Adds a charge, a daze and a recovery to the worm's movement. Update picks the speed from the
 * state before handing over to Worm::Update, then runs the timers of the daze and the recovery,
 * while contacts, water and heavy objects change the state from outside. The body is a set of
 * circles, and bounces and water flags are applied circle by circle. Draw follows the state and
 * keeps the crawl and attack animations on the same picture.
 */
#include "enemies/Crocodile.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "hero/Hero.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/Game.h"

namespace {

constexpr float kRadius = 18.0f;
constexpr float kCrawlSpeed = 120.0f;
constexpr float kChargeSpeed = 300.0f;
// The hero must stand in front, within this height of the middle circle.
constexpr float kSightHeight = 160.0f;
constexpr float kAttackRate = 2.0f;
constexpr float kTurnRate = 2.0f;
constexpr float kDazedRate = 0.5f;
constexpr float kRecoveringRate = 5.0f;
// The daze animation closes in the first fifth of the daze.
constexpr float kDazeClose = 5.0f;
// A hero rising this fast does not stomp.
constexpr float kStompRise = 200.0f;
constexpr float kBounce = 200.0f;
constexpr float kDeathBounce = 300.0f;
constexpr float kTouchedDown = -100.0f;
constexpr float kHeroLift = 4.0f;
constexpr float kDeathHeroLift = 2.0f;
constexpr float kStompJump = 400.0f;
constexpr float kDeadTime = 10.0f;
constexpr int kDeadZ = 12;
constexpr float kCrushThrow = 300.0f;
// In water: circles above the middle pushed right, below pushed left, at
// most this fast; the rise held to a crawl.
constexpr float kLevelling = 2.0f;
constexpr float kLevellingLimit = 250.0f;
constexpr float kFloatRise = 10.0f;
constexpr float kWaterDaze = 0.5f;
// Outline offsets: dazed or recovering, charging, otherwise.
constexpr float kDazedOffset = -5.0f;
constexpr float kChargeOffset = -3.0f;
constexpr float kCrawlOffset = -1.0f;

// Gives -1, 0 or 1. A hero exactly above or below the middle gives 0, which matches neither
// direction of travel.
float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

void PlayAt(const std::string& id, const Vector2& at)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(id, at, 1.0f);
}

}  // namespace

Crocodile::Crocodile(File& file, const std::string& key, const TiXmlElement* element)
    : Worm(file, key, element, kRadius, false)
{
    moveAnim.Load("crocodile_go.anm");
    turnAnim.Load("crocodile_turn.anm");
    deathAnim.Load("crocodile_dead.anm");
    attackAnim.Load("crocodile_attack.anm");
    stunAnim.Load("crocodile_acontusion.anm");
    outlineOffset = 0.0f;
    speed = kCrawlSpeed;
    attackCountdown = 1.0f;
    TakeContacts(this, &Crocodile::OnCollision);
    turnTimer = 0.0f;
    if (Game* game = Game::Instance())
        game->post_load.Add(delegates.NewDelegate(this, &Crocodile::OnPostLoadLevel));
}

void Crocodile::OnPostLoadLevel()
{
    Worm::OnPostLoadLevel();
    TakeContacts(this, &Crocodile::OnCollision);
}

// The front circle speaks for the whole body, because OnWater sets the flag on every circle.
bool Crocodile::InWater() const
{
    return (body->circles.front()->userFlags & SplineWater::kFloats) != 0;
}

void Crocodile::WatchForHero()
{
    const Hero* hero = Hero::Instance();
    if (!hero)
        return;
    const Vector2 d = hero->GetPos() - Centre();
    // Facing right, a hero 100 ahead and 50 up is in sight; one 160 up is not. Any break in sight,
    // or a turn, refills the countdown, so the hero must stay in view without a gap for the half
    // second it lasts.
    if (Sign(d.x) != Sign(direction) || std::fabs(d.y) >= kSightHeight || turnTimer != 0.0f) {
        attackCountdown = 1.0f;
        return;
    }
    if (attackCountdown > 1e-6f) {
        attackCountdown -= kAttackRate * Dt();
        // The tiny value left here is under the 1e-6 limit of the next test, so the charge starts
        // in the same frame in which the countdown runs out.
        if (attackCountdown <= 0.0f)
            attackCountdown = 1e-8f;
    }
    if (attackCountdown <= 1e-6f) {
        attackCountdown = 1.0f;
        state = kCharging;
        // The charge takes over at the crawl's current picture, and Draw hands the picture back
        // the same way.
        attackAnim.SetCurFrame(moveAnim.GetCurFrameNum());
    }
}

void Crocodile::Update()
{
    if (!seen)
        return;
    const float dt = Dt();
    if (state == kCrawl)
        WatchForHero();
    // The speed is set anew each frame before the worm moves, so leaving the charge needs no
    // clean-up. A turn ends the charge, and the hero has to be sighted again.
    speed = kCrawlSpeed;
    if (state == kCharging) {
        speed = kChargeSpeed;
        if (turnTimer != 0.0f)
            state = kCrawl;
    }
    Worm::Update();
    // It turns twice as fast as the worm.
    if (moveAnim.cycle)
        CountDown(turnTimer, kTurnRate * dt);
    // Recovery is handled before the daze, so a daze that ends in this frame starts its recovery
    // timer in the next. The daze lasts two seconds from a full timer, the recovery a fifth of a
    // second.
    if (state == kRecovering) {
        CountDown(stateTimer, kRecoveringRate * dt);
        if (stateTimer == 0.0f)
            state = kCrawl;
    }
    if (state == kDazed) {
        CountDown(stateTimer, kDazedRate * dt);
        // Skipped in water, where the velocities that OnWater gives the circles have to stand.
        if (!InWater())
            body->SetVelocity(0.0f);
        if (stateTimer == 0.0f) {
            state = kRecovering;
            stateTimer = 1.0f;
        }
    }
}

void Crocodile::OnCollision(PhysicsObject* other, PhysicsObject* own, const Vector2& point)
{
    Hero* hero = other && other->GetObjId() == 1 ? dynamic_cast<Hero*>(other) : nullptr;
    if (!hero)
        return;
    // A hero going up at 200 or more is passing by, not landing, even if the contact is at its
    // feet. Such a touch hurts it while the crocodile crawls or charges and does nothing in the
    // other states.
    const bool stomp = hero->TestDownIntersection(point) && hero->GetVelocity().y < kStompRise;
    const bool active = state == kCrawl || state == kCharging;
    if (!stomp) {
        if (active)
            hero->Attack(point);
        return;
    }
    if (active) {
        state = kDazed;
        stateTimer = 1.0f;
        if (ComboManager* combos = ComboManager::Instance())
            combos->OnJumpOnBot(Centre());
        hero->MoveOffset(Vector2(0.0f, kHeroLift));
        // The hero leaves at 400, above kStompRise, so contacts that follow at once are not taken
        // for the second, killing stomp.
        hero->SetJump(kStompJump, false, false);
        PlayAt("CrocodileDead1", Centre());
        for (auto* circle : body->circles)
            circle->SetVelocity(Vector2(0.0f, kBounce));
        // Must follow the loop, which would overwrite the downward push on the touched circle.
        own->SetVelocityV(kTouchedDown);
    } else if (state == kDazed || state == kRecovering) {
        state = kThrown;
        stateTimer = kDeadTime;
        DropThrough();
        z_level = kDeadZ;
        for (auto* circle : body->circles)
            circle->SetVelocity(Vector2(0.0f, kDeathBounce));
        own->SetVelocityV(kTouchedDown);
        PlayAt("CrocodileDead2", Centre());
        if (ComboManager* combos = ComboManager::Instance())
            combos->OnJumpOnBot(Centre());
        hero->MoveOffset(Vector2(0.0f, kDeathHeroLift));
        hero->SetJump(kStompJump, false, false);
        for (auto* circle : body->circles)
            circle->userFlags = 0;
    } else {
        return;
    }
    Hero::ParticleEffectJump(point);
    if (Camera* camera = Camera::Instance())
        camera->SetDownCDPos(hero->GetAABB().min);
}

void Crocodile::KillMass(const Vector2& point, const Vector2&)
{
    // The test comes before the count, so a heavy object that keeps touching a dead crocodile adds
    // no further kills.
    if (Dead())
        return;
    CountKill();
    state = kDying;
    stateTimer = kDeadTime;
    DropThrough();
    z_level = kDeadZ;
    ThrowFrom(point, kCrushThrow);
    for (auto* circle : body->circles)
        circle->userFlags &= ~SplineWater::kFloats;
    PlayAt("CrocodileDead2", Centre());
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnStoneKillBot(Centre());
}

// The water calls every frame while the crocodile's middle is in it.
void Crocodile::OnWater(const Vector2&, int)
{
    if (Dead())
        return;
    const float middle = Centre().y;
    for (auto* circle : body->circles) {
        circle->userFlags = SplineWater::kFloats;
        // A circle 20 above the middle goes right at 40; one 130 above would get 260 and is cut to
        // 250. Dividing by the size keeps the sign, so circles below the middle are limited in the
        // same way to the left.
        float vx = kLevelling * (circle->GetPos().y - middle);
        if (std::fabs(vx) > kLevellingLimit)
            vx = vx / (std::fabs(vx) + 1e-7f) * kLevellingLimit;
        circle->SetVelocityH(vx);
        if (circle->GetVelocity().y > 0.0f)
            circle->SetVelocityV(kFloatRise);
    }
    // Each call renews the half-full timer, so the daze lasts one more second after the last call.
    // At 0.5 Draw already shows the last daze picture, without the closing movement.
    state = kDazed;
    stateTimer = kWaterDaze;
}

void Crocodile::DrawStun(const std::vector<Vector2>& outline, float progress)
{
    stunAnim.SetFlip(direction > 0.0f, false);
    const int last = static_cast<int>(stunAnim.frames.size()) - 1;
    // A thrown crocodile passes in a timer that starts at 10, and the clamp holds that at the last
    // picture. With no pictures last is -1, and the max keeps the upper bound from falling below
    // the lower one.
    stunAnim.SetCurFrame(std::clamp(static_cast<int>(progress * static_cast<float>(last)), 0, std::max(last, 0)));
    stunAnim.DrawPathed(outline, 1.0f, 1, colour[0], colour[1], colour[2], colour[3]);
}

void Crocodile::Draw()
{
    // The side is left alone during a turn, so the attack pictures do not flip halfway through it.
    if (turnTimer == 0.0f)
        attackAnim.SetFlip(direction > 0.0f, false);
    if (state == kDazed || state == kRecovering)
        outlineOffset = kDazedOffset;
    else if (state == kCharging)
        outlineOffset = kChargeOffset;
    else
        outlineOffset = kCrawlOffset;
    const std::vector<Vector2> outline = Outline();
    switch (state) {
    case kCharging:
        attackAnim.DrawPathed(outline, 1.0f, 1, colour[0], colour[1], colour[2], colour[3]);
        // The crawl goes on in step after the charge.
        moveAnim.SetCurFrame(attackAnim.GetCurFrameNum());
        break;
    case kDazed:
        DrawStun(outline, std::min((1.0f - stateTimer) * kDazeClose, 1.0f));
        break;
    case kRecovering:
    case kThrown:
        // Played backwards while recovering; a dead one holds the last picture.
        DrawStun(outline, stateTimer);
        break;
    default:
        Worm::Draw();
        break;
    }
}
