#pragma once

#include <string>

#include "app/events/DelegateProvider.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A row of spikes: a thin static strip along the base of its picture (the
// top when turned over, a side when stood on end) that hurts the hero who
// lands on it or bumps his head on it; walking into its side does nothing.
class Thorn : public LoadedGameObject, public PhysicsBoxObjectStatic {
public:
    Thorn(File& file, const std::string& key);

    void Draw() override { LoadedGameObject::Draw(); }
    Box2 GetCameraBox() const override { return LoadedGameObject::GetCameraBox(); }
    static constexpr const char* kClassName = "Thorn";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    // The strip of a picture box turned by the angle in degrees.
    static Box2 Strip(const Box2& picture, float degrees);

private:
    DelegateProvider delegate_provider;
};
