/*
 * Scrolls one repeating picture sideways: the updates add to a distance that the drawing hands
 * over as the texture's horizontal offset, while the position stays put.
 */
#include "objects/decor/Fog.h"

#include <tinyxml.h>

#include "world/FrameStep.h"
#include "world/RegistryNumber.h"

Fog::Fog(File& file, const std::string& key, const TiXmlElement* settings) : LoadedGameObject(file, key, false)
{
    speed = static_cast<float>(RegistryNumber(settings, "FogSpeed", kDefaultSpeed, {-10000.0, 10000.0}));
    sprite.SetRepeat(true, true);
}

void Fog::Update()
{
    drift += FrameDeltaTime() * speed;
}

void Fog::Draw()
{
    sprite.tex_offset = Vector2(drift, 0.0f);
    sprite.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
}
