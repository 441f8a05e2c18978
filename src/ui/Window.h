#pragma once

#include <string>

#include "app/core/Vector2.h"

// The base of every window of the window stack. The stack calls the
// per-frame and input operations of the top window only, the drawing ones
// of every shown window; a window is known to the stack by its class name.
class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual void Update() {}
    virtual void Draw(const Vector2&) {}
    virtual void PostDraw(const Vector2&) {}
    virtual void OnMouseMove(const Vector2&) {}
    virtual void OnMouseDown(const Vector2&) {}
    virtual void OnMouseUp(const Vector2&) {}
    virtual void OnBackButton() {}
    virtual void OnTouchBeg(const Vector2&) {}
    virtual void OnTouchEnd(const Vector2&) {}
    virtual void OnTouchMove(const Vector2&) {}
    // Just before the stack pushes a window that was not shown.
    virtual void OnShowWindow() {}
    // Just after a window that was not visible became the top.
    virtual void OnVisibleWindow() {}
    virtual std::string GetClassName() const;
};
