#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;

// A tutorial marker circling over a spot: when the hero comes near, the
// marker fades and a panel with a hint fades in above it, and it fades out
// some time after the hero has left. The hint is the text whose key is the
// object's name. Hidden while a story dialog is shown.
class HelpPoint : public LoadedGameObject {
public:
    enum State { kHidden = 0, kFadingIn = 1, kFadingOut = 2, kShown = 3 };
    // The z-level the panel is drawn on, over the level.
    static constexpr int kPanelZ = 12;

    HelpPoint(File& file, const std::string& key);

    void Update() override;
    void Draw() override {}
    void Draw(int z) override;
    bool CanDrawZLevel(int z) const override { return z == kPanelZ || z == z_level; }
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "HelpPoint";
    std::string GetClassName() const override { return kClassName; }

    int GetState() const { return state; }
    // How far the panel is faded in, 0..1.
    float GetPanelVisibility() const;
    // The key of the hint's text.
    const std::string& GetHintKey() const { return tag; }

private:
    bool HeroNear() const;
    void Step(bool active, float dt);

    int state = kHidden;
    float timer = -1.0f;
    AnimatedSprite marker;
    // Seconds the first hint stays up whatever the hero does; -1 before
    // the first approach, 0 after the first fade-out.
    float linger = -1.0f;
    Sprite panel;
    Vector2 marker_position;
    float marker_angle = 0.0f;
};
