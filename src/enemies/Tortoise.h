#pragma once

#include <string>

#include "enemies/Snail.h"

// The tortoise: a snail with its own pictures, facing the other way, and
// its own sounds.
class Tortoise : public Snail {
public:
    Tortoise(File& file, const std::string& key, const TiXmlElement* element);

    static constexpr const char* kClassName = "Tortoise";
    std::string GetClassName() const override { return kClassName; }
};
