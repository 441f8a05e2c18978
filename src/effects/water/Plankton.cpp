/*
 * Draws drifting specks that seem to fill the world while only one window's worth exists. The
 * constructor scatters them once; their stored places never change, and each draw derives a
 * swaying position from the game time and the view origin, wraps it into the window and adds the
 * origin back. Both layers share the same specks but differ in parallax, colour and size.
 */
#include "effects/water/Plankton.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "world/Camera.h"

namespace {

constexpr float kPi = 3.14159265f;
// The specks tile a window this large.
constexpr float kTileW = 840.0f;
constexpr float kTileH = 640.0f;

Vector2 ViewOrigin()
{
    const Camera* camera = Camera::Instance();
    return camera ? camera->view_origin : Vector2();
}

}  // namespace

Plankton::Plankton(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    for (int i = 0; i < kSpecks; ++i) {
        PlanktonSpeck s;
        s.x = fRandom(kTileW);
        s.y = fRandom(kTileH);
        s.phase = fRandom(6.2831855f);
        specks.push_back(s);
    }
    speck.Load("smoke7.tga", 0);
    speck.blend = 1;
    z_level = kBackZ;
}

Vector2 Plankton::Wrap(Vector2 p)
{
    // The 20 units of margin put the jump from one side to the other outside an 800 by 600 view: x
    // = 830 becomes -10.
    while (p.x > kTileW - 20.0f)
        p.x -= kTileW;
    while (p.y > kTileH - 20.0f)
        p.y -= kTileH;
    while (p.x < -20.0f)
        p.x += kTileW;
    while (p.y < -20.0f)
        p.y += kTileH;
    return p;
}

void Plankton::Draw(int z)
{
    if (z == kBackZ) {
        DrawBack();
        z_level = kFrontZ;
    } else if (z == kFrontZ) {
        DrawFront();
        z_level = kBackZ;
    }
}

void Plankton::DrawBack()
{
    const float t = GameEngine::GetGameTime();
    const Vector2 o = ViewOrigin();
    for (const PlanktonSpeck& s : specks) {
        const float wave = std::sin(t + s.phase);
        // Half a turn out of phase with the front layer, so a speck is brightest here when its
        // front twin has faded out.
        const float a = 0.5f + 0.5f * std::sin(t + s.phase + kPi);
        // The layer slides by 0.8 of the camera's movement and so looks farther away than the
        // scene.
        const Vector2 p = Wrap(Vector2(s.x - 0.8f * o.x + 4.0f * wave, s.y - 0.8f * o.y + 0.8f * wave));
        speck.DrawCR(p + o, 0.06f * a, 0.2f, 0.6f, 0.8f, 1.0f, 0.32f * a);
    }
}

void Plankton::DrawFront()
{
    const float t = GameEngine::GetGameTime();
    const Vector2 o = ViewOrigin();
    for (const PlanktonSpeck& s : specks) {
        const float wave = std::sin(t + s.phase);
        const float a = 0.5f + 0.5f * wave;
        // At 1.1 times the camera's movement this layer passes faster than the scene and looks
        // nearer.
        const Vector2 p = Wrap(Vector2(s.x - 1.1f * o.x + 6.0f * wave, s.y - 1.1f * o.y + wave));
        speck.DrawCR(p + o, 0.1f * a, 0.0f, 1.0f, 0.8f, 0.6f, 0.4f * a);
    }
}
