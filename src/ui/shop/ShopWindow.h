#pragma once

#include <string>

#include "ui/FlyWindow.h"

// The coin shop over the world map and the windows of a level. Its rows are
// not built yet: the window only flies in and out under its name.
class ShopWindow : public FlyWindow {
public:
    ShopWindow();
    ~ShopWindow() override;

    // Null until the window stack has made it.
    static ShopWindow* Instance();
    std::string GetClassName() const override;
    // Flies in from above.
    void OnShowWindow() override;
    // The flight; the world map stays inert while the window is open.
    void Update() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

private:
    static ShopWindow* instance;
};
