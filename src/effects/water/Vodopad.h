#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

// A foam puff at the foot of a waterfall: swells and fades within a second.
struct FoamPuff {
    Sprite picture;
    float life = 1.0f;
    Vector2 position;
};

// A waterfall (or lava fall): a textured band from the top of its box down
// to the moving water surface below, the texture running downward, with
// foam puffs on the surface under it.
class Vodopad : public LoadedGameObject {
public:
    static constexpr size_t kMaxFoam = 15;

    Vodopad(File& file, const std::string& key);

    void OnLoadLevel();
    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return Box2(fall_max, fall_min).GetExtBos(Vector2(128.0f, 128.0f)); }
    static constexpr const char* kClassName = "Vodopad";
    std::string GetClassName() const override { return kClassName; }

    // The water surface under the fall, left to right; a straight line at
    // the box bottom where no water gives two points or more.
    std::vector<Vector2> SurfacePoints() const;
    // Texture v of the band's vertices for the game time and scroll speed.
    void ScrollTexture(std::vector<float>& uv, const std::vector<Vector2>& surface, double t, double speed) const;

    Sprite band;
    Vector2 fall_min;
    Vector2 fall_max;
    float foam_timer = 1.0f;
    std::deque<FoamPuff> foam;
    std::vector<float> band_xyz;
    std::vector<float> band_uv_a;
    std::vector<float> band_uv_b;
    DelegateProvider delegates;

private:
    void SpawnFoam();
    // The width one repeat of the band picture covers.
    float RepeatWidth() const;
};
