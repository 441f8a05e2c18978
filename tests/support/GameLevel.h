#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "support/PhysicsScene.h"

class ColliderSystem;
class Game;
class PhysicsObject;
class PhysicsSystem;

// The scene in our physics layer: a level's world with its physics system,
// its collision lines and its bodies, stepped as a running level is, with
// the solver's islands on the given number of threads.
class GameLevel {
public:
    GameLevel(const PhysicsScene& scene, float frameTime, unsigned threads);
    ~GameLevel();

    void Frame();
    // The threads the solver got (1 where threads cannot start).
    unsigned Threads() const;
    // A hash of every body's position, angle and velocities: two builds that
    // step the scene alike give the same value.
    uint64_t Digest();

private:
    void Add(const PhysicsScene::Body& body);

    float frameTime;
    std::unique_ptr<Game> game;
    PhysicsSystem* physics = nullptr;
    ColliderSystem* colliders = nullptr;
    std::vector<std::unique_ptr<PhysicsObject>> bodies;
};
