#pragma once

#include "physics/flatland/Quad.h"

namespace Flatland {

class ContactList;

// Separating-axis test of two oriented quads and the face clipping that
// turns the least-overlap axis it found into contact points. Find relies on
// the record that Test left for the same pair.
class QuadPair {
public:
    bool Test(const Quad& a, const Quad& b);
    void Find(const Quad& a, const Quad& b, ContactList& list) const;

    // Least-overlap axis: 0 uA, 1 wA, 2 uB, 3 wB; plus 4 when the centre
    // offset points along the axis.
    int code = 0;

private:
    // d = A.centre - B.centre and the axis products u/w of A against u/w of B.
    vec2 d;
    float uu = 0.0f, uw = 0.0f, wu = 0.0f, ww = 0.0f;
    float absUu = 0.0f, absUw = 0.0f, absWu = 0.0f, absWw = 0.0f;
};

} // namespace Flatland
