#pragma once

#include <deque>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// The background of one world page of the world map: a sky, two landscape
// bands that repeat sideways and scroll at their own speeds, and decoration
// pictures in a far and a near layer, all breathing with a slow zoom and
// swaying gently. A value type: copies share the pictures' textures.
class MBack {
public:
    static constexpr int kWorlds = 7;

    MBack();
    ~MBack();
    MBack(const MBack&) = default;
    MBack& operator=(const MBack&) = default;

    // The decoration records of the world, in place of any held before.
    void InitWorld(int world);
    // The whole background for map position x.
    void Draw(float x, float alpha);
    // The decorations, for the map position relative to this world's page.
    void DrawWorld(float xw, float alpha, Vector2 sway);

    Sprite sky;
    Sprite backLayer;
    // May hold no picture.
    Sprite frontLayer;
    // Heights of the two bands from the screen bottom.
    float backHeight = 0.0f;
    float frontHeight = 0.0f;
    int world = 0;
    // Entry i of each queue describes decoration i.
    std::deque<Sprite> decorPictures;
    std::deque<float> decorScales;
    // x is -0.5 for the far layer and -0.3 for the near one.
    std::deque<Vector2> decorParallax;
    // Of the picture's lower-left corner, on a 900-unit stage.
    std::deque<Vector2> decorPositions;
    std::deque<float> decorBrightness;
};
