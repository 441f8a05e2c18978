#include "ui/windows/AboutWindow.h"

#include "ui/Menu.h"

AboutWindow* AboutWindow::ok_cancel_window = nullptr;

AboutWindow::AboutWindow()
{
    ok_cancel_window = this;
}

AboutWindow::~AboutWindow()
{
    if (ok_cancel_window == this)
        ok_cancel_window = nullptr;
}

AboutWindow* AboutWindow::Instance()
{
    return ok_cancel_window;
}

std::string AboutWindow::GetClassName() const
{
    return "AboutWindow";
}

void AboutWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("AboutWindow");
}
