#pragma once

#include <string>

#include "effects/shattering/AILoader.h"
#include "enemies/Druid.h"

// The skeleton: a druid that bursts into the pieces of its outline when its
// pinned spin ends, instead of flying off.
class Skeleton : public Druid {
public:
    Skeleton(File& file, const std::string& key, const TiXmlElement* element);

    static constexpr const char* kClassName = "Skeleton";
    std::string GetClassName() const override { return kClassName; }
    void OnDownCD() override;

    AILoader outline;
};
