#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds the running boots.
class BotyBox : public HeartsBox {
public:
    BotyBox(File& file, const std::string& key, const TiXmlElement* entry);

    std::string GetClassName() const override { return "BotyBox"; }
    void BuildHeart() override;
};
