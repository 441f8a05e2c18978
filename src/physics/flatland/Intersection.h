#pragma once

#include "physics/flatland/Geometry.h"

namespace Flatland {

class ContactList;

// The narrow phase: whether two geometries touch, and where. Every normal
// points from the second geometry into the first. Find is only valid right
// after Test returned true for the same pair: the quad and terrain tests
// leave state for their finders (one copy a thread, so the functions are
// not reentrant).
class Intersection {
public:
    // Strict bounds overlap first, then the pair test of the two shapes.
    static bool Test(const Geometry& a, const Geometry& b);
    static void Find(const Geometry& a, const Geometry& b, ContactList& list);

    static bool TestQuadQuad(const Geometry& a, const Geometry& b);
    static bool TestQuadCircle(const Geometry& a, const Geometry& b);
    static bool TestQuadTerrain(const Geometry& a, const Geometry& b);
    static bool TestQuadComposite(const Geometry& a, const Geometry& b);
    static bool TestCircleQuad(const Geometry& a, const Geometry& b);
    static bool TestCircleCircle(const Geometry& a, const Geometry& b);
    static bool TestCircleTerrain(const Geometry& a, const Geometry& b);
    static bool TestCircleComposite(const Geometry& a, const Geometry& b);
    static bool TestTerrainQuad(const Geometry& a, const Geometry& b);
    static bool TestTerrainCircle(const Geometry& a, const Geometry& b);
    static bool TestTerrainTerrain(const Geometry& a, const Geometry& b);
    static bool TestTerrainComposite(const Geometry& a, const Geometry& b);
    static bool TestCompositeQuad(const Geometry& a, const Geometry& b);
    static bool TestCompositeCircle(const Geometry& a, const Geometry& b);
    static bool TestCompositeTerrain(const Geometry& a, const Geometry& b);
    static bool TestCompositeComposite(const Geometry& a, const Geometry& b);

    static void FindQuadQuad(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindQuadCircle(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindQuadTerrain(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindQuadComposite(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCircleQuad(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCircleCircle(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCircleTerrain(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCircleComposite(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindTerrainQuad(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindTerrainCircle(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindTerrainTerrain(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindTerrainComposite(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCompositeQuad(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCompositeCircle(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCompositeTerrain(const Geometry& a, const Geometry& b, ContactList& list);
    static void FindCompositeComposite(const Geometry& a, const Geometry& b, ContactList& list);

    // The least-overlap axis code of the last quad pair tested.
    static int LastQuadCode();

private:
    // Terrain and composite pairs work through their parts.
    static bool TestTerrainFirst(const Geometry& terrain, const Geometry& other);
    static void FindTerrainParts(const Geometry& terrain, const Geometry& other, ContactList& list);
    static bool TestCompositeFirst(const Geometry& composite, const Geometry& other);
    static void FindCompositeParts(const Geometry& composite, const Geometry& other, ContactList& list);
};

} // namespace Flatland
