#pragma once

#include <string>

#include "effects/shattering/AILoader.h"
#include "enemies/Snail.h"

// The cockroach: a fast snail whose death while it lies stunned is a
// break-up into the pieces of its outline in a puff of smoke.
class Tarakan : public Snail {
public:
    Tarakan(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    static constexpr const char* kClassName = "Tarakan";
    std::string GetClassName() const override { return kClassName; }
    // Breaks it up, but only while a stomp has it stunned.
    void Kill(const Vector2& point) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;

    AILoader outline;
    // The next update breaks it up.
    bool breakUp = false;

protected:
    bool Dead() const override { return breakUp || Snail::Dead(); }

private:
    void BreakUp();
};
