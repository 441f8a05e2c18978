#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// Reads its settings and removes itself at once: it generates nothing.
// Nothing in the game places one.
class FragGen : public LoadedGameObject {
public:
    static constexpr float kDefaultFirst = 100.0f;

    FragGen(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override {}
    std::string GetClassName() const override { return "FragGen"; }

    // The registry's "Type".
    int type = 0;
};
