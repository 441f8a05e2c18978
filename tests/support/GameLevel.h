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
    // The most threads a step of the frames so far was shared out on: 1
    // when every step went alone (too few active bodies, or threads that
    // cannot start), whatever count the level was given.
    unsigned Threads() const { return mostThreads; }
    // A hash of every body's position, angle and velocities: two builds that
    // step the scene alike give the same value.
    uint64_t Digest();

private:
    void Add(const PhysicsScene::Body& body);

    float frameTime;
    std::unique_ptr<Game> game;
    PhysicsSystem* physics = nullptr;
    ColliderSystem* colliders = nullptr;
    unsigned mostThreads = 1;
    std::vector<std::unique_ptr<PhysicsObject>> bodies;
};
