#pragma once

#include <string>

#include "graphics/AnimatedSprite.h"
#include "world/LoadedGameObject.h"

class File;

// An animated background picture, half transparent and additive, whose
// frame follows the game clock. "[Down]" keeps it from floating above the
// bottom of the view.
class AniBack : public LoadedGameObject {
public:
    AniBack(File& file, const std::string& key);

    void Draw() override;
    static constexpr const char* kClassName = "AniBack";
    std::string GetClassName() const override { return kClassName; }

    // With "[Down]", how far the picture is drawn below its place, so that
    // its bottom meets the bottom of the view; 0 otherwise.
    float Drop() const;

    // The animation named as the key, with ".anm" for its extension.
    AnimatedSprite animation;
};
