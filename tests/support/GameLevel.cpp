/*
 * Builds a level around a physics scene and steps it frame by frame, so that the bodies' motion
 * can be reduced to one number. The physics and collider systems join the game before the
 * level-loaded event is raised, and the bodies come last. A frame steps the physics before the
 * colliders, and the digest reads the state that this leaves.
 */
#include "support/GameLevel.h"

#include <algorithm>
#include <cstring>

#include "app/engine/GameEngine.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsSystem.h"
#include "platform/QuietOutput.h"
#include "world/Game.h"

namespace {

// Circles leave the camera box to their owner.
class Stone : public PhysicsCircleObject {
public:
    using PhysicsCircleObject::PhysicsCircleObject;
    Box2 GetCameraBox() const override { return GetAABB(); }
};

// FNV-1a over the value's bits.
void Mix(uint64_t& hash, float value)
{
    // The bits are hashed, not the number, so 0.0f and -0.0f count as different values.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFFu;
        hash *= 0x100000001B3ull;
    }
}

} // namespace

GameLevel::GameLevel(const PhysicsScene& scene, float frameTime, unsigned threads) : frameTime(frameTime)
{
    // The remainder is static: one left by an earlier level would carry over into this one and
    // could change its digest.
    PhysicsSystem::stepRemainder = 0.0f;
    game = std::make_unique<Game>();
    physics = new PhysicsSystem(Box2(Vector2(scene.width, scene.height), Vector2(0.0f, 0.0f)));
    colliders = new ColliderSystem();
    colliders->ListenToLevelLoaded(game->level_loaded);
    game->managers.addManager(physics);
    game->managers.addManager(colliders);
    physics->world.SetStepThreads(threads);
    for (const Line2& line : scene.terrain)
        colliders->addLineStatic(line, 10000.0f, 0.0f, 0.0f, 1, 0, 1, 1, false);
    {
        const QuietOutput quiet;
        game->level_loaded.Raise();
    }
    for (const PhysicsScene::Body& body : scene.bodies)
        Add(body);
}

GameLevel::~GameLevel()
{
    // Level objects go before the level's managers.
    bodies.clear();
    colliders->Clear();
}

void GameLevel::Frame()
{
    GameEngine::SetDeltaTime(frameTime);
    physics->Update();
    mostThreads = std::max(mostThreads, physics->world.GetLastStepThreads());
    colliders->Update();
}

uint64_t GameLevel::Digest()
{
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const auto& body : bodies) {
        const Vector2 position = body->GetPos();
        const Vector2 velocity = body->GetVelocity();
        for (float value : {position.x, position.y, body->GetAxisAngle(), velocity.x, velocity.y,
                            body->GetVelocityAng()})
            Mix(hash, value);
    }
    return hash;
}

void GameLevel::Add(const PhysicsScene::Body& body)
{
    PhysicsObject* p = nullptr;
    // A box at (100, 200) with half sides (32, 32) gets the corners (68, 168) and (132, 232), the
    // lower one first.
    if (body.circle)
        p = new Stone(body.centre, body.half.x);
    else
        p = new PhysicsBoxObject(body.centre - body.half, body.centre + body.half);
    p->SetMass(500.0f);
    p->SetFriction(1000.0f);
    p->GetObject()->properties.category = 1;
    physics->Add(p);
    // The list owns the body and destroys it; the physics system is handed the plain pointer.
    bodies.emplace_back(p);
}
