#pragma once

#include <string>

#include "graphics/AnimatedSprite.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// An animated plant that opens as the hero comes near, the faster the
// further open it is, and closes slowly when the hero leaves. Its registry
// entry must name the animation ("AniName"), whose frames run from closed to
// open.
class Flower : public LoadedGameObject {
public:
    // The hero opens the flower within this distance of its position.
    static constexpr float kReach = 128.0f;
    static constexpr float kClosed = 0.1f;

    Flower(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Flower";
    std::string GetClassName() const override { return kClassName; }

    // The frame the open amount shows.
    int FrameOfOpening() const;

    AnimatedSprite animation;
    // 0.1 closed to 1 open.
    float open = kClosed;
};
