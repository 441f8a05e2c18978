#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A tree with a face on it that wakes as the hero comes near and falls
// asleep as he leaves; the wake value picks the face's frame.
class TreeFace : public LoadedGameObject {
public:
    TreeFace(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "TreeFace";
    std::string GetClassName() const override { return kClassName; }

    // The face frame the current wake value shows.
    int FaceFrame() const;

    AnimatedSprite face;
    // 0 asleep .. 1 awake.
    float wake = 0.0f;
    Vector2 face_offset;
};
