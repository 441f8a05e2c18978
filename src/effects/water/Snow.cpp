/*
 * Simulates a fixed set of snowflakes that covers the screen wherever the camera goes. The
 * constructor only registers for the level-loaded event; OnLoadLevel makes the flakes, and until
 * then Update and Draw have nothing to loop over. Each Update moves a flake in the world, projects
 * it to the screen with its own parallax and wraps it, and Draw uses that screen position.
 */
#include "effects/water/Snow.h"

#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "graphics/DXRenderSystem.h"
#include "world/Camera.h"
#include "world/Game.h"

namespace {

Vector2 ViewOrigin()
{
    const Camera* camera = Camera::Instance();
    return camera ? camera->view_origin : Vector2();
}

Vector2 ViewCentre()
{
    const Camera* camera = Camera::Instance();
    return camera ? camera->GetBox().GetCentre() : Vector2();
}

// Keeps the position tied to the screen position.
void Shift(SnowFlake& f, const Vector2& d)
{
    f.screen += d;
    f.position += d;
}

}  // namespace

Snow::Snow(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    flake.Load("smoke1.tga", 0);
    flake.blend = 1;
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegates.NewDelegate(this, &Snow::OnLoadLevel));
    // Without high quality the object gives itself up at once.
    if (!isHQ())
        alive = false;
}

void Snow::OnLoadLevel()
{
    const Vector2 origin = ViewOrigin();
    const Vector2 screen = DXRenderSystem::screen_size;
    for (int i = 0; i < kFlakes; ++i) {
        SnowFlake f;
        const float x = screen.x * fRandom(1.0f);
        const float y = screen.y * fRandom(1.0f);
        f.position = origin + Vector2(x, y);
        f.phase = fRandom(10.0f);
        f.speed = 50.0f + fRandom(50.0f);
        // The spread in depth gives each flake its own parallax and, in Draw, its own size.
        f.depth = -1.05f - fRandom(0.1f);
        flakes.push_back(f);
    }
}

void Snow::Update()
{
    const float dt = FrameDeltaTime();
    const Vector2 centre = ViewCentre();
    const Vector2 screen = DXRenderSystem::screen_size;
    for (SnowFlake& f : flakes) {
        f.phase += 2.0f * dt;
        f.position.x += 20.0f * std::sin(f.phase) * dt;
        f.position.y -= f.speed * dt;
        // depth is negative, so flakes slide against the camera: when the view moves by 100, a
        // flake at -1.05 shifts by -105.
        f.screen = f.position + centre * f.depth;
        Wrap(f, screen);
    }
}

void Snow::Wrap(SnowFlake& f, const Vector2& screen)
{
    // Without a screen size the whole-screen steps would never end.
    if (!(screen.x > 0.0f && screen.y > 0.0f && std::isfinite(f.screen.x) && std::isfinite(f.screen.y)))
        return;
    // Loops, because a camera jump can carry a flake several screens away in one frame. Shift
    // moves the world position as well, so the next projection starts from the wrapped place.
    while (f.screen.x > screen.x)
        Shift(f, Vector2(-screen.x, 0.0f));
    while (f.screen.x < 0.0f)
        Shift(f, Vector2(screen.x, 0.0f));
    while (f.screen.y > screen.y)
        Shift(f, Vector2(0.0f, -screen.y));
    while (f.screen.y < 0.0f)
        Shift(f, Vector2(0.0f, screen.y));
}

void Snow::Draw()
{
    GameEngine::PushMatrix();
    // Flakes are in screen coordinates, so the current transform is set aside while they are drawn
    // and restored afterwards.
    GameEngine::LoadIdentity();
    // Nearer flakes are larger: depth -1.05 gives a scale of 0.0375 and -1.15 gives 0.1125.
    for (const SnowFlake& f : flakes)
        flake.DrawCR(f.screen, 0.75f * std::fabs(f.depth + 1.0f), 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    GameEngine::PopMatrix();
}
