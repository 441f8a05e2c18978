/*
 * Declares a HeartsBox that differs only in the pick-up it builds; the head hit and the release
 * timer stay with the base class.
 */
#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds a doughnut.
class PonchikBox : public HeartsBox {
public:
    PonchikBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "PonchikBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;
};
