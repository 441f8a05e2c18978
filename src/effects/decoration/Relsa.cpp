/*
 * Adds a static physics line along the curve side of every segment the base constructor has built.
 * The lines are made and kept in rails even without a physics system, and the destructor deletes
 * them.
 */
#include "effects/decoration/Relsa.h"

#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsSystem.h"

Relsa::Relsa(File& file, const std::string& name, const TiXmlElement* settings)
    : PatchedBlock(file, name, settings)
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (const StripSegment& seg : segments) {
        PhysicsLineObjectStatic* rail = new PhysicsLineObjectStatic(seg.block.corner[0], seg.block.corner[1]);
        Flatland::ObjectProperties& p = rail->GetObject()->properties;
        p.group = 0x80008u;
        p.frictionMask = kRailBit;
        p.category = kRailBit;
        // Excludes every category bit but the rail's own.
        p.exclusion = ~kRailBit;
        if (physics)
            physics->Add(rail);
        rails.push_back(rail);
    }
}

Relsa::~Relsa()
{
    for (PhysicsLineObjectStatic* rail : rails)
        delete rail;
}
