#include "app/engine/GameSystem.h"

#include "app/log/Globals.h"

GameSystem game_system;

const GameSystem::Graphics* GameSystem::graphics = nullptr;

GameSystem::~GameSystem()
{
    if (sprite_manager)
        GetGraphics().drop_registry(sprite_manager);
}

void GameSystem::SetGraphics(const Graphics* table)
{
    graphics = table;
}

const GameSystem::Graphics& GameSystem::GetGraphics()
{
    if (!graphics)
        AppError("GameSystem: no renderer was installed before it was asked for one");
    return *graphics;
}

void GameSystem::Init(int w, int h)
{
    // A second engine start in the same process (a relaunch) replaces what
    // the first one made instead of leaking it.
    Destroy();
    GetGraphics().make(*this, w, h);
}

void GameSystem::Destroy()
{
    if (sprite_manager) {
        GetGraphics().drop_registry(sprite_manager);
        sprite_manager = nullptr;
    }
    if (render) {
        GetGraphics().drop_render(render);
        render = nullptr;
    }
}
