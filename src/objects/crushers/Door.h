#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/events/DelegateProvider.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;

// A heavy block on a vertical slider, its own physics part. A button door
// rises while the nearest button of the level keeps clicking and slams shut
// soon after the clicks stop; a closing door ("[Close]" in its name) waits
// open and drops shut once the hero has passed it to the right, until a
// revival opens it again. Neither crushes the hero or a stone under it.
class Door : public LoadedGameObject, public PhysicsBoxObject {
public:
    Door(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return camera_box; }
    bool isUpdateInPortalOnly() const override { return true; }
    static constexpr const char* kClassName = "Door";
    std::string GetClassName() const override { return kClassName; }
    void UpdateRestore(float t) override;
    void FinishRestore() override;

    // Finds the level's nearest button once every object exists.
    void OnLoadLevel();
    void OnButtonClick();
    void OnCollision(PhysicsObject* other, const Vector2& point);

    bool IsClosingDoor() const { return closing; }
    const Vector2& GetBasePosition() const { return base; }

private:
    void UpdateButton();
    void UpdateClode();
    // Closing: a closing door that has started to drop, or a button door
    // without signal.
    bool IsShutting() const;
    bool ReadClosing() const;

    // Frames of button signal left.
    int button_signal = 0;
    DelegateProvider delegate_provider;
    bool closing = false;
    // -1 waiting open; then from 1 down to 0, shut.
    float progress = -1.0f;
    // The body's centre as placed: the shut position.
    Vector2 base;
    Box2 camera_box;
    Vector2 restore;
    float lift = 0.0f;
};
