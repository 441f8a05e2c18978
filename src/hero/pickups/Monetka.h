#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "hero/pickups/BaseMonetka.h"
#include "world/LoadedGameObject.h"

class File;

// The fixed coin: it hangs in the air bobbing about its rest point until
// the hero's body touches it. Placed in levels (its registry "Type" picks
// the coin) or laid out in rows by a fountain box; the hero's magnet drags
// its rest point along.
class Monetka : public LoadedGameObject, public BaseMonetka {
public:
    Monetka(File& file, const std::string& key, const TiXmlElement* entry);
    // A coin made in code at the point.
    Monetka(int type, const Vector2& position);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return pickup_box; }
    static constexpr const char* kClassName = "Monetka";
    std::string GetClassName() const override { return kClassName; }
    void SwapShadowSprite() override;

    // The hero's magnet: the pull lasts ten more updates.
    void EnableMoveCenter(const Vector2& point);

    // Score points, and the coin's value on its way to the money counter.
    int GetValue() const { return value; }

private:
    void SetUp(int type);
    void Bob();

    AnimatedSprite animation;
    AnimatedSprite shadow_animation;
    Vector2 rest_centre;
    Box2 pickup_box;
    int value = 0;
    int magnet_frames = 0;
    float shine = -1.0f;
    Box2 picture_box;
};
