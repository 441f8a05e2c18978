#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/controls/Control.h"

// A horizontal slider with a value in [0, 1] snapped to steps, driven by
// the mouse-style presses and moves the window stack delivers.
class Slider : public Control {
public:
    // The knob's box half size.
    static constexpr float kKnobHalf = 18.0f;

    Slider(const Vector2& p, const std::string& trackPictureName, const std::string& knobPictureName,
           float width);
    ~Slider() override;

    // No press animation and no click.
    void Update() override {}
    void Draw(const Vector2& v, float alpha) override;
    void OnMouseMove(const Vector2& p) override;
    void OnMouseDown(const Vector2& p) override;
    void OnMouseUp(const Vector2&) override { dragging = 0; }

    Vector2 GetSliderPos() const;
    Box2 GetSliderBox() const;

    float value = 0.0f;
    // Track width in units.
    float width = 0.0f;
    Sprite track;
    Sprite knob;
    int dragging = 0;
    int steps = 20;
    CDelegate1<void, float> onChange;
};
