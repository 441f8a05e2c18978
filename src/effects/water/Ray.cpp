/*
 * Shows a light ray that sways by 2 degrees and 0.03 of opacity about stored base values, computed
 * anew from the game time so that nothing drifts.
 */
#include "effects/water/Ray.h"

#include <cmath>

#include "app/engine/GameEngine.h"

// The base class is built first, so rotation and colour can be copied here as the centres of the
// swing.
Ray::Ray(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), base_rotation(rotation), base_alpha(colour[3])
{
}

Ray::Ray(const Vector2& position_, float scale_, float rotation_, float alpha)
    : LoadedGameObject(std::string("Ray1.tga"), position_, 0), base_rotation(rotation_), base_alpha(alpha)
{
    scale = scale_;
    rotation = rotation_;
    colour[3] = alpha;
    blend = 1;
    sprite.blend = 1;
}

void Ray::Update()
{
    const float t = GameEngine::GetGameTime();
    const float x = position.x;
    rotation = base_rotation + 2.0f * std::sin(0.5f * t + x / 100.0f);
    colour[3] = base_alpha + 0.03f * std::sin(2.365f * t + x / 200.0f);
}
