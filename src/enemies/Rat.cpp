/*
 * Adds a pounce and its own deaths to the worm. OnCollision refreshes short-lived counters that
 * tell MayPounce whether the rat has lately touched ground, and settles whether a touch by the
 * hero is a stomp or an attack. Update tries the pounce first, then handles the dead and pouncing
 * states itself and hands the others to Worm::Update. A stomp, a crushing blow and water all lead
 * to kDead, differing in the timer, the throw and the reports.
 */
#include "enemies/Rat.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "physics/flatland/Object.h"
#include "world/ComboManager.h"
#include "world/Game.h"

namespace {

constexpr float kRadius = 16.0f;
constexpr float kRunSpeed = 200.0f;
constexpr float kJumpSpeed = 1500.0f;
// The hero must be closer than this in front, more aside than above or below.
constexpr float kPounceReach = 200.0f;
constexpr float kPounceAcross = 400.0f;
constexpr float kPounceUp = 550.0f;
// The pounce lifts the back of the rat less than its front.
constexpr float kPounceBackLift = 0.7f;
constexpr float kPounceFrontLift = 0.3f;
constexpr float kPounceRaise = 2.0f;
constexpr float kDeadRate = 0.2f;
constexpr int kGroundUpdates = 3;
constexpr int kTouchUpdates = 10;
constexpr float kHeroLift = 4.0f;
constexpr float kStompJump = 400.0f;
constexpr int kStompedZ = 11;
constexpr int kCrushedZ = 12;
constexpr int kDrownedZ = 11;
constexpr float kLongDeath = 10.0f;
constexpr float kCrushThrow = 300.0f;
constexpr float kSinkSpeed = 100.0f;
// The death animation plays in the first tenth of the dead time.
constexpr float kDeathPlay = 10.0f;

// Gives -1, 0 or 1; the 0 for a hero exactly level with the centre matches neither facing in
// MayPounce.
float Sign(float v)
{
    return static_cast<float>((v > 0.0f) - (v < 0.0f));
}

uint32_t CategoryOf(PhysicsObject* body)
{
    // A missing body or object gives category 0, which fails every mask test in OnCollision.
    const Flatland::Object* object = body ? body->GetObject() : nullptr;
    return object ? object->properties.category : 0;
}

void PlayAt(const std::string& id, const Vector2& at)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(id, at, 1.0f);
}

}  // namespace

Rat::Rat(File& file, const std::string& key, const TiXmlElement* element) : Worm(file, key, element, kRadius, false)
{
    moveAnim.Load("rat_run.anm");
    turnAnim.Load("rat_turn.anm");
    deathAnim.Load("rat_death.anm");
    outlineOffset = 0.0f;
    speed = kRunSpeed;
    TakeContacts(this, &Rat::OnCollision);
    turnTimer = 0.0f;
    groundCounter = 0;
    if (Game* game = Game::Instance())
        game->post_load.Add(delegates.NewDelegate(this, &Rat::OnPostLoadLevel));
}

void Rat::OnPostLoadLevel()
{
    Worm::OnPostLoadLevel();
    TakeContacts(this, &Rat::OnCollision);
}

void Rat::Jump()
{
    const float n = static_cast<float>(body->circles.size());
    // The speed rises along the chain, so it swings up about its first circle: with five circles
    // they get 0, 300, 600, 900 and 1200. The full 1500 is never reached.
    for (size_t i = 0; i < body->circles.size(); ++i)
        body->circles[i]->SetVelocityV(static_cast<float>(i) * kJumpSpeed / n);
}

void Rat::OnCollision(PhysicsObject* other, PhysicsObject*, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    // Update takes one off after its pounce check, so the rat counts as grounded for three seen
    // updates after its last touch of the ground. This bridges brief gaps between contacts.
    if (category & 1)
        groundCounter = kGroundUpdates;
    Hero* hero = other && other->GetObjId() == 1 ? dynamic_cast<Hero*>(other) : nullptr;
    // Once the state is kDead, contacts from the chain's other circles fall through here, so one
    // stomp is scored once and a dead rat doesn't hurt.
    if (hero && (state == kCrawl || state == kRighting || state == kPouncing)) {
        if (hero->TestDownIntersection(point)) {
            PlayAt("RatDead", point);
            state = kDead;
            stateTimer = 1.0f;
            if (ComboManager* combos = ComboManager::Instance())
                combos->OnJumpOnBot(Centre());
            hero->MoveOffset(Vector2(0.0f, kHeroLift));
            hero->SetJump(kStompJump, false, false);
            DropThrough();
            z_level = kStompedZ;
            PopUp();
            CountKill();
            Hero::ParticleEffectJump(point);
        } else {
            hero->Attack(point);
        }
    }
    if (category & kTouchMask)
        touchCounter = kTouchUpdates;
}

