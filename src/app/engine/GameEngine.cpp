#include "app/engine/GameEngine.h"

#include "app/engine/GameSystem.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSpriteManager.h"

float GameEngine::delta_time = 0.0f;
float GameEngine::game_time = 0.0f;
bool (*GameEngine::world_stopped)() = nullptr;
Box2 (*GameEngine::view_box)() = nullptr;

float GameEngine::GetDeltaTime()
{
    return delta_time;
}

void GameEngine::SetDeltaTime(float dt)
{
    delta_time = dt;
    game_time += dt;
}

float GameEngine::GetGameTime()
{
    return game_time;
}

void GameEngine::SetWorldStoppedQuery(bool (*query)())
{
    world_stopped = query;
}

bool GameEngine::IsWorldStopped()
{
    return world_stopped && world_stopped();
}

void GameEngine::SetViewBoxQuery(Box2 (*query)())
{
    view_box = query;
}

bool GameEngine::GetViewBox(Box2& box)
{
    if (!view_box)
        return false;
    box = view_box();
    return true;
}

void GameEngine::LoadIdentity()
{
    game_system.render->LoadIdentity();
}

void GameEngine::PushMatrix()
{
    game_system.render->PushMatrix();
}

void GameEngine::PopMatrix()
{
    game_system.render->PopMatrix();
}

void GameEngine::Translate(float x, float y)
{
    game_system.render->Translate(x, y);
}

void GameEngine::Scale(float x, float y)
{
    game_system.render->Scale(x, y);
}

unsigned GameEngine::GetMaxAspectRatio()
{
    return game_system.render->GetMaxAspectRatio();
}

Vector2 GameEngine::GetMousePos()
{
    // There is no mouse: input comes from touches only.
    return Vector2(0.0f, 0.0f);
}

int GameEngine::GetFPS()
{
    return 10;
}

void GameEngine::Init(int w, int h)
{
    game_system.Init(w, h);
}

void GameEngine::ReInit(int, int, unsigned, bool)
{
    game_system.sprite_manager->Delete(false);
    game_system.sprite_manager->Reload();
}

void GameEngine::Destroy()
{
    if (game_system.sprite_manager)
        game_system.sprite_manager->Clear();
    game_system.Destroy();
}

void GameEngine::ClearScreen(float r, float g, float b)
{
    game_system.render->ClearScreen(r, g, b);
}

void GameEngine::SetWorkSkreen(int w, int h)
{
    game_system.render->SetWorkScreen(static_cast<float>(w), static_cast<float>(h));
}

void GameEngine::FilterAllTextures()
{
    game_system.sprite_manager->Filter();
}

void GameEngine::CallEndDraw()
{
    game_system.render->EndDraw();
}

DXRenderSystem* GameEngine::GetRender()
{
    return game_system.render;
}

// The shell drives the frames and sets each step itself.
void GameEngine::Run()
{
}

void GameEngine::SetMinDeltaTime(float)
{
}
