#pragma once

#include <string>

#include "objects/props/LianaHor.h"

class File;

// A horizontal rope drawn as a band along a finer chain, built on the
// spanned liana. It is made for tablets only: on every other device it
// removes itself as soon as it is built.
class RopeHor : public LianaHor {
public:
    // Units of polyline per rope point.
    static constexpr float kPointSpacing = 32.0f;

    RopeHor(File& file, const std::string& key);

    void Update() override {}
    void Draw() override;
    static constexpr const char* kClassName = "RopeHor";
    std::string GetClassName() const override { return kClassName; }
};
