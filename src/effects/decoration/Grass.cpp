/*
 * Lays a picture as a band along the ground and fades it when bodies come close. The constructor
 * registers for the level-loaded event; OnLoadLevel then fills xyz and uv by casting rays, Update
 * moves fade, and Draw reads all three. Once alive is cleared, because isHQ fails or a section
 * finds no ground, Draw does nothing.
 */
#include "effects/decoration/Grass.h"

#include <algorithm>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/core/Line2.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

// Categories of the bodies a tuft makes way for.
constexpr unsigned kBodies = 10;

Vector2 Turn(const Vector2& u)
{
    constexpr float kCosRight = -4.371139e-8f;
    return Vector2(u.x * kCosRight - u.y, u.x + u.y * kCosRight);
}


}  // namespace

Grass::Grass(File& file, const std::string& name) : LoadedGameObject(file, name, false)
{
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegates.NewDelegate(this, &Grass::OnLoadLevel));
    if (sprite.texture)
        sprite.texture->keep = true;
    fade = 1.0f;
    if (!isHQ())
        alive = false;
}

Grass::~Grass() = default;

void Grass::OnLoadLevel()
{
    if (!alive)
        return;
    const ColliderSystem* colliders = ColliderSystem::Instance();
    Vector2 contact = position;
    Vector2 normal(0.0f, 1.0f);
    const Vector2 top = GetSpriteBox().GetCentre() + Vector2(0.0f, 32.0f);
    if (colliders)
        colliders->FindIntersectionExt(Line2(top, top + Vector2(-1.0f, -512.0f)), contact, normal);
    const float height = static_cast<float>(sprite.GetYSize());
    // Five sections are four steps from first to last, so the band is one picture width long: 64
    // wide gives steps of 16 and u values 0, 0.25, 0.5, 0.75 and 1.
    const float step = static_cast<float>(sprite.GetXSize()) * 0.25f;
    for (int i = 0; i < kSections; ++i) {
        const Line2 ray(contact + Vector2(0.0f, 96.0f), contact + Vector2(1.0f, -96.0f));
        if (!colliders || !colliders->FindIntersectionExt(ray, contact, normal))
            alive = false;
        const Vector2 low = contact - normal * 2.0f;
        const Vector2 high = contact + normal * height;
        const float u = static_cast<float>(i) / 4.0f;
        const float vertices[6] = {low.x, low.y, 0.0f, high.x, high.y, 0.0f};
        const float coords[4] = {u, 0.0f, u, 1.0f};
        std::copy_n(vertices, 6, xyz + 6 * i);
        std::copy_n(coords, 4, uv + 4 * i);
        // Turn gives the direction along the slope, (-1, 0) on flat ground, so the next ray is
        // centred on a point that follows the terrain.
        contact += Turn(normal) * step;
        normal = Vector2(0.0f, 1.0f);
    }
}

void Grass::Update()
{
    if (z_level < 0) {
        fade = 1.0f;
        return;
    }
    PhysicsSystem* physics = PhysicsSystem::Instance();
    const Box2 near = GetCameraBox().GetExtBos(Vector2(64.0f, 64.0f));
    const bool crowded = physics && physics->TestIntersection(near, kBodies);
    // The clamp brings fade back to exactly 1, which Draw and CanDrawZLevel compare against to
    // drop the copy behind.
    fade = std::clamp(fade + (crowded ? -FrameDeltaTime() : FrameDeltaTime()), 0.0f, 1.0f);
}

void Grass::Draw(int z)
{
    if (!alive)
        return;
    if (z == kBehindZ && fade != 1.0f)
        DrawBand(1.0f);
    else if (z == z_level)
        DrawBand(fade);
}

void Grass::DrawBand(float alpha)
{
    DXRenderSystem* render = GameEngine::GetRender();
    if (!render)
        return;
    sprite.ApplyParams();
    render->Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    render->DrawTrianglesFanFats2(xyz, uv, kSections * 2, alpha, 1.0f, 1.0f, 1.0f);
}

Box2 Grass::GetCameraBox() const
{
    return Box2(position + Vector2(40.0f, 40.0f), position - Vector2(40.0f, 40.0f));
}
