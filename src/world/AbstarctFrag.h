#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"

// The killable interface of enemies and bosses. Hazards reach it by a
// dynamic cast from the physics object they found and call one of the kill
// operations; each enemy decides how it dies. A class that is also a level
// object answers its own class name here as well.
class AbstarctFrag {
public:
    AbstarctFrag() = default;
    AbstarctFrag(const AbstarctFrag&) = default;
    AbstarctFrag& operator=(const AbstarctFrag&) = default;
    virtual ~AbstarctFrag() = default;

    virtual void Attack(const Vector2&) {}
    virtual void Kill(const Vector2&) {}
    virtual void KillNogi(const Vector2&) {}
    virtual void KillMass(const Vector2&, const Vector2&) {}
    // In water at the point, on the water's z-level: water kills by default.
    virtual void OnWater(const Vector2& point, int zLevel);
    // Smoke over the burning box, once in the object's life.
    virtual void KillLava(const Box2& box);
    // Burning in lava; enemies that burn override it.
    virtual void KillLava() {}
    virtual std::string GetClassName() const { return "AbstarctFrag"; }

    // Set by the first burn, so the smoke rises once however long the lava
    // keeps calling.
    bool lavaKilled = false;
};
