/*
 * Maps a horizontal position on the track to a value and back. A press on the knob begins a drag,
 * OnMouseMove snaps the value and raises onChange, and GetSliderPos turns the value into the
 * knob's centre for both drawing and hit testing.
 */
#include "ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

Slider::Slider(const Vector2& p, const std::string& trackPictureName, const std::string& knobPictureName,
               float width_)
    : Control(p), width(width_)
{
    track.Load(trackPictureName);
    knob.Load(knobPictureName);
}

Slider::~Slider() = default;

Vector2 Slider::GetSliderPos() const
{
    return Vector2(pos.x + width * value - width / 2.0f, pos.y);
}

Box2 Slider::GetSliderBox() const
{
    Box2 box;
    box.Set1(GetSliderPos(), Vector2(kKnobHalf, kKnobHalf));
    return box;
}

void Slider::OnMouseDown(const Vector2& p)
{
    if (GetSliderBox().TestIntersection(p)) {
        dragging = 1;
        return;
    }
    Box2 trackBox;
    trackBox.Set1(pos, Vector2(track.width, track.height) / 2.0f);
    // A press on the bare track moves the knob once without starting a drag; dragging is 1 for the
    // call only because OnMouseMove ignores anything else.
    if (dragging == 0 && trackBox.TestIntersection(p)) {
        dragging = 1;
        OnMouseMove(p);
        dragging = 0;
    }
}

void Slider::OnMouseMove(const Vector2& p)
{
    if (dragging != 1)
        return;
    // A track of no width has no place to move the knob to: the value stays.
    if (width != 0.0f) {
        const float place = (p.x - pos.x + width / 2.0f) / width;
        const float s = static_cast<float>(steps);
        // With 20 steps, place 0.63 gives trunc(13.1) / 20 = 0.65. The clamp catches a pointer
        // beyond the ends.
        value = std::clamp(std::trunc(place * s + 0.5f) / s, 0.0f, 1.0f);
    }
    if (onChange.Count() > 0)
        onChange.Raise(value);
}

void Slider::Draw(const Vector2&, float)
{
    track.DrawCR(pos, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    knob.DrawCR(GetSliderPos(), 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
