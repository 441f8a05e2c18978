#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "effects/water/WaterAir.h"
#include "effects/water/WaterWaves.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A body of water made from the polyline a level designer drew: a smooth
// surface sampled into columns 24 units apart, drawn as a bobbing textured
// band over a deep body and a back layer, and the point and box queries
// through which the rest of the game asks where the water is. Each frame
// it lifts floating bodies, slows everything in it, raises waves and
// splashes, tells enemies they are wet and runs the hero's air.
class SplineWater : public LoadedGameObject {
public:
    static constexpr float kColumnStep = 24.0f;
    // Height of the surface band; displacements are in these units.
    static constexpr float kBand = 64.0f;
    static constexpr float kDefaultDepth = 1024.0f;
    // The z-level of the deep body drawn behind everything in the water.
    static constexpr int kBackZ = -4;
    // Flag bits of the physics objects the water reads.
    static constexpr unsigned kFloats = 2;
    static constexpr unsigned kNoSplash = 4;
    static constexpr unsigned kFloatsInLava = 64;
    static constexpr unsigned kHeavyRotation = 256;

    struct Column {
        // On the surface curve at rest.
        Vector2 position;
        // In units of kBand, within [-1, 1].
        float displacement = 0.0f;
        // Distance along the surface curve from its start.
        float arc = 0.0f;
        // This frame's sum of the waves, at most 1.
        float wave = 0.0f;
    };
    using Wave = WaterWaves::Wave;

    SplineWater(File& file, const std::string& name);
    ~SplineWater() override;
    SplineWater(const SplineWater&) = delete;
    SplineWater& operator=(const SplineWater&) = delete;

    void Update() override;
    void Draw() override {}
    void Draw(int z) override;
    bool CanDrawZLevel(int z) const override;
    Box2 GetCameraBox() const override;
    void FinishRestore() override;
    static constexpr const char* kClassName = "SplineWater";
    std::string GetClassName() const override { return kClassName; }

    // The bodies of the surface's box, the hero included.
    virtual void UpdatePhysics(std::deque<PhysicsObject*>& list);
    // Splash drops around the point; false when the point is off screen or
    // the surface does not lie under the whole splash.
    virtual bool BulkParicles(const Vector2& point, float width, float speed, float ignored, int count);

    // Drag, waves and splashes of the bodies of the surface's box.
    void UpdateWaves(std::deque<PhysicsObject*>& list);
    // The idle motion of the columns around the camera.
    void UpdateWater();

    // Queries about the resting surface, moved by the level offset.
    float GetUpY() const;
    bool TestIntersection(const Vector2& p) const;
    bool FindIntersection(const Vector2& p, Vector2& out) const;
    bool TestUpIntersection(const Box2& b) const;
    float GetT(const Vector2& p) const;
    // The moving surface between two x.
    void GetCurLines(float x0, float x1, std::deque<Line2>& out) const;
    bool GetCurPoints(float x0, float x1, std::vector<Vector2>& out) const;
    // The columns drawn for a view box: the strips start at first - 1 and
    // hold 2 (last - first) vertices; false when nothing is to be drawn.
    bool GetDrawColumns(const Box2& view, int& first, int& last) const;

    // The surface above or below the point, within 6000 units; null when none.
    static SplineWater* GetSplineWater(const Vector2& p);
    static void GetLines(float x0, float x1, std::deque<Line2>& out);
    static bool GetPoints(float x0, float x1, std::vector<Vector2>& out);
    // Splashes every surface under the point.
    static void Bulk(const Vector2& point, float width, float speed, float ignored, int count);
    // Column index estimated from an offset along x, safe for any float.
    static int ColumnIndex(float offset);

    // Every surface of the level, lava included, in construction order.
    static std::deque<SplineWater*> waters;

    std::vector<Column> columns;
    WaterWaves waves;
    AnimatedSprite surface_animation;
    Sprite body_picture;
    Sprite back_picture;
    // Horizontal speed forced on floating bodies; 0 = none.
    float current = 0.0f;
    float band_bottom = 0.0f;
    Box2 water_box;
    float depth = kDefaultDepth;
    // Written by the water-level script.
    float level_offset = 0.0f;
    float level_speed = 0.0f;
    WaterAir air;
    std::vector<float> surface_xyz;
    std::vector<float> surface_uv;
    std::vector<float> gap_xyz;
    std::vector<float> gap_uv;
    std::vector<float> back_xyz;
    // What is left of each body's splash cooldown, by the body's serial.
    std::map<uint64_t, float> splash_cooldowns;

protected:
    // What differs between water drops and lava drops.
    struct DropStyle {
        const char* picture;
        bool jitter;
        bool turn;
        float life_spread;
        float alpha_start;
        bool keeps_z;
    };

    static float DeltaTime();
    // The bodies of the surface's box.
    std::deque<PhysicsObject*> FindBodies() const;
    bool BulkDrops(const Vector2& point, float width, float speed, int count, const DropStyle& style);
    float MovingY(int k) const;

private:
    void BuildColumns(const std::vector<Vector2>& spline);
    void BuildVertexArrays();
    void FloatBody(PhysicsObject& body, float dt);
    void Splash(PhysicsObject& body, float dt);
    // The pair of columns k, k + 1 around x, or -1.
    int FindPair(float x) const;
    Line2 RestingPair(int k) const;
    void DrawFront(int first, int last);
    void DrawBack(int first, int last);
};
