#pragma once

#include "app/core/Vector2.h"
#include "graphics/ImgFont.h"
#include "graphics/Sprite.h"

// The title and world-map screen: level selection, the zooms into and out
// of a level, and the cloud curtain over every change of scene.
class Map {
public:
    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    static Map* Instance();

    // Loads the map's pictures and its level-number font.
    void InitZ();
    // Loads the curtain's cloud pictures again, after a bulk texture release.
    void ReloadSprites();

    void Update() {}
    void Draw(bool) {}

    // Level buttons react on the end of a touch.
    void OnMouseDown(const Vector2&) {}
    void OnMoveTouch(const Vector2&) {}
    void OnEndTouch(const Vector2&) {}

    int state = 0;
    float phase = 1.0f;
    Sprite cloudPictures[2];
    ImgFont digitFont;

private:
    static Map* pmap;
};
