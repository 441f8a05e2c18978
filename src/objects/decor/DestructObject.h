#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "effects/shattering/AILoader.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;
class TiXmlElement;

// Decoration that shatters into flying pieces along its outline ("AIFile"
// of its registry entry) when a blast goes off close to it while it is on
// screen; off screen it stays whole.
class DestructObject : public LoadedGameObject {
public:
    // A blast reaches the decoration's centre within this many radii.
    static constexpr float kReach = 1.5f;

    DestructObject(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    Box2 GetCameraBox() const override { return GetSpriteBox(); }
    static constexpr const char* kClassName = "DestructObject";
    std::string GetClassName() const override { return kClassName; }

    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    bool IsShatterRequested() const { return shatter; }

    DelegateProvider delegate_provider;
    AILoader outline;
    // Kept from the registry; the shattering does not use them.
    int x_div = 0;
    int y_div = 0;
    bool shatter = false;
    Vector2 blast_centre;
    float blast_radius = 1.0f;
};
