/*
 * Puts three choices on a side panel: two that add lives and one that leads back to the title.
 * Both life offers go through BuyLives, and each choice starts the flight out, after which
 * OnEndEndFly takes the window off the stack. Meanwhile Update keeps the game's freeze flag set.
 */
#include "ui/windows/GameOverWindow.h"

#include <algorithm>

#include "app/events/Current.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "ui/GameInterface.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/windows/SidePanel.h"
#include "world/Game.h"

namespace {

const Vector2 kFlyAway(0.0f, 900.0f);
constexpr float kPanelInset = 50.0f;
constexpr float kPictureDrop = 80.0f;

// Positive heights stand above the centre: at a ksr of 0.5 the first offer sits 70 units above it
// and the last 120 below.
struct Offer {
    const char* picture;
    float dy;
    void (GameOverWindow::*handler)();
};

// Heights in scaled units from the centre.
const Offer kOffers[] = {
    {"button_buy_5.png.32", 140.0f, &GameOverWindow::OnBuy5},
    {"button_buy_50.png.32", -40.0f, &GameOverWindow::OnBuy50},
    {"button_game_over.png.32", -240.0f, &GameOverWindow::OnGameOver},
};

} // namespace

GameOverWindow::GameOverWindow()
{
    Current<GameOverWindow>::Set(this);
    const float k = DXRenderSystem::ksr;
    const Vector2 c = DXRenderSystem::screen_center;
    for (const Offer& offer : kOffers) {
        Button* button = new Button(Vector2(c.x, c.y + offer.dy * k), offer.picture, "", Vector2(0.0f, 0.0f));
        button->scale = Vector2(k, k);
        button->onClick.Add(delegates.NewDelegate(this, offer.handler));
        AddControl(button);
    }
    gameOverPicture.Load("game_over.png.32");
    whitePicture.Load("white.tga");
}

// The pointer is not left dangling for a stack made later.
GameOverWindow::~GameOverWindow()
{
    Current<GameOverWindow>::Clear(this);
}

GameOverWindow* GameOverWindow::Instance()
{
    return Current<GameOverWindow>::Get();
}

std::string GameOverWindow::GetClassName() const
{
    return "GameOverWindow";
}

void GameOverWindow::BuyLives(int lives)
{
    // The player data gets the full count, while the display is raised separately and cut at
    // kMaxLives. Two lives short of the top, an offer of 5 fills the display to kMaxLives and not
    // 3 past it.
    if (PlayersManager* players = PlayersManager::Instance())
        players->BuyLives(lives);
    if (GameInterface* hud = GameInterface::Instance())
        hud->lives = std::min(hud->lives + lives, GameInterface::kMaxLives);
    EndFly(kFlyAway);
}

void GameOverWindow::OnBuy5()
{
    BuyLives(5);
}

void GameOverWindow::OnBuy50()
{
    BuyLives(50);
}

void GameOverWindow::OnGameOver()
{
    // The flight only moves this window away. The way back to the title is asked of the map in the
    // same call, and the music changes at once, without waiting for OnEndEndFly.
    EndFly(kFlyAway);
    if (Menu* menu = Menu::Instance())
        menu->active = false;
    if (Map* map = Map::Instance())
        map->SetReturnToMenuGame();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("Menu");
}

void GameOverWindow::OnShowWindow()
{
    BeginFly(kFlyAway);
}

void GameOverWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("GameOverWindow");
}

void GameOverWindow::Update()
{
    FlyWindow::Update();
    // Written again on every Update, so a clear made elsewhere lasts only until the next one. This
    // class does not clear the flag itself.
    if (Game* game = Game::Instance())
        game->freeze = true;
}

void GameOverWindow::Draw(const Vector2& v)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float d = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    // Half of W - H is the room beside a centred square as high as the screen, and the inset adds
    // 50. A 1280 by 720 screen gives 280 + 50 = 330.
    DrawSidePanel(dimPicture, (W - H) * 0.5f + kPanelInset, d);
    Window::Draw(v);
    // Drawn after the controls, so it lies over them, and shifted by ofs so that it flies with the
    // window.
    gameOverPicture.DrawCR(Vector2(W * 0.5f, H - kPictureDrop) + ofs, DXRenderSystem::ksr, 0.0f, 1.0f, 1.0f, 1.0f,
                           1.0f);
}
