#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Line2.h"
#include "world/LoadedGameObject.h"

class File;

// A slope: one diagonal of its picture box as a static line. The registry's
// "ColliderType" picks the diagonal: 1 rising to the right, 2 falling.
class AngularCollider : public LoadedGameObject {
public:
    AngularCollider(File& file, const std::string& key, const TiXmlElement* settings);

    void Draw() override {}
    Box2 GetCameraBox() const override { return Box2(); }
    static constexpr const char* kClassName = "AngularCollider";
    std::string GetClassName() const override { return kClassName; }

    const Line2& GetSlope() const { return slope; }

private:
    Line2 slope;
};
