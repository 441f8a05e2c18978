#pragma once

#include <string>
#include <vector>

#include "app/core/ABox2.h"
#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/GameObject.h"

class File;

// A level object made from one record of the level file, or in code: a
// picture with its placement plus an optional geometry (rounded quad, spline
// area, band along a path, box), its draw batches, collision edges and grass.
class LoadedGameObject : public GameObject {
public:
    // The geometry kinds of a record.
    enum Kind {
        kSimple = 0,
        kGroundSpline = 1,
        kBandPath = 2,
        kCentredBandPath = 3,
        kPlain = 4,
        kStretchedBox = 5,
        kCeilingSpline = 6,
        kVerticalBandPath = 7,
        kTiledBox = 8,
    };

    struct TexturedTriangle {
        Vector2 corner[3];
        Vector2 uv[3];
    };
    struct TexturedQuad {
        Vector2 corner[4];
        Vector2 uv[4];
    };

    // Reads one record; the bool is not used.
    LoadedGameObject(File& file, const std::string& key, bool);
    LoadedGameObject(const std::string& pictureName, const Vector2& position, int zLevel);

    static void SkipFileObject(File& file);

    void EnableStencil() override;
    void Update() override;
    void DrawShadow(int) override {}
    void Draw() override;
    void Draw(int) override {}
    int GetZLevel() const override { return z_level; }
    bool CanDrawZLevel(int z) const override { return z == z_level; }
    Box2 GetCameraBox() const override;
    void ReloadSprites() override;
    std::string GetClassName() const override { return "LoadedGameObject"; }
    virtual void SwapShadowSprite();

    void DrawShadow2();
    // The picture at the position: a decoration's plain drawing.
    void DrawSimple();
    Box2 GetSpriteBox() const;
    ABox2 GetAxisBox() const;
    // The current parallax offset.
    Vector2 GetXOfs() const;
    bool IsParallax() const;
    // Whether v is the zero vector, to the tolerance of the geometry.
    static bool NearZero(const Vector2& v);

    void RebuildDrawData();
    void BuildSimple();
    void BuildSpline(bool ceiling);
    void BuildPath(float centring, bool vertical);
    void BuildScaled();
    void RebuildBox();
    void BuildColliders();
    void BuildGrass();
    void BuildTrianglesListFan();

    std::vector<Vector2> points;
    int blend = 2;
    Vector2 parallax_factor;
    Vector2 parallax_origin;
    Vector2 position;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    float rotation = 0.0f;
    bool flip_x = false;
    bool flip_y = false;
    int z_level = 0;
    int kind = 0;
    bool repeat_x = false;
    bool repeat_y = false;
    float shadow_distance = 10.0f;
    float shadow_value1 = 0.5f;
    int shadow_value2 = 0;
    float shadow_angle = 0.0f;
    float shadow_value3 = 1.0f;
    bool shadow_build = false;
    bool no_shadow = false;
    bool no_stencil = false;
    Sprite sprite;
    Sprite second_sprite;
    int anchor = 0;
    Box2 draw_box;
    bool grass = false;
    signed char surface = 0;
    bool collider_top = false;
    bool collider_bottom = false;
    bool collider_left = false;
    bool collider_right = false;
    bool pinned_down = false;
    bool static_ready = false;
    std::vector<float> spline_xyz;
    std::vector<float> spline_uv;
    std::vector<float> path_xyz;
    std::vector<float> path_uv;
    float quad_xyz[12] = {};
    float quad_uv[8] = {};
    std::string picture_name;
    std::string tag;
    std::string tag2;
    unsigned char param1[8] = {};
    unsigned char param2[8] = {};
    // The record's number in its level file (0 for objects made in code),
    // named by the errors of its parameters.
    int record_number = 0;
    bool visible = true;
    std::vector<TexturedTriangle> triangles;
    std::vector<TexturedQuad> quads;
    std::vector<Vector2> top_edge;
    std::vector<Vector2> bottom_edge;
    std::vector<Vector2> left_edge;
    std::vector<Vector2> right_edge;
    Box2 point_box;

private:
    bool HasTag(const char* name) const { return tag.find(name) != std::string::npos; }
    Vector2 Size() const;
    void DrawByKind();
    void DrawSpline();
    void DrawPath();
    void DrawScaled();
    void DrawScaledCycled();
    void EdgesOfRoundedOutline(const std::vector<Vector2>& outline);
    void ApplyKeyRules(const std::string& key);
    void LayGrass(bool upright);

    // Whether BuildSimple filled the prebuilt quad.
    bool quad_built = false;
};
