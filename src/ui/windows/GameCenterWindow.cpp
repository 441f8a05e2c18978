/*
 * Sets up three picture buttons on a side panel, of which only the back button has an effect.
 * OnShowWindow starts the flight in, OnBack the flight out, and OnEndEndFly removes the window
 * from the stack once that flight is over.
 */
#include "ui/windows/GameCenterWindow.h"

#include "app/events/Current.h"
#include "graphics/DXRenderSystem.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/windows/SidePanel.h"

namespace {

const Vector2 kFlyAway(0.0f, 900.0f);
constexpr float kPanelMargin = 170.0f;

} // namespace

GameCenterWindow::GameCenterWindow()
{
    Current<GameCenterWindow>::Set(this);
    const float k = DXRenderSystem::ksr;
    const Vector2 c = DXRenderSystem::screen_center;
    struct Place {
        Vector2 at;
        const char* picture;
        void (GameCenterWindow::*handler)();
    };
    // The places are plain screen units around the centre or from the corner; only the button's
    // picture is scaled by ksr.
    const Place places[] = {
        {Vector2(c.x, c.y + 60.0f), "button_lb.png.32", &GameCenterWindow::OnLB},
        {Vector2(c.x, c.y - 120.0f), "button_ac.png.32", &GameCenterWindow::OnAC},
        {Vector2(70.0f, 70.0f), "button_back.png", &GameCenterWindow::OnBack},
    };
    for (const Place& place : places) {
        Button* button = new Button(place.at, place.picture, "", Vector2(0.0f, 0.0f));
        button->scale = Vector2(k, k);
        button->onClick.Add(delegates.NewDelegate(this, place.handler));
        AddControl(button);
    }
    whitePicture.Load("white.tga");
}

// The pointer is not left dangling for a stack made later.
GameCenterWindow::~GameCenterWindow()
{
    Current<GameCenterWindow>::Clear(this);
}

GameCenterWindow* GameCenterWindow::Instance()
{
    return Current<GameCenterWindow>::Get();
}

std::string GameCenterWindow::GetClassName() const
{
    return "GameCenterWindow";
}

void GameCenterWindow::OnBack()
{
    EndFly(kFlyAway);
}

void GameCenterWindow::OnShowWindow()
{
    // The window starts its own flight, where AboutWindow leaves that to its opener.
    BeginFly(kFlyAway);
}

void GameCenterWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("GameCenterWindow");
}

void GameCenterWindow::Draw(const Vector2& v)
{
    // The dim is dimFrom while flyProgress is 1 and dimTo when it reaches 0; from 0 to 1, a
    // progress of 0.4 gives 0.6.
    const float d = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    DrawSidePanel(dimPicture, kPanelMargin, d);
    Window::Draw(v);
}
