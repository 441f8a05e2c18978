#pragma once

#include <string>

#include <tinyxml.h>

#include "objects/props/BigKamen.h"

class File;
class PhysicsObject;

// The deadlier boulder: every touch hurts the hero and kills enemies,
// whatever its speed. Tagged "[Camera]", it is slower and held at its
// start until a third of a second after it is first on screen.
class ShipStone : public BigKamen {
public:
    ShipStone(File& file, const std::string& key, const TiXmlElement* entry);

    void Update() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "ShipStone";
    std::string GetClassName() const override { return kClassName; }

    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);

    bool IsHeld() const { return camera_tag && (!seen || release_timer != 0.0f); }

private:
    void HoldAtStart();

    Vector2 ship_start;
    bool camera_tag = false;

    static Stamps stamps;
};
