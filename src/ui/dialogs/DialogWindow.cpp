#include "ui/dialogs/DialogWindow.h"

DialogWindow* DialogWindow::dialog_window = nullptr;

DialogWindow::DialogWindow()
{
    dialog_window = this;
}

DialogWindow::~DialogWindow()
{
    if (dialog_window == this)
        dialog_window = nullptr;
}

DialogWindow* DialogWindow::Instance()
{
    return dialog_window;
}

std::string DialogWindow::GetClassName() const
{
    return "DialogWindow";
}
