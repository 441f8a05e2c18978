/*
 * Drives a sliding worm through its own small set of states instead of the worm's update. Contacts
 * with the hero arrive in OnCollision, which either hurts the hero or, on a stomp, kills the
 * penguin; KillMass is the other way into the same dead state. Die holds what both deaths share,
 * and the callers add the throw, the sound and the scoring. Update then waits for the body to
 * leave the view before dropping it.
 */
#include "enemies/Penguin.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "hero/Hero.h"
#include "world/ComboManager.h"
#include "world/Game.h"

namespace {

constexpr float kRadius = 12.0f;
constexpr float kSlideSpeed = 400.0f;
constexpr float kOutlineOffset = -1.0f;
constexpr float kRightingRate = 1.0f;
constexpr float kThrownRate = 2.0f;
constexpr float kHeroLift = 4.0f;
constexpr float kStompJump = 400.0f;
constexpr int kStompedZ = 11;
constexpr int kCrushedZ = 12;
constexpr float kCrushedTime = 10.0f;
constexpr float kCrushThrow = 300.0f;

void PlayAt(const std::string& id, const Vector2& at)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(id, at, 1.0f);
}

}  // namespace

Penguin::Penguin(File& file, const std::string& key, const TiXmlElement* element)
    : Worm(file, key, element, kRadius, false)
{
    moveAnim.Load("pingwin_slide.anm");
    turnAnim.Load("pingwin_slide.anm");
    deathAnim.Load("pingwin_death.anm");
    speed = flip_x ? kSlideSpeed : -kSlideSpeed;
    TakeContacts(this, &Penguin::OnCollision);
    state = kCrawl;
    stateTimer = 1.0f;
    outlineOffset = kOutlineOffset;
    jumpCountdown = 0.0f;
    if (Game* game = Game::Instance())
        game->post_load.Add(delegates.NewDelegate(this, &Penguin::OnPostLoadLevel));
}

void Penguin::OnPostLoadLevel()
{
    Worm::OnPostLoadLevel();
    // Taken again after the worm's own step, so that the penguin's handler is the one in force
    // whatever that step set up.
    TakeContacts(this, &Penguin::OnCollision);
}

void Penguin::Update()
{
    if (!seen)
        return;
    const float dt = Dt();
    switch (state) {
    case kCrawl:
        // Each upright update puts the countdown back to 1, so turning over starts a full second's
        // wait, and a failed jump starts another. The constructor leaves it at 0, so a penguin
        // already on its back when first seen jumps at once.
        if (TurnedOver()) {
            // Whether or not it touches anything.
            jumpCountdown = std::max(jumpCountdown - kRightingRate * dt, 0.0f);
            if (jumpCountdown == 0.0f) {
                jumpCountdown = 1.0f;
                Jump();
            }
            body->SetVelocity(0.0f);
        } else {
            body->SetVelocity(speed);
            jumpCountdown = 1.0f;
        }
        break;
    case kDead:
        // No timer ends this state: a dead penguin lasts as long as it is drawn.
        if (!drawn)
            alive = false;
        break;
    case kThrown:
        // Thrown by a blast, the slide or water: it ends as a thrown worm.
        if (!drawn)
            stateTimer = 0.0f;
        // At two units a second, a timer of 1 lasts half a second.
        stateTimer = std::max(stateTimer - kThrownRate * dt, 0.0f);
        if (stateTimer == 0.0f)
            alive = false;
        break;
    default:
        break;
    }
}

// A dead penguin shows its death animation once, holding the last picture.
void Penguin::Draw()
{
    if (state != kDead) {
        Worm::Draw();
        return;
    }
    if (turnTimer == 0.0f)
        deathAnim.SetFlip(direction > 0.0f, false);
    deathAnim.DrawPathed(Outline(), 1.2f, 1, colour[0], colour[1], colour[2], colour[3]);
    // Checked after drawing, so the last picture is shown before the pause: with five pictures,
    // index 4 stops it.
    if (deathAnim.GetCurFrameNum() + 1 >= static_cast<int>(deathAnim.frames.size()))
        deathAnim.Pause();
}

void Penguin::Die(int z)
{
    // The state changes first, so Dead() already holds and OnCollision ignores further contacts
    // while the rest is set up.
    state = kDead;
    DropThrough();
    z_level = z;
    deathAnim.SetFirstFrame();
}

void Penguin::OnCollision(PhysicsObject* other, PhysicsObject*, const Vector2& point)
{
    Hero* hero = other && other->GetObjId() == 1 ? dynamic_cast<Hero*>(other) : nullptr;
    // Several circles of the chain can touch the hero at once; after the first stomp the state is
    // no longer kCrawl, so the kill is counted once and the body can't hurt.
    if (!hero || state != kCrawl)
        return;
    if (!hero->TestDownIntersectionFrag(point)) {
        hero->Attack(point);
        return;
    }
    PlayAt("PenguinDead", point);
    stateTimer = 1.0f;
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnJumpOnBot(Centre());
    hero->MoveOffset(Vector2(0.0f, kHeroLift));
    hero->SetJump(kStompJump, false, false);
    Die(kStompedZ);
    PopUp();
    body->SetVelocity(0.0f);
    CountKill();
    Hero::ParticleEffectJump(point);
}

// Not counted in the level's statistics.
void Penguin::KillMass(const Vector2& point, const Vector2&)
{
    if (Dead())
        return;
    stateTimer = kCrushedTime;
    Die(kCrushedZ);
    ThrowFrom(point, kCrushThrow);
    PlayAt("PenguinDead", point);
    if (ComboManager* combos = ComboManager::Instance())
        combos->OnStoneKillBot(Centre());
}
