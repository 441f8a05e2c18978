#include "ui/RestoreWindow.h"

#include "ui/Menu.h"

RestoreWindow* RestoreWindow::ok_cancel_window = nullptr;

namespace {

// The window flies in from this far above its place.
const Vector2 kFlyFrom(0.0f, 900.0f);
// Its flights take a second.
constexpr float kFlySpeed = 0.5f;

} // namespace

RestoreWindow::RestoreWindow()
{
    ok_cancel_window = this;
    flySpeed = kFlySpeed;
}

RestoreWindow::~RestoreWindow()
{
    if (ok_cancel_window == this)
        ok_cancel_window = nullptr;
}

RestoreWindow* RestoreWindow::Instance()
{
    return ok_cancel_window;
}

std::string RestoreWindow::GetClassName() const
{
    return "RestoreWindow";
}

void RestoreWindow::OnShowWindow()
{
    BeginFly(kFlyFrom);
}

void RestoreWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("RestoreWindow");
}
