#pragma once

#include <string>

#include "effects/decoration/Relsa.h"

// The underwater rail: its segments show as white lines instead of the
// textured band, at z-level 10.
class WaterRelsa : public Relsa {
public:
    WaterRelsa(File& file, const std::string& name, const TiXmlElement* settings);

    void Draw() override;
    void Draw(int) override {}
    static constexpr const char* kClassName = "WaterRelsa";
    std::string GetClassName() const override { return kClassName; }
};
