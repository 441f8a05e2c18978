#include "ui/windows/ResetWindow.h"

#include "ui/Menu.h"

ResetWindow* ResetWindow::ok_cancel_window = nullptr;

ResetWindow::ResetWindow()
{
    ok_cancel_window = this;
}

ResetWindow::~ResetWindow()
{
    if (ok_cancel_window == this)
        ok_cancel_window = nullptr;
}

ResetWindow* ResetWindow::Instance()
{
    return ok_cancel_window;
}

std::string ResetWindow::GetClassName() const
{
    return "ResetWindow";
}

void ResetWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("ResetWindow");
}
