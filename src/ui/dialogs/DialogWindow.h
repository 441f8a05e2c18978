#pragma once

#include <string>

#include "ui/Window.h"

// The buttons of the story dialogs: Next, Back and Skip. They are not built
// yet: the window only takes its place on the stack under its name.
class DialogWindow : public Window {
public:
    DialogWindow();
    ~DialogWindow() override;

    // Null until the window stack has made it.
    static DialogWindow* Instance();
    std::string GetClassName() const override;

private:
    static DialogWindow* dialog_window;
};
