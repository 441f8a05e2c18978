#pragma once

#include <string>

#include "app/BaseManager.h"
#include "app/Box2.h"
#include "app/Vector2.h"

// Decides which part of the level is on screen. A per-level manager: the
// world makes it first when a level loads and deletes it with the level.
class Camera : public BaseManager {
public:
    explicit Camera(const Box2& levelBox);
    ~Camera() override;

    // The current camera; null while no level is loaded.
    static Camera* Instance();
    std::string GetClassName() const override;

    // Centres the view on the point, kept inside the level.
    void SetCameraPos(const Vector2& centre);
    void Scale(float zoom, const Vector2& centre);
    // The visible area; while zoomed out it grows about its centre by 1/zoom.
    Box2 GetBox() const;

    Vector2 view_origin;  // world position of the view's bottom-left corner
    Vector2 level_min;
    Vector2 level_max;
    float zoom = 1.0f;
    Vector2 zoom_centre;

private:
    void ClampOrigin();

    Box2 view_box;
    static Camera* instance;
};
