#pragma once

#include <string>

#include "enemies/Druid.h"

// The druid of the winter levels: the druid in winter pictures.
class WinterDruid : public Druid {
public:
    WinterDruid(File& file, const std::string& key, const TiXmlElement* element);

    static constexpr const char* kClassName = "WinterDruid";
    std::string GetClassName() const override { return kClassName; }
};
