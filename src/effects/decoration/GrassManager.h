#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/core/Box2.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// The edge grass of the level: objects hand in polylines while the level
// loads; at the level-loaded event polylines that continue one another are
// joined into strips, each segment gets one textured quad, and each z-level's
// strips are drawn right after that level's objects. A per-level manager.
class GrassManager : public BaseManager {
public:
    static constexpr int kTypes = 10;
    static constexpr int kMinZ = -16;
    static constexpr int kMaxZ = 16;

    struct GrassType {
        Sprite body;
        Sprite left;
        Sprite right;
        // Picture units of the body's height on the side away from the normal.
        float inset = 0.0f;
    };

    // One segment's quad, also in the flat form of the renderer's fan call.
    struct QuadData2 {
        Vector2 corner[4];
        Vector2 uv[4];
        std::vector<float> xyz;
        std::vector<float> st;
    };

    // One strip; quads exist only after the level-loaded event.
    struct UpGrass {
        std::vector<QuadData2> quads;
        std::vector<Vector2> points;
        int type = 0;
        int z_level = 0;
        bool upright = false;
        Box2 box;
        float width_scale = 1.0f;
        Vector2 parallax_factor;
        Vector2 parallax_origin;
    };

    GrassManager();
    ~GrassManager() override;

    // Null while no level exists.
    static GrassManager* Instance();

    // Queues a strip; only strips queued before the level-loaded event are
    // built. A strip outside the z-levels or the types is dropped.
    void AddGrass(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
                  const Vector2& parallaxFactor, const Vector2& parallaxOrigin);
    // Joins and builds the queued strips.
    void OnLoadLevel();
    void Draw(int z);

    const std::deque<UpGrass>& GetStrips() const { return strips; }
    bool HasGrass(int z) const;

    GrassType types[kTypes];

private:
    static bool Joinable(const UpGrass& g, const UpGrass& e);
    // Joins e onto g when one ends where the other starts.
    static bool Join(UpGrass& g, const UpGrass& e);
    void Merge();
    // One segment's corners, offset by the scaled normals at its two ends.
    static QuadData2 SegmentQuad(const Vector2& a, const Vector2& b, const Vector2& na, const Vector2& nb,
                                 float height, float inset);
    void Build(UpGrass& strip) const;
    // False when the strip has no cap to draw.
    bool DrawCaps(const UpGrass& strip, const Vector2& offset);

    std::deque<UpGrass> strips;
    DelegateProvider delegates;
    int has_grass[kMaxZ - kMinZ + 1] = {};
};
