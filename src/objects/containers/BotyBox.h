#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds the running boots.
class BotyBox : public HeartsBox {
public:
    BotyBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "BotyBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;
};
