#include "world/Camera.h"

#include "graphics/DXRenderSystem.h"

Camera* Camera::instance = nullptr;

Camera::Camera(const Box2& levelBox)
    : level_min(levelBox.min), level_max(levelBox.max),
      view_box(Vector2(DXRenderSystem::screen_size.x, 600.0f), Vector2(0.0f, 0.0f))
{
    instance = this;
}

Camera::~Camera()
{
    if (instance == this)
        instance = nullptr;
}

Camera* Camera::Instance()
{
    return instance;
}

std::string Camera::GetClassName() const
{
    return "Camera";
}

void Camera::SetCameraPos(const Vector2& centre)
{
    view_origin = centre - view_box.GetHalfSize();
    ClampOrigin();
    const Vector2 half = DXRenderSystem::screen_size * 0.5f;
    view_box.Set1(view_origin + half, half);
}

void Camera::Scale(float zoom_, const Vector2& centre)
{
    zoom = zoom_;
    zoom_centre = centre;
}

Box2 Camera::GetBox() const
{
    if (zoom >= 1.0f)
        return view_box;
    Box2 box;
    box.Set1(view_box.GetCentre(), view_box.GetHalfSize() / zoom);
    return box;
}

// When the level is smaller than the screen the upper limit wins.
void Camera::ClampOrigin()
{
    const Vector2 size = DXRenderSystem::screen_size;
    if (view_origin.x < level_min.x)
        view_origin.x = level_min.x;
    if (view_origin.y < level_min.y)
        view_origin.y = level_min.y;
    if (view_origin.x + size.x > level_max.x)
        view_origin.x = level_max.x - size.x;
    if (view_origin.y + size.y > level_max.y)
        view_origin.y = level_max.y - size.y;
}
