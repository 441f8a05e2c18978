#include "app/engine/GameSystem.h"

#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSpriteManager.h"

GameSystem game_system;

GameSystem::~GameSystem()
{
    delete sprite_manager;
}

void GameSystem::Init(int w, int h)
{
    render = new DXRenderSystem();
    render->Init(w, h);
    sprite_manager = new SimpleSpriteManager();
}

void GameSystem::Destroy()
{
    delete sprite_manager;
    sprite_manager = nullptr;
    if (render) {
        render->Destroy();
        delete render;
        render = nullptr;
    }
}
