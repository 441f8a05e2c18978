#pragma once

#include <deque>
#include <string>

#include "effects/decoration/PatchedBlock.h"

class PhysicsLineObjectStatic;

// A ground strip that also lays a static physics segment on every piece of
// its curve, touched only by bodies whose category is bit 19 alone.
class Relsa : public PatchedBlock {
public:
    static constexpr unsigned kRailBit = 0x80000u;

    Relsa(File& file, const std::string& name, const TiXmlElement* settings);
    ~Relsa() override;
    Relsa(const Relsa&) = delete;
    Relsa& operator=(const Relsa&) = delete;

    static constexpr const char* kClassName = "Relsa";
    std::string GetClassName() const override { return kClassName; }

    // Owned.
    std::deque<PhysicsLineObjectStatic*> rails;
};
