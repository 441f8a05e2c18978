#pragma once

#include <ode/common.h>

#include "app/core/Circle2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// The hero's body: an upright pill (a box between two end circles) with
// its rotation locked, a one-shot horizontal brake, and tests that tell
// from which side a contact point touches it. The hero supplies the camera
// box.
class PhysicsHeroObject : public PhysicsObject {
public:
    // From the minimum corner a to the maximum corner b.
    PhysicsHeroObject(const Vector2& a, const Vector2& b);
    ~PhysicsHeroObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    std::string GetClassName() const override;

    // Raises the side event of the contact point (down, up, left, right;
    // the first that matches).
    void OnCollistion(PhysicsObject* other, const Vector2& p);
    // The one-shot brake, once the horizontal speed is not 0.
    void Update();

    Circle2 GetUpCircle() const;
    Circle2 GetDownCircle() const;
    bool TestUpIntersectionMin(const Vector2& p) const;
    bool TestUpIntersection(const Vector2& p) const;
    bool TestUpIntersection2(const Vector2& p) const;
    bool TestDownIntersection(const Vector2& p) const;
    bool TestDownIntersectionFrag(const Vector2& p) const;
    bool TestDownIntersectionFragMin(const Vector2& p) const;
    bool TestDownIntersection2(const Vector2& p) const;
    bool TestLeftIntersection(const Vector2& p) const;
    bool TestRightIntersection(const Vector2& p) const;

    Flatland::Dynamic<Flatland::Composite> object;
    // The construction box; the side tests place a copy on the current centre.
    Box2 box;
    float brakeRate = 0.0f;
    bool brakeRequest = true;
    dJointID rotationLock = nullptr;
    CDelegate2<void, PhysicsObject*, const Vector2&> upEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> downEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> leftEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> rightEvent;

private:
    // The probe down circle: the down circle grown by 2.
    Circle2 GetProbeCircle() const;
    // The middle box between the two circle centres, on the current centre.
    Box2 GetMiddleBox() const;
    // Along the body's up direction, from the centre to an end circle's centre.
    Vector2 EndOffset() const;
    // p lies in the circle and |dy| < 0.4 |dx| on the given side.
    bool SideOfCircle(const Circle2& circle, const Vector2& p, bool left) const;
    bool SideOfBody(const Vector2& p, bool left) const;
};
