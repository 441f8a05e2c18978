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
    if (RecordFloat(*this, 0) != 0.0f)
        sway_speed = RecordFloat(*this, 0);
}

void DynamicDecorObject::Update()
{
    sway.UpdateTree(sway_speed);
}

void DynamicDecorObject::Draw()
{
    if (RecordInt(*this, 0) != 0)
        sprite.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
    sway.Draw(position);
}
