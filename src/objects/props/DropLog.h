#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/props/MovingBox.h"

class File;

// A standing log, a pushable box hinged to the world at its picture's
// lower-right corner: a push tips it over with a crunch, and it lands with
// a boom, each once in its life.
class DropLog : public MovingBox {
public:
    DropLog(File& file, const std::string& key, const TiXmlElement* entry);

    void Update() override;
    static constexpr const char* kClassName = "DropLog";
    std::string GetClassName() const override { return kClassName; }

    bool IsFalling() const { return falling; }
    bool IsLanded() const { return landed; }

private:
    bool falling = false;
    bool landed = false;
};
