#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds an extra life, or a coin when the heart rule
// withholds it.
class LifeBox : public HeartsBox {
public:
    LifeBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "LifeBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;

private:
    // Lives of this class withheld in the run of the program.
    static int withheld;
};
