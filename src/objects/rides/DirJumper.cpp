/*
 * Samples two arcs hanging below the object's box, registers their segments as static collision
 * lines and turns contact with the outer one into a bounce. The constructor registers the
 * segments; OnLoadLevel, called through the game's level_loaded event, finds each outer line again
 * by its end points and subscribes OnCollision to it. The points in outer_arc must therefore stay
 * unchanged between the two steps. OnCollision reads the speed through GetBounceSpeed at each
 * contact.
 */
#include "objects/rides/DirJumper.h"

#include <cmath>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/Game.h"

namespace {

// Bounce speeds, in units a second.
constexpr FloatRange kSpeeds{0.0f, 20000.0f};

constexpr float kPi = 3.14159265f;
constexpr float kOuterDepth = 75.0f;
constexpr float kInnerDepth = 40.0f;
// Slightly below pi, so the arc is a little uneven.
constexpr float kArcSpan = 0.99f;
constexpr float kFriction = 10000.0f;
constexpr unsigned kOuterCategory = 9;
// Every category but the pick-ups'.
constexpr unsigned kInnerExclusion = 0xffffffef;
constexpr int kOuterKey = -243;
constexpr int kInnerKey = -244;
constexpr float kDefaultBounce = 1000.0f;
constexpr float kBounceFactor = 1.1f;
constexpr float kLift = 2.0f;
constexpr int kZLevel = 8;
constexpr uint32_t kTriggers = 0x38e;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kSpringFlag = 1;

}  // namespace

DirJumper::DirJumper(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    top.Load("dir_jumper_up.tga");
    const Box2 box = GetSpriteBox();
    const Vector2 left = box.GetPoint(3);
    const Vector2 right = box.GetPoint(0);
    for (int i = 0; i < kArcPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kArcPoints - 1);
        const Vector2 q = left + (right - left) * t;
        // h is 0.1 at the left end, about 1 in the middle and about 0.2 at the right end, so the
        // outer arc starts 7.5 units below the line between the corners, sags to about 75 and ends
        // about 15 below it.
        const float h = std::sqrt(std::fabs(std::sin(t * kArcSpan * kPi)) + 0.01f);
        outer_arc.push_back(q - Vector2(0.0f, kOuterDepth * h));
        inner_arc.push_back(q - Vector2(0.0f, kInnerDepth * h));
    }
    if (ColliderSystem* colliders = ColliderSystem::Instance()) {
        for (int i = 0; i + 1 < kArcPoints; ++i) {
            colliders->addLineStatic(Line2(outer_arc[i], outer_arc[i + 1]), kFriction, 0.0f, 0.0f, 1, 0,
                                     kOuterCategory, kOuterKey, true);
            colliders->addLineStatic(Line2(inner_arc[i], inner_arc[i + 1]), kFriction, 0.0f, 0.0f, 1,
                                     kInnerExclusion, 1, kInnerKey, true);
        }
    }
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegate_provider.NewDelegate(this, &DirJumper::OnLoadLevel));
    RecordFloatOr(*this, 0, kDefaultBounce, kSpeeds);
    z_level = kZLevel;
    portal = true;
}

float DirJumper::GetBounceSpeed() const
{
    return RecordFloat(*this, 0, kSpeeds);
}

void DirJumper::OnLoadLevel()
{
    const ColliderSystem* colliders = ColliderSystem::Instance();
    if (!colliders)
        return;
    for (int i = 0; i + 1 < kArcPoints; ++i) {
        // The end points used in the constructor serve as the lookup key; a segment with no match
        // is skipped and reports no contacts here.
        PhysicsLineObjectStatic* line = colliders->CirculitUpLine(Line2(outer_arc[i], outer_arc[i + 1]));
        if (!line)
            continue;
        line->userFlags |= kSpringFlag;
        line->collisionEvent.Add(delegate_provider.NewDelegate(this, &DirJumper::OnCollision));
        // The line was registered before it had this subscriber.
        line->object.properties.callback = &PhysicsObject::callBack;
    }
}

void DirJumper::OnCollision(PhysicsObject* other, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    if (other->frozen || other->GetVelocity().y >= 0.0f || !(category & kTriggers))
        return;
    const float bounce = GetBounceSpeed();
    // A bounce of 1000 sends the body up at 1100 units a second. As its speed is then no longer
    // negative, the test above turns away a further contact, with a neighbouring segment for
    // instance, until it falls again.
    other->SetVelocityV(kBounceFactor * bounce);
    other->MoveOffset(Vector2(0.0f, kLift));
    if (Hero* hero = HeroOf(other)) {
        // The hero is also given the plain speed, without the factor of 1.1.
        hero->SetJump(bounce, false, false);
        if (Camera* camera = Camera::Instance())
            camera->SetDownCDPos(hero->GetAABB().min);
    }
    PlayAt("Batut", point, 1.0f);
    if (other->GetVelocity().y < 0.0f && (category & kHeroCategory)) {
        if (ComboManager* combos = ComboManager::Instance())
            combos->ClearJumpProghres();
    }
}

void DirJumper::Draw()
{
    LoadedGameObject::Draw();
    const Box2 box = GetSpriteBox();
    top.DrawCR(Vector2(box.GetCentre().x, box.max.y), 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
