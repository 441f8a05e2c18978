#include "ui/shop/CoinsWindow.h"

#include "ui/Map.h"
#include "ui/Menu.h"

CoinsWindow* CoinsWindow::instance = nullptr;

CoinsWindow::CoinsWindow()
{
    instance = this;
}

CoinsWindow::~CoinsWindow()
{
    if (instance == this)
        instance = nullptr;
}

CoinsWindow* CoinsWindow::Instance()
{
    return instance;
}

std::string CoinsWindow::GetClassName() const
{
    return "CoinsWindow";
}

void CoinsWindow::Update()
{
    FlyWindow::Update();
    if (Map* map = Map::Instance())
        map->inputLock = Map::kWindowInputLock;
}

void CoinsWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("CoinsWindow");
}
