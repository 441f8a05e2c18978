#pragma once

#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"

// Keyboard and mouse input kept in reserve beside the touch controls: the
// mouse steers, no key is ever down, and the jump follows the touch pad.
class KeyInput : public BaseManager {
public:
    KeyInput();
    ~KeyInput() override;

    // Null unless one has been made.
    static KeyInput* Instance();
    std::string GetClassName() const override;

    bool LeftPressed() const { return false; }
    bool RightPressed() const { return false; }
    bool DownPressed() const { return false; }
    // The jump pad, as the touch controls see it.
    bool UpPressed() const;
    float GetMouseFactor() const { return 0.0f; }
    bool IsMouseControl() const { return true; }
    Vector2 GetBathyscapheVelocity() const { return Vector2(); }
    void Update() {}
    void Enable(bool on) { enabled = on; }
    void SetMouseOfs(const Vector2& offset) { mouse_ofs = offset; }

    int value = 0;
    Vector2 mouse_ofs;
    bool enabled = true;

};
