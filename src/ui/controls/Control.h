#pragma once

#include <string>

#include "app/core/Vector2.h"

// The base of every element a window holds: a position in the window and on
// screen, the touch state machine that turns a press and a release inside
// into a click delivered after the release animation, and the interface
// through which the window forwards drawing, touches and gamepad keys.
class Control {
public:
    // touchState values.
    static constexpr int kIdle = 0;
    static constexpr int kPressed = 1;
    static constexpr int kReleased = 2;

    explicit Control(const Vector2& p);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The press animation and the click that follows a release inside.
    virtual void Update();
    virtual void Draw(const Vector2& v, float alpha);
    virtual void OnMouseMove(const Vector2&) {}
    virtual void OnMouseDown(const Vector2&) {}
    virtual void OnMouseUp(const Vector2&) {}
    virtual void OnChar(char) {}
    virtual void ClearTextureMemory() {}
    virtual bool isFocus() const { return false; }
    virtual bool canFocus() const { return false; }
    virtual void setFocus() {}
    virtual void unsetFocus() {}
    virtual void onA() {}
    virtual void onB() {}
    virtual void onC() {}
    virtual void onD() {}
    virtual void onAUp() {}
    virtual void onBUp() {}
    virtual void onCUp() {}
    virtual void onDUp() {}
    virtual void SetOfs(const Vector2& o) { pos = basePos + o; }
    // The drawn position follows at the next SetOfs.
    virtual void SetPos(const Vector2& p) { basePos = p; }
    virtual void OnTouchBeg(const Vector2& p);
    virtual void OnTouchEnd(const Vector2& p);
    virtual void OnTouchMove(const Vector2& p);
    virtual void OnClick() {}
    // Hit test for a touch start.
    virtual bool TestInsersection(const Vector2&) const { return false; }
    // Hit test for a touch end or move.
    virtual bool TestInsersection2(const Vector2&) const { return false; }
    virtual void Move(const Vector2& d);
    virtual std::string GetClassName() const;

    int touchState = kIdle;
    // 0 at rest, 1 fully pressed.
    float press = 0.0f;
    Vector2 pos;
    Vector2 basePos;
    // A disabled control ignores touches and is reset every update.
    bool enabled = true;
    bool focused = false;

protected:
    // The picture name for this device: small screens take the half-size
    // variant.
    static std::string DevicePicture(const std::string& name);
};
