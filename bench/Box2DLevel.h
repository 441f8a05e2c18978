#pragma once

#include <memory>

#include "support/PhysicsScene.h"

class b2World;

// The scene in Box2D, scaled to metres, stepped once a frame with Box2D's
// usual 8 velocity and 3 position iterations.
class Box2DLevel {
public:
    Box2DLevel(const PhysicsScene& scene, float gravity, float frameTime);
    ~Box2DLevel();

    void Frame();

private:
    float frameTime;
    std::unique_ptr<b2World> world;
};
