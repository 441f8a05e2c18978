#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/containers/HeartsBox.h"

class File;

// The pick-up box that holds the flight bonus; a revival refills it.
class FlyBox : public HeartsBox {
public:
    FlyBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "FlyBox";
    std::string GetClassName() const override { return kClassName; }
    void BuildHeart() override;
    // The end of a revival: the box is whole and full again.
    void FinishRestore() override;
};
