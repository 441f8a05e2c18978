#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "ui/Window.h"

class Button;

// The buttons of the story dialogs along the bottom of the screen: Next,
// Back and Skip, which hand their clicks to the dialog manager. The manager
// slides them in and out; Back shows disabled on the very first line or
// page.
class DialogWindow : public Window {
public:
    DialogWindow();
    ~DialogWindow() override;

    // Null until the window stack has made it.
    static DialogWindow* Instance();

    // Back's state, the buttons placed again, then the controls.
    void Update() override;
    // The device back key skips the dialog.
    void OnBackButton() override;
    void OnShowWindow() override { LoadButtonFocus(); }
    std::string GetClassName() const override;

    void OnNextClick();
    void OnBackClick();
    void OnSkipClick();

    using Window::SetOfs;
    // The buttons at their places, all moved up by dy.
    void SetOfs(float dy);
    // Drops any press in progress, so that it never clicks.
    void SaveButtonFocus();
    // The three buttons take touches again.
    void LoadButtonFocus();

    Button* next = nullptr;
    Button* back = nullptr;
    Button* skip = nullptr;
    // The buttons' offset from their places.
    float buttonsDy = 0.0f;

private:
    void PlaceButtons();
};
