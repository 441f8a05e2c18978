/*
 * Draws the panel as three tinted quads of one picture, all through one helper that fixes their
 * height and leaves the caller the x range, grey level and alpha.
 */
#include "ui/windows/SidePanel.h"

#include "app/core/Vector2.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/Sprite.h"

namespace {

constexpr float kEdgeWidth = 10.0f;
constexpr float kBottom = -1.0f;
constexpr float kTop = 801.0f;
constexpr float kLeftEdgeAlpha = 0.98f;
constexpr float kRightEdgeAlpha = 0.9f;
constexpr float kBandAlpha = 0.8f;

void Strip(Sprite& picture, float x0, float x1, float grey, float a)
{
    // Both arrays go round from the bottom left in the same order, so entry i of one belongs to
    // entry i of the other.
    const Vector2 corners[4] = {Vector2(x0, kBottom), Vector2(x1, kBottom), Vector2(x1, kTop), Vector2(x0, kTop)};
    const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 1.0f)};
    picture.DrawQuad(corners, rel, grey, grey, grey, a);
}

} // namespace

void DrawSidePanel(Sprite& picture, float m, float d)
{
    if (d == 0.0f)
        return;
    const float W = DXRenderSystem::screen_size.x;
    // At d = 0.5 the factor is 0.25, so the band's alpha is 0.2.
    const float d2 = d * d;
    Strip(picture, m - kEdgeWidth, m, 1.0f, kLeftEdgeAlpha * d2);
    Strip(picture, W - m, W - m + kEdgeWidth, 1.0f, kRightEdgeAlpha * d2);
    Strip(picture, m, W - m, 0.0f, kBandAlpha * d2);
}
