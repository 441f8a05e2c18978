#include "objects/decor/DynamicDecorObject.h"

#include "objects/OutlinePoints.h"
#include "world/RecordParams.h"

namespace {

// Degrees of phase between neighbouring strips.
constexpr float kPhaseStep = 60.0f;

}  // namespace

DynamicDecorObject::DynamicDecorObject(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), sway(OutlineName(key), key)
{
    sway.SetAngles(kPhaseStep);
    if (const float speed = RecordFloat(*this, 0, {-1000.0f, 1000.0f}); speed != 0.0f)
        sway_speed = speed;
    // A flag: the picture is drawn under the swaying outline.
    draw_picture = RecordInt(*this, 0, {0, 1}) != 0;
}

void DynamicDecorObject::Update()
{
    sway.UpdateTree(sway_speed);
}

void DynamicDecorObject::Draw()
{
    if (draw_picture)
        sprite.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
    sway.Draw(position);
}
