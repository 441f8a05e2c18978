#pragma once

#include <string>

#include "physics/PhysicsBoxObject.h"

// A box body that a level object of class T holds as a member (a cart's
// body): the room check and the world's view tests see the owner's camera
// box, so the part sleeps and wakes with its owner. T needs only a
// GetCameraBox() const. The owner outlives the part.
template <class T>
class TemplateBox : public PhysicsBoxObject {
public:
    // From the minimum corner a to the maximum corner b.
    TemplateBox(const T* owner_, const Vector2& a, const Vector2& b) : PhysicsBoxObject(a, b), owner(owner_) {}

    Box2 GetCameraBox() const override { return owner->GetCameraBox(); }
    std::string GetClassName() const override { return "TemplateBox"; }

    const T* owner;
};
