#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

// A hanging chain of points: the first is fixed, each of the others falls
// under a light gravity and keeps its distance from the one above it. A
// lantern placed in a level builds its chain and removes itself at once,
// so nothing of it ever shows; the rope built on it is drawn.
class Lantern : public LoadedGameObject {
public:
    // A chain along the points, drawn with the picture (repeated along it).
    Lantern(const std::vector<Vector2>& points, const std::string& picture, int z);
    Lantern(File& file, const std::string& key);

    void Update() override;
    void Draw() override {}
    Box2 GetCameraBox() const override { return box; }
    static constexpr const char* kClassName = "Lantern";
    std::string GetClassName() const override { return kClassName; }

    const std::vector<Vector2>& GetChain() const { return chain; }
    const std::vector<float>& GetLinks() const { return links; }

protected:
    // The chain relaxed once from the top down.
    void ChainStep(float dt);

    Sprite glow;
    Sprite lamp;
    Sprite chain_picture;
    std::vector<Vector2> chain;
    // Rest distance of each point from the one above; entry 0 is not used.
    std::vector<float> links;
    Box2 box;

private:
    void LoadPictures(const std::string& picture);
};
