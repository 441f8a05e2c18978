#include "ui/GameMenuWindow.h"

#include "app/player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "ui/Menu.h"

GameMenuWindow* GameMenuWindow::gmw = nullptr;

namespace {

// Where the window rests while out of sight: above the buttons' place.
const Vector2 kParked(0.0f, 471.0f);

} // namespace

GameMenuWindow::GameMenuWindow()
{
    gmw = this;
    dimPicture.Load("white.tga");
    SetSlide(1.0f, Vector2(), kParked, 1.0f, 0.0f);
    JNIMetods::hideAdDown();
    flyProgress = 0.0f;
}

GameMenuWindow::~GameMenuWindow()
{
    if (gmw == this)
        gmw = nullptr;
}

GameMenuWindow* GameMenuWindow::Instance()
{
    return gmw;
}

std::string GameMenuWindow::GetClassName() const
{
    return "GameMenuWindow";
}

void GameMenuWindow::SetSlide(float progress, const Vector2& from, const Vector2& to,
                              float dimStart, float dimEnd)
{
    flyProgress = progress;
    flyFrom = from;
    flyTo = to;
    dimFrom = dimStart;
    dimTo = dimEnd;
}

void GameMenuWindow::BeginFly()
{
    SetSlide(1.0f, kParked, Vector2(), 0.0f, 1.0f);
    if (Menu* menu = Menu::Instance())
        menu->MoveScaled(DXRenderSystem::screen_box_size, 1.0f);
}

void GameMenuWindow::BeginFlyFast()
{
    SetSlide(0.0f, Vector2(), Vector2(), 1.0f, 1.0f);
    if (Menu* menu = Menu::Instance())
        menu->MoveScaled(DXRenderSystem::screen_box_size, 1.0f);
}
