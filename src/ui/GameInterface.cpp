#include "ui/GameInterface.h"

#include <algorithm>

#include "app/player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/Sprite.h"

namespace {

// Every coin counts double in the player's money.
constexpr int kCoinDoubler = 2;
constexpr int kMaxLives = 99;

}  // namespace

GameInterface* GameInterface::instance = nullptr;

GameInterface::GameInterface()
{
    instance = this;
}

GameInterface::~GameInterface()
{
    if (instance == this)
        instance = nullptr;
}

GameInterface* GameInterface::Instance()
{
    return instance;
}

std::string GameInterface::GetClassName() const
{
    return "GameInterface";
}

int GameInterface::HeartSlots()
{
    return PlayersManager::Instance() ? PlayersManager::Instance()->hslots : 3;
}

void GameInterface::SetEnergyCount(int)
{
    hearts = HeartSlots();
}

bool GameInterface::DelEnergy(bool killed)
{
    --hearts;
    if (hearts > 0 && !killed)
        return false;
    --lives;
    hearts = HeartSlots();
    return true;
}

void GameInterface::AddCoin(const Vector2&, AnimatedSprite&, int value)
{
    money += value;
    if (PlayersManager* players = PlayersManager::Instance())
        players->tcoins += kCoinDoubler;
}

void GameInterface::AddEnergy(const Vector2&, AnimatedSprite&)
{
    AddEnergy2(1);
}

void GameInterface::AddLife(const Vector2&, AnimatedSprite&)
{
    lives = std::min(lives, kMaxLives - 1) + 1;
}

void GameInterface::AddEnergy2(int n)
{
    hearts = std::min(hearts + n, HeartSlots());
}

void GameInterface::DrawBonus(Sprite& icon, float t, float row)
{
    const Vector2 screen = DXRenderSystem::screen_size;
    const float x0 = 100.0f * (1.0f - t);
    icon.DrawCR(Vector2(screen.x - 26.0f + x0, screen.y - 105.0f - 55.0f * row), 0.87890625f, 0.0f, 1.0f, 1.0f, 1.0f,
                1.0f);
}
