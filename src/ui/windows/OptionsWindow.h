#pragma once

#include <string>

#include "ui/FlyWindow.h"

// The options: sound, music and language switches. Its switches are not
// built yet: the window only flies in and out under its name.
class OptionsWindow : public FlyWindow {
public:
    OptionsWindow();
    ~OptionsWindow() override;

    // Null until the window stack has made it.
    static OptionsWindow* Instance();
    std::string GetClassName() const override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

private:
    static OptionsWindow* ok_cancel_window;
};
