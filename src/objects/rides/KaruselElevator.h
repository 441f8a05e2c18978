#pragma once

#include <string>

#include <ode/contact.h>

#include "app/core/Box2.h"
#include "physics/PhysicsBoxObject.h"

class Karusel;

// One seat of a carousel: a box hanging from a hinge on the wheel's rim.
// Only the hero's category meets it; a body that comes from above is
// caught and carried, one that comes from the side or from below passes
// through until it has been away for a few frames. Owned by its carousel.
class KaruselElevator : public PhysicsBoxObject {
public:
    // Frames a contact keeps the seat solid or the touch remembered.
    static constexpr int kHoldFrames = 5;

    KaruselElevator(const Karusel* owner, const Box2& box);

    // True lets the other body pass in this step.
    bool OnCollision(PhysicsObject* other, PhysicsObject* self, const dContact& contact);
    void Draw() override {}
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override { return "KaruselElevator"; }
    // Counts both counters down toward 0; once a frame.
    void Update();

    int GetSolid() const { return solid; }
    int GetTouch() const { return touch; }

private:
    const Karusel* owner;
    int solid = 0;
    int touch = 0;
};
