#pragma once

#include "physics/PhysicsObject.h"
#include "physics/flatland/Static.h"

// A segment that stays in place: the level's static collision lines. It
// never sleeps by room.
class PhysicsLineObjectStatic : public PhysicsObject {
public:
    PhysicsLineObjectStatic(const Vector2& a, const Vector2& b);
    ~PhysicsLineObjectStatic() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    // 7: how the collision lines recognise a static segment.
    int GetObjId() const override;
    Box2 GetCameraBox() const override;
    bool TestIntersection(const Box2& box) const override;
    bool TestIntersection(const Line2& s) const override;
    // A segment holds no point.
    bool TestIntersection(const Vector2& p) const override;
    bool FindIntersection(const Line2& s, Vector2& out) const override;
    std::string GetClassName() const override;

    Flatland::Static<Flatland::Line> object;
    Line2 segment;
    // Set by the collision lines for the lines they build: the group key,
    // the contour within the group, and -1 / 1 / 0 for a contour's first,
    // last and middle lines.
    int lineKey = 0;
    int contourIndex = 0;
    int contourEnd = 0;
};
