/*
 * Runs a vertical door in one of two modes, chosen by a mark in its name: one obeys a countdown
 * that button clicks refill, the other waits raised and drops on a timer once the hero is past.
 * The constructor joins the physics world and subscribes to the level-loaded event, whose handler
 * links the door to a button. Update then steers the body by speed in button mode and by direct
 * placement in closing mode, while the contact handler backs the door off or blasts an enemy
 * beneath it.
 */
#include "objects/crushers/Door.h"

#include <cmath>

#include <ode/ode.h>

#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "objects/crushers/ButtonObject.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kMass = 20000.0f;
constexpr float kFriction = 50000.0f;
constexpr uint32_t kGroup = 31;
constexpr uint32_t kFrictionMask = 31;
constexpr uint32_t kCategory = 0x1;
constexpr uint32_t kExclusion = 0x21;
// Each click keeps a button door open this many frames more.
constexpr int kSignalFrames = 10;
constexpr float kOpenHeight = 150.0f;
constexpr float kRiseSpeed = 100.0f;
constexpr float kSlamSpeed = 800.0f;
// A closing door drops once the hero's centre is this far past its right edge.
constexpr float kPassedBy = 40.0f;
constexpr float kDropRate = 2.0f;
const Vector2 kCameraMargin(32.0f, 256.0f);
constexpr uint32_t kHeroAndHeavy = 0x4 | 0x8;
constexpr uint32_t kEnemies = 0x2;
// Contacts this close to the door's bottom are under it.
constexpr float kUnder = 10.0f;
const Vector2 kBackOff(0.0f, 2.0f);
constexpr float kEnemyBlastRadius = 10.0f;
constexpr float kNoButton = 1e9f;

}  // namespace

Door::Door(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(GetSpriteBox().min, GetSpriteBox().max)
{
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kFrictionMask, kCategory, kExclusion);
    // Subscribed before the body joins the world, which then reports its contacts.
    collisionEvent.Add(delegate_provider.NewDelegate(this, &Door::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    physics->world.AnchorAxis(GetObject(), Flatland::vec2(0.0f, 1.0f));
    button_signal = 0;
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegate_provider.NewDelegate(this, &Door::OnLoadLevel));
    closing = ReadClosing();
    progress = -1.0f;
    // Taken before a closing door is raised, so base keeps the shut position; taken afterwards,
    // the door would shut 150 units too high.
    base = restore = GetAABB().GetCentre();
    if (closing)
        MoveTo(base + Vector2(0.0f, kOpenHeight));
    camera_box = GetAABB().GetExtBos(kCameraMargin);
    lift = 0.0f;
}

bool Door::ReadClosing() const
{
    return tag.find("[Close]") != std::string::npos;
}

void Door::OnLoadLevel()
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    ButtonObject* nearest = nullptr;
    float best = kNoButton;
    for (GameObject* object : game->GetAllObjects()) {
        auto* button = dynamic_cast<ButtonObject*>(object);
        if (!button)
            continue;
        const float d = (button->GetAABB().GetCentre() - centre).Length();
        // Strictly less, so of two equally near buttons the first in the list wins. A closing door
        // gets linked as well, but its update ignores the signal.
        if (d < best) {
            best = d;
            nearest = button;
        }
    }
    if (nearest)
        nearest->click.Add(delegate_provider.NewDelegate(this, &Door::OnButtonClick));
}

void Door::OnButtonClick()
{
    button_signal = kSignalFrames;
}

void Door::Update()
{
    if (closing)
        UpdateClode();
    else
        UpdateButton();
}

void Door::UpdateButton()
{
    // Counted before it is tested: the 10 set by a click gives nine updates of opening, and the
    // tenth starts the slam unless a new click has refilled it.
    if (button_signal != 0)
        --button_signal;
    const float y = GetAABB().GetCentre().y;
    if (button_signal != 0) {
        const Vector2 open = GetSpriteBox().GetCentre() + Vector2(0.0f, kOpenHeight);
        if (y < open.y) {
            SetVelocityV(kRiseSpeed);
        } else {
            SetVelocity(Vector2(0.0f, 0.0f));
            MoveTo(open);
        }
        return;
    }
    // The camera box was built around the unraised body of a button door, so its centre doubles as
    // the shut position. Margins that differ from side to side would shift where the door stops.
    const Vector2 shut = camera_box.GetCentre();
    if (y > shut.y) {
        SetVelocityV(-kSlamSpeed);
    } else {
        SetVelocity(Vector2(0.0f, 0.0f));
        MoveTo(shut);
    }
}

void Door::UpdateClode()
{
    const Vector2 up = base + Vector2(0.0f, kOpenHeight);
    if (progress == -1.0f) {
        const Hero* hero = Hero::Instance();
        // With the right edge at x 500, a hero centre at 540 still leaves the door waiting and 541
        // releases it. This update just starts the timer; the door moves from the next one on.
        if (hero && hero->GetAABB().GetCentre().x - kPassedBy > GetAABB().max.x) {
            progress = 1.0f;
            return;
        }
        MoveTo(up);
        return;
    }
    // Progress falls by 2 a second, so the drop lasts half a second; at 0.5 the door hangs 75
    // units above base.
    CountDown(progress, kDropRate * FrameDeltaTime());
    MoveTo(base + (up - base) * progress);
}

bool Door::IsShutting() const
{
    // A door already resting shut counts too, so an enemy touching its underside then is also
    // blasted.
    return closing ? progress != -1.0f : button_signal == 0;
}

void Door::OnCollision(PhysicsObject* other, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    const bool under = std::fabs(point.y - GetAABB().min.y) < kUnder;
    if ((category & kHeroAndHeavy) && under) {
        SetVelocity(Vector2(0.0f, 0.0f));
        MoveOffset(kBackOff);
    }
    if ((category & kEnemies) && IsShutting() && under)
        RaiseBlast(this, point, kEnemyBlastRadius);
}

void Door::Draw()
{
    sprite.DrawC(GetAABB().GetCentre() + GetXOfs() + Vector2(0.0f, lift), colour[0], colour[1], colour[2], colour[3]);
}

void Door::UpdateRestore(float t)
{
    closing = ReadClosing();
    if (closing)
        lift = (1.0f - t) * kOpenHeight;
}

void Door::FinishRestore()
{
    closing = ReadClosing();
    if (!closing)
        return;
    button_signal = 0;
    // Back at -1, the next update places the door at its raised position and watches for the hero
    // again.
    progress = -1.0f;
    base = restore;
    MoveTo(base);
    lift = 0.0f;
}
