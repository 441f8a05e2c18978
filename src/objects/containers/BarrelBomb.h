#pragma once

#include <string>

#include <tinyxml.h>

#include "effects/shattering/AILoader.h"
#include "graphics/AnimatedSprite.h"
#include "objects/containers/Barrel.h"

class File;

// The bomb barrel: it explodes instead of breaking open, with a blast of
// radius 130. The hero landing on it hard lights a 1.2 s fuse, shown by a
// ticking clock and a pulse; a crash, a heavy load or a blast sets it off
// without one. It holds nothing.
class BarrelBomb : public Barrel {
public:
    static constexpr float kBlastRadius = 130.0f;
    static constexpr float kFuse = 1.2f;

    BarrelBomb(File& file, const std::string& key, const TiXmlElement* entry);

    void Destruct() override;
    void SetDestruct() override;
    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "BarrelBomb";
    std::string GetClassName() const override { return kClassName; }

    // -1 while not lit.
    float GetFuse() const { return fuse; }

private:
    float fuse = -1.0f;
    AILoader bomb_outline;
    AnimatedSprite clock;
};
