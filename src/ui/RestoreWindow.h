#pragma once

#include <string>

#include "ui/FlyWindow.h"

// The save-me offer shown when the hero's angel has reached the restore
// point. Its buttons and their choices are not built yet: the window only
// flies in and out under its name.
class RestoreWindow : public FlyWindow {
public:
    RestoreWindow();
    ~RestoreWindow() override;

    // Null until the window stack has made it.
    static RestoreWindow* Instance();
    std::string GetClassName() const override;
    // Flies in from above.
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    // Forgets a video continue granted in the previous level.
    void resetVideo() { video_used = false; }

    bool video_used = false;

private:
    static RestoreWindow* ok_cancel_window;
};
