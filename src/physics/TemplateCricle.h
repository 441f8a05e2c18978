#pragma once

#include <string>

#include "physics/PhysicsCircleObject.h"

// A circle body that a level object of class T holds as a member (wheels,
// balls, heads): the room check and the world's view tests see the owner's
// camera box, so the part sleeps and wakes with its owner. T needs only a
// GetCameraBox() const. The owner outlives the part.
template <class T>
class TemplateCricle : public PhysicsCircleObject {
public:
    TemplateCricle(const T* owner_, const Vector2& centre, float radius)
        : PhysicsCircleObject(centre, radius), owner(owner_)
    {
    }

    Box2 GetCameraBox() const override { return owner->GetCameraBox(); }
    std::string GetClassName() const override { return "TemplateCricle"; }

    const T* owner;
};
