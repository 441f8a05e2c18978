#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"

class Window;

// The window stack: owns every window of the game, made once by its
// constructor, and keeps which are shown in drawing order; the top one takes
// input and updates. Windows are addressed by class name only.
class Menu {
public:
    // Registers the game's windows and shows "MainWindow".
    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    static Menu* Instance();

    // Takes ownership.
    void AddWindow(Window* window);
    void Reinit() {}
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
    // The registered window of that class name, shown or not; null when the
    // stack has none.
    Window* GetWindow(const std::string& name) const;

    // The offset slide, then the top window's update; while held off only
    // the hold-off counts down.
    void Update();
    // Every shown window, bottom first, except those the world map draws
    // over itself in this frame.
    void Draw();
    void PostDraw();

    // Passed to the top window while enabled and not held off.
    void OnTouchBeg(const Vector2& point);
    void OnTouchEnd(const Vector2& point);
    void OnTouchMove(const Vector2& point);
    void OnMouseDown(const Vector2& point);
    void OnMouseUp(const Vector2& point);
    void OnMouseMove(const Vector2& point);
    void OnChar(char c);

    // Gamepad keys, passed on as the touches are and only while a gamepad is
    // in use: focus forward and backward (the top window's answer, false
    // when the key does not reach it), keys A to D pressed and released.
    bool OnRD();
    bool OnLU();
    void OnADown();
    void OnBDown();
    void OnCDown();
    void OnDDown();
    void OnAUp();
    void OnBUp();
    void OnCUp();
    void OnDUp();

    void MoveCamera(const Vector2& point) { offsetTarget = point; }
    void MoveCameraFast(const Vector2& point) { offset = offsetTarget = point; }
    // Moves the controls of every registered window, shown or not.
    void Move(const Vector2& d);
    void MoveScaled(const Vector2& point, float scale);

    const std::deque<Window*>& GetStack() const { return stack; }
    const std::deque<Window*>& GetWindows() const { return windows; }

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
    // The same, for gamepad keys.
    Window* KeyWindow() const;

    std::deque<Window*> windows;
    std::deque<Window*> stack;
};
