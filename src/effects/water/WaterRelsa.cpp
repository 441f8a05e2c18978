#include "effects/water/WaterRelsa.h"

#include "physics/PhysicsLineObjectStatic.h"

WaterRelsa::WaterRelsa(File& file, const std::string& name, const TiXmlElement* settings)
    : Relsa(file, name, settings)
{
    z_level = 10;
}

void WaterRelsa::Draw()
{
    for (const PhysicsLineObjectStatic* rail : rails)
        rail->segment.draw();
}
