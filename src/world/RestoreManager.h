#pragma once

#include <deque>
#include <set>
#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Box2.h"
#include "app/core/Vector2.h"

// The level's checkpoints: the points reached, newest last, and where the
// hero goes back to when it dies. A per-level manager, made last.
class RestoreManager : public BaseManager {
public:
    // The registering object is an identity only: compared, never used.
    struct Point {
        const void* id;
        Vector2 point;
    };

    // Physics categories a restored hero must not overlap.
    static constexpr unsigned kSolidMask = 0x40038a;
    static constexpr unsigned kSolidMaskLoose = 0x388;

    RestoreManager();
    ~RestoreManager() override;

    // Null while no level exists.
    static RestoreManager* Instance();
    std::string GetClassName() const override;

    // A reached checkpoint; clears the moving checkpoint's points.
    void AddPoint(const void* id, const Vector2& point);
    // A point of the moving checkpoint.
    void AddPointImp(const void* id, const Vector2& point);
    // Centre of the hero's body at the chosen point, for the hero's current box.
    Vector2 GetRestorePoint() const;
    Vector2 GetRestorePoint(const Box2& heroBox) const;

    // The hero's flight back, while it lasts.
    void Update();
    void Draw();

    const std::deque<Point>& GetPoints() const { return points; }
    const std::deque<Point>& GetSecondaryPoints() const { return secondary_points; }

private:
    struct Pass {
        unsigned mask;
        float lift;
        const char* log;
    };

    static void Add(std::deque<Point>& list, std::set<const void*>& ids, const void* id, const Vector2& point);
    // The centre of the first free box, newest point first; false when none is.
    static bool FindFree(const std::deque<Point>& list, const Box2& heroBox, const Pass& pass, Vector2& out);

    std::deque<Point> points;
    std::set<const void*> point_ids;
    std::deque<Point> secondary_points;
    std::set<const void*> secondary_ids;
};
