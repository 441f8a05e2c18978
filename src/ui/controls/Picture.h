#pragma once

#include <string>

#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/controls/Control.h"

// A picture that follows the window's drawing offset by its parallax and
// tells its owner every time it has been drawn.
class Picture : public Control {
public:
    Picture(const Vector2& p, const std::string& pictureName, float scale, const Vector2& parallax);
    ~Picture() override;

    void Draw(const Vector2& v, float alpha) override;

    Sprite picture;
    Vector2 parallax;
    float scale = 1.0f;
    CDelegate0<void> onDraw;
};
