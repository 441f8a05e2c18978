#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;

// A box the hero pushes by walking into it, its own physics part, sized
// and weighed by its registry entry ("ExtIn", "Mass"). Blasts throw it
// away; tagged "[Save]" it goes back to its place when the hero is revived.
class MovingBox : public LoadedGameObject, public PhysicsBoxObject {
public:
    MovingBox(File& file, const std::string& key, const TiXmlElement* entry);

    void Update() override;
    void Draw() override { LoadedGameObject::Draw(); }
    Box2 GetCameraBox() const override { return GetAABB(); }
    void FinishRestore() override;
    static constexpr const char* kClassName = "MovingBox";
    std::string GetClassName() const override { return kClassName; }

    void OnExplore(GameObject* source, const Vector2& centre, float radius);

protected:
    // The class names itself in the fatal error of an entry without "Mass".
    MovingBox(File& file, const std::string& key, const TiXmlElement* entry, const char* className);

    // The picture follows the body.
    void PlaceOnBody();
    bool HasName(const char* part) const { return tag.find(part) != std::string::npos; }

    DelegateProvider delegate_provider;
    Vector2 start;
};
