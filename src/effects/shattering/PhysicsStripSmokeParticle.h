#pragma once

#include "effects/shattering/PhysicsStripParticle.h"

// A shattered piece that leaves a trail of smoke puffs, thinning out as it ages.
class PhysicsStripSmokeParticle : public PhysicsStripParticle {
public:
    using PhysicsStripParticle::PhysicsStripParticle;

    void Update() override;
    std::string GetClassName() const override;

    float smoke_timer = 1.0f;

private:
    void Puff(float k);
};
