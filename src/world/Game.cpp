#include "world/Game.h"

#include <algorithm>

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

void Game::Update()
{
    const float dt = GameEngine::GetDeltaTime();
    if (pause) {
        time_scale = std::max(time_scale - 6.0f * dt, 0.0f);
    } else {
        time_scale = std::min(time_scale + 6.0f * dt, 1.0f);
        level_time += dt;
    }
    freeze = false;
}

// The level's objects and their managers draw here once levels hold them.
void Game::Draw()
{
}

void Game::PostDraw()
{
}

void Game::PostPostDraw()
{
}
