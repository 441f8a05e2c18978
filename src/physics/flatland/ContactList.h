#pragma once

#include <ode/contact.h>
#include <ode/common.h>

#include <algorithm>
#include <vector>

#include "physics/flatland/vec2.h"

namespace Flatland {

class Object;

// The contacts of one pair of collision objects, turned into ODE contact
// records with the pair's surface values. One list is reused for every pair.
class ContactList {
public:
    static constexpr int kCapacity = 512;

    Object* first = nullptr;
    Object* second = nullptr;
    // Of each record only the surface mode, mu, bounce and bounce velocity,
    // the position, normal and depth in x and y, and g1/g2 (the two objects,
    // first in g1) are used; everything else stays zero.
    dContact contacts[kCapacity];
    int count = 0;
    // While set, AddContact turns the normal over: a pair test that hands
    // its work on with the arguments swapped keeps the normals' direction.
    bool swapped = false;
    // Objects that left the world during the running contact pass, if the
    // owner tracks them: a callback must not reach an object another
    // callback has just removed.
    const std::vector<const Object*>* removed = nullptr;

    ContactList();

    void Reset(Object* a, Object* b);
    // Dropped when the list is full.
    void AddContact(const vec2& position, const vec2& normal, float depth);
    // Surface values from both objects, then their contact callbacks.
    void Finalize();
    // The surface values alone: all a pair without callbacks needs.
    void SetSurfaces();
    // Whether Finalize runs a callback for the pair.
    static bool CallsBack(const Object& a, const Object& b);
    // One contact joint per contact, attached to the objects' bodies.
    void CreateJoints(dWorldID world, dJointGroupID group) const;
    static void CreateJoints(dWorldID world, dJointGroupID group, const dContact* contacts, int count);

private:
    void RunCallbacks();
    // Asked twice a pair; the list is almost always empty.
    bool IsRemoved(const Object* object) const
    {
        return removed && !removed->empty() && std::find(removed->begin(), removed->end(), object) != removed->end();
    }
};

} // namespace Flatland
