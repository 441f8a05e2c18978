#pragma once

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

struct PlanktonSpeck {
    float x = 0.0f;
    float y = 0.0f;
    float phase = 0.0f;
};

// Floating specks in two layers: a cool one behind the scene and a warm one
// in front, each with its own parallax. Drawing the back layer moves the
// object to the front z-level and back again, so one frame draws both.
class Plankton : public LoadedGameObject {
public:
    static constexpr int kSpecks = 320;
    static constexpr int kBackZ = -14;
    static constexpr int kFrontZ = 14;

    Plankton(File& file, const std::string& key);

    void Update() override {}
    void Draw() override {}
    void Draw(int z) override;
    Box2 GetCameraBox() const override { return GetSpriteBox(); }
    static constexpr const char* kClassName = "Plankton";
    std::string GetClassName() const override { return kClassName; }

    // A speck's drawn position before the view origin is added, wrapped into
    // the window from (-20, -20) to (820, 620).
    static Vector2 Wrap(Vector2 p);

    std::deque<PlanktonSpeck> specks;
    Sprite speck;

private:
    void DrawBack();
    void DrawFront();
};
