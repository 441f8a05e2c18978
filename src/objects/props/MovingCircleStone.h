#pragma once

#include <string>

#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class File;

// A plain round stone, its own circle body, that the hero pushes by
// walking into it and that otherwise only rolls where gravity takes it.
class MovingCircleStone : public LoadedGameObject, public PhysicsCircleObject {
public:
    MovingCircleStone(File& file, const std::string& key);

    void Update() override {}
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    static constexpr const char* kClassName = "MovingCircleStone";
    std::string GetClassName() const override { return kClassName; }
};
