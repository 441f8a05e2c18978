#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;

// A floor button, its own physics part: it sinks while the hero or a heavy
// body stands on it and, while fully pressed, raises its click event every
// frame. A touch holds it down for a third of a second.
class ButtonObject : public LoadedGameObject, public PhysicsBoxObject {
public:
    ButtonObject(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return rest_box; }
    bool isUpdateInPortalOnly() const override { return true; }
    static constexpr const char* kClassName = "ButtonObject";
    std::string GetClassName() const override { return kClassName; }

    void OnCollison(PhysicsObject* other, const Vector2& point);

    float GetPressLevel() const { return press_level; }

    // Raised every frame while the button is fully pressed and still touched.
    CDelegate0<void> click;

private:
    void SetGravity(bool on);
    void Settle();

    Sprite on;
    Sprite off;
    // 0 up, 1 fully pressed.
    float press_level = 0.0f;
    float contact_timer = 0.0f;
    DelegateProvider delegate_provider;
    Box2 rest_box;
};
