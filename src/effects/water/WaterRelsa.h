#pragma once

#include <string>

#include "effects/decoration/Relsa.h"

// The underwater rail: its segments show as white lines instead of the
// textured band, drawn behind the water's deep body so that the water
// covers them rather than the lines crossing the water.
class WaterRelsa : public Relsa {
public:
    WaterRelsa(File& file, const std::string& name, const TiXmlElement* settings);

    void Draw() override;
    void Draw(int) override {}
    static constexpr const char* kClassName = "WaterRelsa";
    bool CanDrawZLevel(int z) const override { return z == z_level; }
    std::string GetClassName() const override { return kClassName; }
};
