#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"

class Window;

// The window stack: owns every window and keeps which are shown, in drawing
// order; the top one takes input and updates. Windows are addressed by
// class name only.
class Menu {
public:
    // Registers the windows and shows "MainWindow".
    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    static Menu* Instance();

    // Takes ownership.
    void AddWindow(Window* window);
    // Raises the named window to the top, showing it first when it is not
    // on the stack; a name no window has changes nothing.
    void ShowWindow(const std::string& name);
    void HideWinodw(const std::string& name);
    void HideAll() { stack.clear(); }
    void ClearWindowStatck() { stack.clear(); }
    // The top window has that class name.
    bool IsShow(const std::string& name) const;
    // Some shown window has that class name.
    bool IsVisible(const std::string& name) const;
    // The top window; null when the stack is empty, disabled or held off.
    Window* GetActiveWindow() const;

    // The offset slide, then the top window's update; while held off only
    // the hold-off counts down.
    void Update();
    void Draw();
    void PostDraw();

    // Passed to the top window while enabled and not held off.
    void OnTouchBeg(const Vector2& point);
    void OnTouchEnd(const Vector2& point);
    void OnTouchMove(const Vector2& point);
    void OnMouseDown(const Vector2& point);
    void OnMouseUp(const Vector2& point);
    void OnMouseMove(const Vector2& point);

    void MoveCamera(const Vector2& point) { offsetTarget = point; }
    void MoveCameraFast(const Vector2& point) { offset = offsetTarget = point; }
    void MoveScaled(const Vector2& point, float scale);

    const std::deque<Window*>& GetStack() const { return stack; }

    Vector2 offset;
    Vector2 offsetTarget;
    // While false the stack takes no input, does no update and has no
    // active window.
    bool active = true;
    Vector2 scaledPoint;
    float scaleValue = 1.0f;
    // Frames in which Update only counts down and no input is taken.
    int inputDelay = 0;

private:
    // The top window when input may reach it, else null.
    Window* InputWindow() const;
    Window* Find(const std::string& name) const;

    std::deque<Window*> windows;
    std::deque<Window*> stack;

    static Menu* menu;
};