bool Rat::MayPounce(float side) const
{
    const Hero* hero = Hero::Instance();
    if (!hero)
        return false;
    const Vector2 d = hero->GetPos() - Centre();
    // A hero at (150, 100) from the rat's centre is in reach; one at (150, 160) is not, being more
    // above than aside. The rat must also be upright, facing the hero, not in a turn and not
    // already in a leap.
    return std::fabs(d.x) < kPounceReach && std::fabs(d.x) > std::fabs(d.y) && state == kCrawl && drawn &&
           direction == side && groundCounter != 0 && touchCounter != 0 && turnTimer == 0.0f && !TurnedOver();
}

// Each member leaps toward the hero, the front higher than the back; the
// chain's own spin is stopped.
void Rat::Pounce(float side)
{
    const auto leap = [&](PhysicsObject* member, size_t i, size_t n) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        // The front of the chain is the high index when facing right and the low one when facing
        // left. With five circles, facing right, the lift goes from 385 at the back (0.7 of 550)
        // to 517 at the front (0.94).
        if (direction < 0.0f)
            t = 1.0f - t;
        const float k = kPounceBackLift + kPounceFrontLift * t;
        member->SetVelocityAng(0.0f);
        member->SetVelocityH(kPounceAcross * side);
        member->SetVelocityV(kPounceUp * k);
        member->MoveOffset(Vector2(0.0f, kPounceRaise));
    };
    for (size_t i = 0; i < body->circles.size(); ++i)
        leap(body->circles[i], i, body->circles.size());
    // The segments are hinged to the circles, so they get the same launch; left at their old speed
    // they would drag on the leap.
    for (size_t j = 0; j < body->segments.size(); ++j)
        leap(body->segments[j], j, body->segments.size());
    state = kPouncing;
    stateTimer = 1.0f;
}

void Rat::Update()
{
    if (!seen)
        return;
    const Hero* hero = Hero::Instance();
    const float side = hero ? Sign(hero->GetPos().x - Centre().x) : 0.0f;
    // Tested before the switch, so a new pounce is already handled as kPouncing in this same
    // update.
    if (MayPounce(side))
        Pounce(side);
    const float dt = Dt();
    switch (state) {
    case kDead:
        if (!drawn) {
            stateTimer = 0.0f;
            alive = false;
            break;
        }
        // At 0.2 a second a stomped rat, with a timer of 1, lasts five seconds, and a crushed or
        // drowned one, with 10, fifty. Leaving the view ends either at once.
        CountDown(stateTimer, kDeadRate * dt);
        if (stateTimer == 0.0f)
            alive = false;
        break;
    case kPouncing:
        // For this one second Worm::Update is not called, so the worm's own movement doesn't
        // interfere with the leap. The return to kCrawl is also what allows the next pounce.
        CountDown(stateTimer, dt);
        if (stateTimer == 0.0f) {
            state = kCrawl;
            stateTimer = 1.0f;
        }
        break;
    default:
        Worm::Update();
        break;
    }
    if (groundCounter > 0)
        --groundCounter;
}

void Rat::KillMass(const Vector2& point, const Vector2&)
{
    if (Dead())
        return;
    state = kDead;
    stateTimer = kLongDeath;
    DropThrough();
    z_level = kCrushedZ;
    ThrowFrom(point, kCrushThrow);
    PlayAt("RatDead", point);
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnStoneKillBot(Centre());
    CountKill();
}

void Rat::OnWater(const Vector2&, int)
{
    // Water can be reported again while the body sinks; only the first report kills and counts.
    if (Dead())
        return;
    state = kDead;
    stateTimer = kLongDeath;
    DropThrough();
    for (auto* circle : body->circles)
        circle->SetVelocity(Vector2(0.0f, -kSinkSpeed));
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnExploreKillBot(Centre());
    z_level = kDrownedZ;
    PlayAt("KillNogi1", Centre());
    CountKill();
}

void Rat::Draw()
{
    if (state != kDead) {
        Worm::Draw();
        return;
    }
    // A stomped rat plays its death in the first half second and holds the
    // last picture; a crushed or drowned one shows the first.
    const int last = static_cast<int>(deathAnim.frames.size()) - 1;
    // For a stomped rat with nine pictures, a timer of 0.95 gives half of the way, picture 4; from
    // 0.9 down the minimum holds it at picture 8.
    deathAnim.SetCurFrame(
        static_cast<int>(std::min((1.0f - stateTimer) * kDeathPlay, 1.0f) * static_cast<float>(last)));
    deathAnim.DrawPathed(Outline(), 1.0f, 1, 1.0f, 1.0f, colour[3], 1.0f);
}
