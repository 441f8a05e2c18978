#pragma once

#include <string>

#include "app/core/Box2.h"
#include "enemies/BaseFragMovingAI.h"

// The flying test enemy: flies to and fro at one height and turns when it
// leaves its patrol box around where it started.
class TestFlyingFrag : public BaseFragMovingAI {
public:
    TestFlyingFrag(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    static constexpr const char* kClassName = "TestFlyingFrag";
    std::string GetClassName() const override { return kClassName; }

    float direction = 1.0f;
    Box2 patrol;
};
