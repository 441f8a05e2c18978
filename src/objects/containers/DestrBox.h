#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Vector2.h"
#include "effects/shattering/AILoader.h"
#include "objects/containers/BaseBox.h"

class File;

// The breakable box: a head hit, a rolling stone or a blast shatters it
// into fragments with a puff of smoke, once; then the world removes it.
class DestrBox : public BaseBox {
public:
    DestrBox(File& file, const std::string& key, const TiXmlElement* entry);

    static constexpr const char* kClassName = "DestrBox";
    std::string GetClassName() const override { return kClassName; }
    void Explore(const Vector2& centre, float radius) override;
    bool OnHeadCD(const Vector2& point) override;

    // A stone or the club touched it: it shatters at its next update as
    // after a head hit, and from now on nothing collides with it.
    bool OnStoneCD(const Vector2& point);

private:
    AILoader outline;
};
