#pragma once

#include <ode/contact.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "physics/LineColumns.h"

class PhysicsLineObjectStatic;
class PhysicsObject;

// The level's static collision lines. Terrain objects hand in their
// outlines as loose segments while the level loads; when it has loaded,
// shared edges are dropped, the rest chained, merged and cut into contours,
// and each remaining segment becomes a static line body. One-way lines let
// bodies pass from their back side. A per-level manager and a singleton.
class ColliderSystem : public BaseManager {
public:
    // One collected segment.
    struct LineData {
        Line2 line;
        // 0 for a segment steeper than 45 degrees.
        float friction = 0.0f;
        float bounceVelocity = 0.0f;
        float bounce = 0.0f;
        uint32_t group = 0;
        uint32_t exclusion = 0;
        uint32_t category = 0;
        // Segments are cleaned up only with segments of the same key.
        int key = 0;
        bool oneWay = false;
        bool removed = false;
    };

    // A body passing through a one-way contour, for ticks more frames.
    struct CDData {
        // Compared, never dereferenced.
        PhysicsObject* object = nullptr;
        int ticks = 0;
        int key = 0;
        int contour = 0;
    };

    using LineList = std::vector<LineData>;

    ColliderSystem();
    ~ColliderSystem() override;

    static ColliderSystem* Instance();
    std::string GetClassName() const override;

    // Only segments added before the level-loaded event become bodies.
    void addLineStatic(const Line2& line, float friction, float bounce, float bounceVelocity, unsigned group,
                       unsigned exclusion, unsigned category, int key, bool oneWay);
    // The four edges clockwise, key -1, so that each edge's left normal
    // points out of the box.
    void addBoxStatic(const Box2& box, float friction, float bounce, float bounceVelocity, unsigned group,
                      unsigned exclusion, unsigned category);
    // The load step, on the level-loaded event.
    void onLoadLevel();
    // Runs the load step on the level's loaded event; the level world wires it.
    void ListenToLevelLoaded(CDelegate0<void>& loaded);

    // Orders the segments into chains, turning segments round as needed.
    void sortLines(LineList& list) const;
    // Merges collinear and nearly straight neighbours; one-way segments stay.
    void optimizeLines(LineList& list) const;
    // Cuts the list into contours of segments joined end to start.
    std::vector<LineList> GetCounturs(const LineList& list) const;
    // p lies inside s rather than at one of its ends.
    bool isDivideLineData(const LineData& s, const Vector2& p) const;
    LineList divideLine(const LineData& s) const;
    // Drops shared edges, cutting overlapping parallel segments first.
    void deleteIdentLines(LineList& list) const;

    // The one-way rule: true lets the other body pass this step.
    bool OnCollisionAdv(PhysicsObject* other, PhysicsObject* lineBody, const dContact& contact);
    // Counts the pass-through records down, once a frame.
    void Update();
    // A line body made at once; the group and exclusion are not applied.
    void addLineDynamic(const Line2& line, float friction, float bounce, float bounceVelocity, unsigned group,
                        unsigned exclusion, bool oneWay);
    // The first moving line identical to the segment, in either direction.
    void delLineDynamic(const Line2& line);
    void ClearDynamic();
    // Deletes every line body; the queries then see none.
    void Clear();
    // The static line body with these end points, in this direction.
    PhysicsLineObjectStatic* CirculitUpLine(const Line2& line) const;
    bool TestIntersection(const Box2& box) const;
    // The crossing of the probe with a static line nearest to probe.a; out
    // is left alone without one.
    bool FindIntersection(const Line2& probe, Vector2& out) const;
    // Also the hit line's unit normal, turned so that its y is not negative.
    bool FindIntersectionExt(const Line2& probe, Vector2& out, Vector2& normal) const;
    void draw();
    // Forgets the records of a body that is going away.
    void delPassThrough(const PhysicsObject* object);

    std::vector<PhysicsLineObjectStatic*> lineObjects;
    DelegateProvider delegates;
    std::map<int, LineList> lineGroups;
    std::deque<LineData> staticLines;
    // The bodies the queries scan: those of lineObjects, in the same order.
    std::deque<PhysicsLineObjectStatic*> contourLines;
    std::deque<PhysicsLineObjectStatic*> dynamicLines;
    std::deque<CDData> passThrough;

private:
    void BuildGroup(LineList lines);
    void RemoveSharedEdges(LineList& lines) const;
    PhysicsLineObjectStatic* MakeBody(const LineData& s, int contour, int end);
    CDData* FindRecord(const PhysicsObject* object, int key, int contour);
    // The body of the crossing nearest to probe.a closer than best; out is
    // written only for a hit.
    const PhysicsLineObjectStatic* NearestCrossing(const Line2& probe, float best, Vector2& out) const;

    // contourLines filed by column, made again at the first query after a
    // change, and the scratch list of a query's candidates.
    mutable LineColumns contourColumns;
    mutable std::vector<size_t> candidates;

    // Each moving line is a contour of its own for the pass-through records.
    int nextMovingContour = 0;
};

// The 64-unit cell of a segment's midpoint, for the shared-edge search.
int getLineHash(const Line2& line);
