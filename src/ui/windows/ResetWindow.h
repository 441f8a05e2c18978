#pragma once

#include <string>

#include "ui/FlyWindow.h"

// Asks whether to start a new game. Its question is not built yet: the
// window only flies in and out under its name.
class ResetWindow : public FlyWindow {
public:
    ResetWindow();
    ~ResetWindow() override;

    // Null until the window stack has made it.
    static ResetWindow* Instance();
    std::string GetClassName() const override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

private:
    static ResetWindow* ok_cancel_window;
};
