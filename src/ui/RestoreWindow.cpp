#include "ui/RestoreWindow.h"

RestoreWindow* RestoreWindow::ok_cancel_window = nullptr;

RestoreWindow::RestoreWindow()
{
    ok_cancel_window = this;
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
