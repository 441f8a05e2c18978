/*
 * Declares a HeartsBox that differs only in the pick-up it builds; opening, timing and emptying
 * stay with the base class.
 */
#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds a magnet.
class MagnitBox : public HeartsBox {
public:
    MagnitBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "MagnitBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;
};
