#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"

class Control;

// The base of every window of the window stack: owns the window's controls
// and forwards every per-frame and input call to all of them (each control
// decides by its own hit test whether a point concerns it), keeps the
// window's offset and its fade, moves the gamepad focus, and owns the
// delegates that bind the controls' events to the window's handlers. The
// stack calls the per-frame and input operations of the top window only, the
// drawing ones of every shown window; it knows a window by its class name.
class Window {
public:
    // The fade runs over a third of a second each way.
    static constexpr float kFadeRate = 3.0f;

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual void Update();
    // The fade step, then the controls at the window's alpha.
    virtual void Draw(const Vector2& v);
    virtual void PostDraw(const Vector2&) {}
    virtual void OnMouseMove(const Vector2& p);
    virtual void OnMouseDown(const Vector2& p);
    virtual void OnMouseUp(const Vector2& p);
    virtual void OnBackButton() {}
    virtual void OnChar(char c);
    virtual void ClearTextureMemory();
    virtual bool IsEnabled() const { return true; }
    virtual void Move(const Vector2& d);
    virtual void OnTouchBeg(const Vector2& p);
    virtual void OnTouchEnd(const Vector2& p);
    virtual void OnTouchMove(const Vector2& p);
    // The gamepad focus to the next and previous control that can take it;
    // each answers whether the focus moved to another control.
    virtual bool OnRD();
    virtual bool OnLU();
    virtual void OnADown();
    virtual void OnBDown();
    virtual void OnCDown();
    virtual void OnDDown();
    virtual void OnAUp();
    virtual void OnBUp();
    virtual void OnCUp();
    virtual void OnDUp();
    // Just before the stack pushes a window that was not shown.
    virtual void OnShowWindow() {}
    // Just after a window that was not visible became the top.
    virtual void OnVisibleWindow() {}
    virtual std::string GetClassName() const;

    // Each control is drawn at its base position plus the offset.
    void SetOfs(const Vector2& o);
    // Takes ownership.
    void AddControl(Control* control) { controls.push_back(control); }

    std::deque<Control*> controls;
    DelegateProvider delegates;
    Vector2 ofs;
    // 0 faded out, 1 fully shown.
    float alpha = 0.0f;

private:
    // The focus moves by step (+1 or -1) through the controls.
    bool MoveFocus(int step);
};
