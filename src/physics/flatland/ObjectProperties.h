#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace Flatland {

class ContactList;

// A collision object's parameter block: filtering, surface and callback.
struct ObjectProperties {
    // What the owners hand to SetMass when they give a body its mass.
    float mass = 5.0f;
    // +inf means no sliding.
    float friction = std::numeric_limits<float>::infinity();
    float bounce = 0.35f;
    // Minimum approach speed for a bounce.
    float bounceVelocity = 0.0f;
    // Two objects collide only when their groups share a bit.
    uint32_t group = 0xFFFFFFFFu;
    // Friction applies when this meets the other object's category.
    uint32_t frictionMask = 0xFFFFFFFFu;
    uint32_t category = 0;
    // Categories this object never collides with.
    uint32_t exclusion = 0;
    // Callbacks run only when both objects' masks share a bit.
    uint32_t callbackMask = 0xFFFFFFFFu;
    // Sees, changes or vetoes (by emptying the list) the pair's contacts.
    std::function<void(ContactList&)> callback;
};

} // namespace Flatland
