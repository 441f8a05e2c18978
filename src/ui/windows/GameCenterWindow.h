#pragma once

#include <string>

#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"

// The leaderboard and achievements page on a side panel; its two buttons
// do nothing. The window stack does not register it.
class GameCenterWindow : public FlyWindow {
public:
    GameCenterWindow();
    ~GameCenterWindow() override;

    // Null until one is made.
    static GameCenterWindow* Instance();
    std::string GetClassName() const override;

    void Draw(const Vector2& v) override;
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    void OnLB() {}
    void OnAC() {}
    void OnBack();

    // Kept, not drawn.
    Sprite whitePicture;

};
