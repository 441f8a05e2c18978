#pragma once

#include <string>

#include "ui/FlyWindow.h"

// Offers coins when a purchase cannot be paid. Its offers are not built
// yet: the window only flies in and out under its name.
class CoinsWindow : public FlyWindow {
public:
    CoinsWindow();
    ~CoinsWindow() override;

    // Null until the window stack has made it.
    static CoinsWindow* Instance();
    std::string GetClassName() const override;
    // The flight; the world map stays inert while the window is open.
    void Update() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

private:
    static CoinsWindow* instance;
};
