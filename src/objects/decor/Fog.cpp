#include "objects/decor/Fog.h"

#include <tinyxml.h>

#include "world/FrameStep.h"

Fog::Fog(File& file, const std::string& key, const TiXmlElement* settings) : LoadedGameObject(file, key, false)
{
    double value = kDefaultSpeed;
    if (settings)
        settings->QueryDoubleAttribute("FogSpeed", &value);
    speed = static_cast<float>(value);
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
