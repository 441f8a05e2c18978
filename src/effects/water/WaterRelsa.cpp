/*
 * Sets the rail's level one below the water's back level and draws each physics line's plain
 * segment.
 */
#include "effects/water/WaterRelsa.h"

#include "effects/water/SplineWater.h"
#include "physics/PhysicsLineObjectStatic.h"

WaterRelsa::WaterRelsa(File& file, const std::string& name, const TiXmlElement* settings)
    : Relsa(file, name, settings)
{
    z_level = SplineWater::kBackZ - 1;
}

void WaterRelsa::Draw()
{
    for (const PhysicsLineObjectStatic* rail : rails)
        rail->segment.draw();
}
