#pragma once

#include <string>

#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"

// Game over on a side panel, with two offers of extra lives and the way
// back to the title. The world stands still while it is the top window.
// The window stack does not register it.
class GameOverWindow : public FlyWindow {
public:
    GameOverWindow();
    ~GameOverWindow() override;

    // Null until one is made.
    static GameOverWindow* Instance();
    std::string GetClassName() const override;

    void Update() override;
    void Draw(const Vector2& v) override;
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    // Lives for the display, never past its top.
    void OnBuy5();
    void OnBuy50();
    void OnGameOver();

    Sprite gameOverPicture;
    // Kept, not drawn.
    Sprite whitePicture;

private:
    void BuyLives(int lives);
};
