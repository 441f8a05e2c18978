#include "ui/map/MapWindow.h"

#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/ShopButton.h"

namespace {

// The buttons' centres from the lower corners.
constexpr float kCorner = 70.0f;
// Where the Menu button is held.
const Vector2 kMenuPlace(63.0f, 60.0f);
constexpr float kButtonScaleY = 0.75f;

// The buttons act only while the map is idle: a tap under the closing
// curtain neither opens the shop nor drops the level being loaded.
bool MapIdle()
{
    const Map* map = Map::Instance();
    return map && map->state == Map::kIdle;
}

} // namespace

MapWindow::MapWindow()
{
    Current<MapWindow>::Set(this);
    const float k = DXRenderSystem::ksr;
    menuButton = new Button(Vector2(kCorner, kCorner), "button_back.png", "", Vector2(0.0f, 0.0f));
    menuButton->onClick.Add(delegates.NewDelegate(this, &MapWindow::OnMenuClick));
    menuButton->scale = Vector2(k, kButtonScaleY);
    menuButton->key = Button::kKeyD;
    controls.push_back(menuButton);
    buyButton = new ShopButton(Vector2(DXRenderSystem::screen_size.x - kCorner, kCorner), "button_shop.png", "");
    buyButton->onClick.Add(delegates.NewDelegate(this, &MapWindow::OnBuyClick));
    buyButton->scale = Vector2(k, kButtonScaleY);
    buyButton->key = Button::kKeyB;
    controls.push_back(buyButton);
    menuButton->SetPos(kMenuPlace);
}

MapWindow::~MapWindow()
{
    Current<MapWindow>::Clear(this);
}

MapWindow* MapWindow::Instance()
{
    return Current<MapWindow>::Get();
}

std::string MapWindow::GetClassName() const
{
    return "MapWindow";
}

void MapWindow::OnMenuClick()
{
    if (!MapIdle())
        return;
    Map::Instance()->SetReturnToMenu();
    JNIMetods::hideAdDown4();
}

void MapWindow::OnBackButton()
{
    OnMenuClick();
}

void MapWindow::OnBuyClick()
{
    if (!MapIdle())
        return;
    Menu::Instance()->ShowWindow("ShopWindow");
    JNIMetods::hideAdDown4();
}

void MapWindow::SetOfs(float)
{
    menuButton->SetPos(kMenuPlace);
}

void MapWindow::Update()
{
    Window::Update();
    menuButton->SetPos(kMenuPlace);
}
