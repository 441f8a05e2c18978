#include "objects/decor/Back.h"

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "world/Game.h"

namespace {

// The quad reaches one unit past every edge of the screen.
constexpr float kOverhang = 1.0f;

}  // namespace

Back::Back(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    // Moving with the camera keeps the box on screen and the back active.
    position = Vector2(0.0f, 0.0f);
    parallax_origin = Vector2(0.0f, 0.0f);
    parallax_factor = Vector2(1.0f, 1.0f);
    Game* game = Game::Instance();
    if (!game || tag.find("[RemBacks]") == std::string::npos)
        return;
    // This back joins the world's list only once it is built.
    for (GameObject* earlier : game->GetObjects("Back"))
        earlier->alive = false;
}

void Back::Draw()
{
    if (!visible)
        return;
    const Vector2 size = DXRenderSystem::screen_size;
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    sprite.DrawQuad(Vector2(-kOverhang, -kOverhang), Vector2(0.0f, 0.0f), Vector2(size.x + kOverhang, -kOverhang),
                    Vector2(1.0f, 0.0f), Vector2(size.x + kOverhang, size.y + kOverhang), Vector2(1.0f, 1.0f),
                    Vector2(-kOverhang, size.y + kOverhang), Vector2(0.0f, 1.0f), 1.0f, 1.0f, 1.0f, 1.0f);
    GameEngine::PopMatrix();
}
