#include "ui/windows/OptionsWindow.h"

#include "ui/Menu.h"

OptionsWindow* OptionsWindow::ok_cancel_window = nullptr;

OptionsWindow::OptionsWindow()
{
    ok_cancel_window = this;
}

OptionsWindow::~OptionsWindow()
{
    if (ok_cancel_window == this)
        ok_cancel_window = nullptr;
}

OptionsWindow* OptionsWindow::Instance()
{
    return ok_cancel_window;
}

std::string OptionsWindow::GetClassName() const
{
    return "OptionsWindow";
}

void OptionsWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("OptionsWindow");
}
