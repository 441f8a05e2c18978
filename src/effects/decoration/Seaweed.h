#pragma once

#include <deque>
#include <string>

#include "world/LoadedGameObject.h"

class File;

// One joint of a weed and the quad drawn from the previous joint to it.
struct SeaweedSegment {
    Vector2 position;
    Vector2 corner[4];
    Vector2 uv[4];
};

// A seaweed: a chain of 16-unit segments from its foot toward its tip that
// bodies push aside, that springs back to its rest direction and waves.
class Seaweed : public LoadedGameObject {
public:
    static constexpr float kSegment = 16.0f;

    Seaweed(File& file, const std::string& name);
    ~Seaweed() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Seaweed";
    std::string GetClassName() const override { return kClassName; }

    Vector2 rest;
    std::deque<Vector2> chain;
    std::deque<SeaweedSegment> segments;
    float phase = 0.0f;

private:
    void Push(float dt);
    void SpringBack(float dt);
    void Wave();
};
