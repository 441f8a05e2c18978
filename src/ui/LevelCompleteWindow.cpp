#include "ui/LevelCompleteWindow.h"

#include "ui/Menu.h"

LevelCompleteWindow* LevelCompleteWindow::ok_cancel_window = nullptr;

LevelCompleteWindow::LevelCompleteWindow()
{
    ok_cancel_window = this;
}

LevelCompleteWindow::~LevelCompleteWindow()
{
    if (ok_cancel_window == this)
        ok_cancel_window = nullptr;
}

LevelCompleteWindow* LevelCompleteWindow::Instance()
{
    return ok_cancel_window;
}

std::string LevelCompleteWindow::GetClassName() const
{
    return "LevelCompleteWindow";
}

void LevelCompleteWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("LevelCompleteWindow");
}
