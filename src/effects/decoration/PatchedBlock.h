#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// One piece of a ground strip: the body band, the edge band over it and the
// shadow, each a quad from the curve outward along the normals.
struct StripSegment {
    LoadedGameObject::TexturedQuad block;
    LoadedGameObject::TexturedQuad edge;
    LoadedGameObject::TexturedQuad shadow;
};

// A ground strip: the record's polyline smoothed into a curve and laid with
// a repeating body texture, an optional edge texture and shadow, and
// optional static collision lines. Built once; nothing moves afterwards.
class PatchedBlock : public LoadedGameObject {
public:
    PatchedBlock(File& file, const std::string& name, const TiXmlElement* settings);
    ~PatchedBlock() override;

    void Draw() override {}
    // Body bands at z-level 4, shadows and edges at 5.
    void Draw(int z) override;
    bool CanDrawZLevel(int z) const override { return z == 4 || z == 5; }
    Box2 GetCameraBox() const override { return strip_box; }
    static constexpr const char* kClassName = "PatchedBlock";
    std::string GetClassName() const override { return kClassName; }

    // Uniform cubic B-spline through the control points, eight samples a
    // span, whole units but for the exact last point.
    static std::vector<Vector2> Smooth(const std::vector<Vector2>& control);
    static std::vector<Vector2> Normals(const std::vector<Vector2>& samples);

    Box2 strip_box;
    Sprite block_sprite;
    Sprite edge_sprite;
    Sprite shadow_sprite;
    bool has_shadow = false;
    bool has_edge = false;
    std::vector<StripSegment> segments;

private:
    void BuildSegments(const std::vector<Vector2>& samples, bool collisionLines);
};
