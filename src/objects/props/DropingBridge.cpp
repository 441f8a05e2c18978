/*
 * Runs a static span that breaks after a trigger. Three states share break_timer: intact, counting
 * down and broken. OnCollision starts the count and Update runs it down and then calls Shatter,
 * while OnExplore calls Shatter directly. Each trigger first checks that the span is intact, so
 * the first one wins and later ones change nothing.
 */
#include "objects/props/DropingBridge.h"

#include <cmath>

#include "app/core/Circle2.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kGroup = 0x3DF;
// Level structure.
constexpr uint32_t kCategory = 0x1;
constexpr uint32_t kCallbackMask = 0x4;
// Heavy props break it, barrels excepted.
constexpr uint32_t kHeavyProps = 0x8;
constexpr int kBarrelId = 2;
constexpr float kHeroDelay = 1.0f;
constexpr float kPropDelay = 0.1f;
constexpr float kCountRate = 4.0f;
// A blast shatters it when this share of its radius reaches the span.
constexpr float kBlastShare = 0.7f;
constexpr float kBlastSpeed = 30.0f;
constexpr float kBreakSpeed = 20.0f;
constexpr float kLifeMin = 1.0f;
constexpr float kLifeMax = 2.0f;
constexpr float kStartAlpha = 3.0f;
constexpr float kBreakVolume = 0.5f;
constexpr float kQuiver = 3.0f;

}  // namespace

// The static box is built from the sprite box, so LoadedGameObject has to stay the first base: it
// must have read the record by then.
DropingBridge::DropingBridge(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObjectStatic(GetSpriteBox().min, GetSpriteBox().max),
      outline("drop_bridge.ai", "drop_bridge.tga", 1.0f)
{
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kGroup, kCategory, 0);
    GetObject()->properties.callbackMask = kCallbackMask;
    collisionEvent.Add(delegate_provider.NewDelegate(this, &DropingBridge::OnCollision));
    PhysicsSystem::Instance()->Add(this);
    if (Game* game = Game::Instance())
        game->explosion.Add(delegate_provider.NewDelegate(this, &DropingBridge::OnExplore));
}

void DropingBridge::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (hero && break_timer == -1.0f && hero->TestDownIntersection(point))
        break_timer = kHeroDelay;
    // Tested after the hero's case, so a prop cannot shorten a count that is already running.
    if (break_timer == -1.0f && (CategoryOf(other) & kHeavyProps) && other->GetObjId() != kBarrelId)
        break_timer = kPropDelay;
}

void DropingBridge::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    // A blast of radius 100 must touch the span's box within 70 of its centre. A span already
    // counting down ignores it and breaks on its own time.
    if (break_timer != -1.0f || !Circle2(centre, kBlastShare * radius).TestIntersection(GetAABB()))
        return;
    Shatter(kBlastSpeed, GetAABB().GetCentre() - centre);
}

// Broken once: the pieces fly and the world removes the span.
void DropingBridge::Shatter(float speed, const Vector2& extraVelocity)
{
    // Leaving -1 shuts out both triggers, and the cleared alive flag stops Update from breaking
    // the span twice.
    break_timer = 0.0f;
    alive = false;
    outline.MoveRotate(GetPos(), 0.0f);
    outline.Explore(GetPos(), speed, extraVelocity, kLifeMin, kLifeMax, kStartAlpha, true, z_level, true, false, 0);
}

void DropingBridge::Update()
{
    if (break_timer == -1.0f || !alive)
        return;
    if (!IsFinished(break_timer)) {
        CountDown(break_timer, kCountRate * FrameDeltaTime());
        return;
    }
    PlayAt("Most", GetPos(), kBreakVolume);
    Shatter(kBreakSpeed, Vector2(0.0f, 0.0f));
}

void DropingBridge::Draw()
{
    // Going from 1 to 0 the timer makes one full wave: 3 units down at 0.75, 3 up at 0.25. At -1
    // the sine is practically 0, so an intact span rests. Only the picture moves, not the solid
    // box.
    const Vector2 quiver(0.0f, kQuiver * std::sin(2.0f * kPi * break_timer));
    sprite.Draw(position + quiver, colour[0], colour[1], colour[2], colour[3]);
}
