#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The box of five little bombs, thrown up to 45 degrees off vertical.
class ManyBombsBox : public HeartsBox {
public:
    ManyBombsBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "ManyBombsBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;
};
