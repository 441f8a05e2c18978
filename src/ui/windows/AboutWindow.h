#pragma once

#include <string>

#include "ui/FlyWindow.h"

// The about page with its links to the legal pages. Its page is not built
// yet: the window only flies in and out under its name.
class AboutWindow : public FlyWindow {
public:
    AboutWindow();
    ~AboutWindow() override;

    // Null until the window stack has made it.
    static AboutWindow* Instance();
    std::string GetClassName() const override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

private:
    static AboutWindow* ok_cancel_window;
};
