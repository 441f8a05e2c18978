/*
 * Turns touches into clicks through touchState and press. A touch that starts inside sets
 * kPressed, a release inside sets kReleased, and Update, which moves press up or down, calls
 * OnClick once press is back at 0, so the click arrives some time after the finger lifts.
 */
#include "ui/controls/Control.h"

#include <algorithm>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "ui/InterfaceSound.h"

namespace {

// The press animation runs over 1/20 s each way.
constexpr float kPressRate = 20.0f;

} // namespace

Control::Control(const Vector2& p) : pos(p), basePos(p) {}

Control::~Control() = default;

void Control::Update()
{
    // Disabling also drops a click that was waiting in kReleased.
    if (!enabled) {
        touchState = kIdle;
        press = 0.0f;
        return;
    }
    const float old = press;
    const float dt = GameEngine::GetDeltaTime();
    // At dt = 1/60 press moves by 1/3, so a full press takes three updates.
    press = std::clamp(press + (touchState == kPressed ? dt : -dt) * kPressRate, 0.0f, 1.0f);
    // Only a press that was drawn for at least one update clicks.
    if (old != 0.0f && touchState == kReleased && press == 0.0f) {
        OnClick();
        touchState = kIdle;
    }
}

void Control::Draw(const Vector2&, float) {}

void Control::OnTouchBeg(const Vector2& p)
{
    if (!enabled)
        return;
    touchState = TestInsersection(p) ? kPressed : kIdle;
}

void Control::OnTouchEnd(const Vector2& p)
{
    if (!enabled)
        return;
    if (TestInsersection2(p) && touchState == kPressed) {
        PlayInterfaceSound("ButtonClick2");
        touchState = kReleased;
    } else {
        touchState = kIdle;
    }
}

void Control::OnTouchMove(const Vector2& p)
{
    if (!enabled)
        return;
    // Sliding off cancels; sliding back does not re-arm.
    if (!TestInsersection2(p))
        touchState = kIdle;
}

void Control::Move(const Vector2& d)
{
    // Both move, otherwise the next SetOfs would rebuild pos from the old basePos and undo the
    // move.
    pos += d;
    basePos += d;
}

std::string Control::GetClassName() const
{
    return "Control";
}

std::string Control::DevicePicture(const std::string& name)
{
    return isIphone3x() ? name + ".hblur" : name;
}
