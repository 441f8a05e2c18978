#pragma once

#include <string>

#include "enemies/BaseFragMovingAI.h"

// The walking test enemy: walks at a steady speed and turns at walls and
// ledges, with nothing of its own beyond the base's contact rule.
class TestMovingFrag : public BaseFragMovingAI {
public:
    TestMovingFrag(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    static constexpr const char* kClassName = "TestMovingFrag";
    std::string GetClassName() const override { return kClassName; }

    float direction = 1.0f;
};
