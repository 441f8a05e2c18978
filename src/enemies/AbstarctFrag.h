#pragma once

#include <string>

#include "app/core/Vector2.h"

// The killable interface of enemies and bosses. Hazards reach it by a
// dynamic cast from the physics object they found and call one of the kill
// operations; each enemy decides how it dies.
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
    // Burning in lava; enemies that burn override it.
    virtual void KillLava() {}
    virtual std::string GetClassName() const { return "AbstarctFrag"; }
};
