#include "ui/shop/ShopWindow.h"

#include "ui/Map.h"
#include "ui/Menu.h"

ShopWindow* ShopWindow::instance = nullptr;

namespace {

// The window flies in from this far above its place.
const Vector2 kFlyFrom(0.0f, 900.0f);

} // namespace

ShopWindow::ShopWindow()
{
    instance = this;
}

ShopWindow::~ShopWindow()
{
    if (instance == this)
        instance = nullptr;
}

ShopWindow* ShopWindow::Instance()
{
    return instance;
}

std::string ShopWindow::GetClassName() const
{
    return "ShopWindow";
}

void ShopWindow::OnShowWindow()
{
    BeginFly(kFlyFrom);
}

void ShopWindow::Update()
{
    FlyWindow::Update();
    if (Map* map = Map::Instance())
        map->inputLock = Map::kWindowInputLock;
}

void ShopWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("ShopWindow");
}
