#include "world/Game.h"

#include "app/GameEngine.h"

Game* Game::instance = nullptr;

Game::Game()
{
    instance = this;
}

Game::~Game()
{
    if (instance == this)
        instance = nullptr;
}

Game* Game::Instance()
{
    return instance;
}

bool Game::IsSet()
{
    return instance != nullptr;
}

float Game::GetDeltaTime() const
{
    return GameEngine::GetDeltaTime();
}
