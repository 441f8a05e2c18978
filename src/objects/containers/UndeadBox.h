#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds the immortality bonus.
class UndeadBox : public HeartsBox {
public:
    UndeadBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "UndeadBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;
};
