#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Vector2.h"
#include "audio/SoundEffect.h"
#include "effects/shattering/AILoader.h"
#include "graphics/AnimatedSprite.h"
#include "objects/containers/BaseBox.h"

class File;

// The bomb box: a head hit lights a one-second fuse, after which it blows
// up with a blast of radius 120; a blast reaching it arms it with a delay
// of its distance / 150 seconds, with a white flash, so that rows of bomb
// boxes go off one after another.
class BombBox : public BaseBox {
public:
    static constexpr float kBlastRadius = 120.0f;

    BombBox(File& file, const std::string& key, const TiXmlElement* entry);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "BombBox";
    std::string GetClassName() const override { return kClassName; }
    void Explore(const Vector2& centre, float radius) override;
    bool OnHeadCD(const Vector2& point) override;
    bool OnLegsCD(const Vector2&) override { return false; }

    // The explosion.
    void Destroy();

    // -1 while not lit or not armed.
    float GetFuse() const { return fuse; }
    float GetChainDelay() const { return chain_delay; }

private:
    AnimatedSprite armed;
    float fuse = -1.0f;
    AILoader outline;
    float chain_delay = -1.0f;
    float flash = 0.0f;
    SoundEffect fuse_sound{"BombLoop"};
};
