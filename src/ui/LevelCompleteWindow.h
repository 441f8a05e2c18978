#pragma once

#include <string>

#include "ui/FlyWindow.h"

// The results of a finished level. Its tally is not built yet: the window
// only flies in and out under its name.
class LevelCompleteWindow : public FlyWindow {
public:
    LevelCompleteWindow();
    ~LevelCompleteWindow() override;

    // Null until the window stack has made it.
    static LevelCompleteWindow* Instance();
    std::string GetClassName() const override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

private:
    static LevelCompleteWindow* ok_cancel_window;
};
