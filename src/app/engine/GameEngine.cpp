/*
 * Keeps the frame clock and two installable queries in static members, and passes drawing, texture
 * and lifetime requests on to game_system and its Graphics table. The table has to be installed
 * before a drawing call, or GetGraphics raises its fatal error. Calls that dereference the
 * renderer or the registry also need Init first, since both pointers are null until then and again
 * after Destroy.
 */
#include "app/engine/GameEngine.h"

#include "app/engine/GameSystem.h"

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
    // Steps of 0.5 and 0.25 leave delta_time at 0.25 and game_time at 0.75, so call this once per
    // frame.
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
    // The box is computed anew on each call, so nothing here goes stale when the view moves.
    box = view_box();
    return true;
}

void GameEngine::LoadIdentity()
{
    GameSystem::GetGraphics().load_identity(*game_system.render);
}

void GameEngine::PushMatrix()
{
    GameSystem::GetGraphics().push_matrix(*game_system.render);
}

void GameEngine::PopMatrix()
{
    GameSystem::GetGraphics().pop_matrix(*game_system.render);
}

void GameEngine::Translate(float x, float y)
{
    GameSystem::GetGraphics().translate(*game_system.render, x, y);
}

void GameEngine::Scale(float x, float y)
{
    GameSystem::GetGraphics().scale(*game_system.render, x, y);
}

unsigned GameEngine::GetMaxAspectRatio()
{
    return GameSystem::GetGraphics().max_aspect_ratio(*game_system.render);
}

Vector2 GameEngine::GetMousePos()
{
    // There is no mouse: input comes from touches only.
    return Vector2(0.0f, 0.0f);
}

int GameEngine::GetFPS()
{
    // A constant, not derived from delta_time.
    return 10;
}

void GameEngine::Init(int w, int h)
{
    game_system.Init(w, h);
}

void GameEngine::ReInit(int, int, unsigned, bool)
{
    // The arguments are ignored: size and renderer stay as Init made them.
    GameSystem::GetGraphics().free_unkept(*game_system.sprite_manager);
}

void GameEngine::Destroy()
{
    // The registry is cleared while it still exists, because game_system.Destroy drops it. The
    // null test lets this run before Init or twice in a row.
    if (game_system.sprite_manager)
        GameSystem::GetGraphics().clear_registry(*game_system.sprite_manager);
    game_system.Destroy();
}

void GameEngine::ClearScreen(float r, float g, float b)
{
    GameSystem::GetGraphics().clear_screen(*game_system.render, r, g, b);
}

void GameEngine::SetWorkSkreen(int w, int h)
{
    GameSystem::GetGraphics().set_work_screen(*game_system.render, static_cast<float>(w), static_cast<float>(h));
}

void GameEngine::FilterAllTextures()
{
    GameSystem::GetGraphics().filter(*game_system.sprite_manager);
}

void GameEngine::CallEndDraw()
{
    GameSystem::GetGraphics().end_draw(*game_system.render);
}

DXRenderSystem* GameEngine::GetRender()
{
    // The pointer stays owned by game_system, so don't delete it or keep it across Init or
    // Destroy.
    return game_system.render;
}

// The shell drives the frames and sets each step itself.
void GameEngine::Run()
{
}

void GameEngine::SetMinDeltaTime(float)
{
}
