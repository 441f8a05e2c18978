#pragma once

#include <string>

#include "ui/FlyWindow.h"

class Button;

// Asks whether to start a new game; Yes puts the player data back to a new
// game, saved, and makes every shop offer buyable again.
class ResetWindow : public FlyWindow {
public:
    ResetWindow();
    ~ResetWindow() override;

    // Null until the window stack has made it.
    static ResetWindow* Instance();
    std::string GetClassName() const override;

    // The question over the buttons.
    void Draw(const Vector2& v) override;
    // The answers in the current language; the opener starts the flight.
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    void OnYes();
    void OnNo();

    Button* yesButton = nullptr;
    Button* noButton = nullptr;

private:
    void SetLabels();
};
