#pragma once

#include <ode/common.h>

#include <memory>

#include "app/core/ABox2.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Dynamic.h"

// The body of the walking and flying enemies, built after construction in
// one of three forms: a box on a wheel, a rounded box, or a wheel alone.
// The enemy supplies the camera box.
class PhysicsFragObject : public PhysicsObject {
public:
    PhysicsFragObject();
    ~PhysicsFragObject() override;

    Flatland::Object* GetObject() override;
    const Flatland::Object* GetConstObject() const override;
    void Draw() override;
    std::string GetClassName() const override;

    // Between the minimum corner a and the maximum corner b; lock asks for
    // the rotation lock. A body form is built once; later calls do nothing.
    void Create1(const Vector2& a, const Vector2& b, bool lock);
    void Create2(const Vector2& a, const Vector2& b, bool lock);
    void Create3(const Vector2& centre, float r);

    void EnableFixedAxis(bool on);
    void EnableGravity(bool on);
    // Hinges the body to the world at its centre.
    void EnableWorldAttach(bool on);
    void EnableAxisAttach(bool on, const Vector2& axis);

    ABox2 GetABox() const;
    void OnCollistion(PhysicsObject* other, const Vector2& p);
    // Up, left and right by the nearest side of the bounding box (not for
    // the wheel alone); down by the circle under the body.
    bool TestUpIntersection(const Vector2& p) const;
    bool TestDownIntersection(const Vector2& p) const;
    bool TestLeftIntersection(const Vector2& p) const;
    bool TestRightIntersection(const Vector2& p) const;

    std::unique_ptr<Flatland::Dynamic<Flatland::Composite>> object;
    Box2 box;
    // Owned: deleted with the object.
    dJointID rotationLock = nullptr;
    dJointID worldHinge = nullptr;
    int bodyForm = 0;
    DelegateProvider sideDelegates;
    CDelegate2<void, PhysicsObject*, const Vector2&> upEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> downEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> leftEvent;
    CDelegate2<void, PhysicsObject*, const Vector2&> rightEvent;

private:
    // The form's composite at the centre, with its body placed; false when
    // a form exists already.
    bool Begin(int form, const Vector2& centre);
    // Bounds and the optional rotation lock of a new form.
    void End(bool lock);
    bool HasSides() const;
    void DeleteJoint(dJointID& joint);
};
