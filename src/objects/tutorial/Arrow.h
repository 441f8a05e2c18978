#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;

// A tutorial arrow: its picture sways back and forth along its direction
// and fades in while the hero is inside its trigger box. In the first
// level's controls tutorial it waits until the player has steered left.
// The record's three points are the trigger box's corners and the arrow.
class Arrow : public LoadedGameObject {
public:
    static constexpr int kZLevel = 14;

    Arrow(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return view_box; }
    static constexpr const char* kClassName = "Arrow";
    std::string GetClassName() const override { return kClassName; }

    float GetAlpha() const { return alpha; }

private:
    bool MayShow();

    Box2 trigger_box;
    Box2 view_box;
    float alpha = 0.0f;
    Vector2 arrow_position;
    bool controls_tried = false;
};
