/*
 * Builds a physics scene from the game's own classes and steps it without the rest of the game.
 * The constructor hands the physics and collider systems to a Game as managers, adds the terrain,
 * raises the level-loaded event and only then adds the bodies. Frame sets the time step and
 * updates physics before colliders.
 */
#include "GameLevel.h"

#include "app/GameEngine.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsSystem.h"
#include "world/Game.h"

namespace {

// Circles leave the camera box to their owner.
class Stone : public PhysicsCircleObject {
public:
    using PhysicsCircleObject::PhysicsCircleObject;
    Box2 GetCameraBox() const override { return GetAABB(); }
};

} // namespace

GameLevel::GameLevel(const PhysicsScene& scene, float frameTime) : frameTime(frameTime)
{
    // The remainder is static and outlives a level; left as it was, time from an earlier one would
    // carry into this run.
    PhysicsSystem::stepRemainder = 0.0f;
    game = std::make_unique<Game>();
    physics = new PhysicsSystem(Box2(Vector2(scene.width, scene.height), Vector2(0.0f, 0.0f)));
    colliders = new ColliderSystem();
    game->managers.addManager(physics);
    game->managers.addManager(colliders);
    for (const Line2& line : scene.terrain)
        colliders->addLineStatic(line, 10000.0f, 0.0f, 0.0f, 1, 0, 1, 1, false);
    game->level_loaded.Raise();
    for (const PhysicsScene::Body& body : scene.bodies)
        Add(body);
}

GameLevel::~GameLevel()
{
    // Level objects go before the level's managers.
    bodies.clear();
    // Still valid here: the member game is destroyed only after this body ends.
    colliders->Clear();
}

void GameLevel::Frame()
{
    GameEngine::SetDeltaTime(frameTime);
    physics->Update();
    colliders->Update();
}

void GameLevel::Add(const PhysicsScene::Body& body)
{
    PhysicsObject* p = nullptr;
    if (body.circle)
        p = new Stone(body.centre, body.half.x);
    else
        p = new PhysicsBoxObject(body.centre - body.half, body.centre + body.half);
    p->SetMass(500.0f);
    p->SetFriction(1000.0f);
    p->GetObject()->properties.category = 1;
    physics->Add(p);
    bodies.emplace_back(p);
}
