#pragma once

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// A disc; points on the rim are inside.
class Circle2 {
public:
    Vector2 centre;
    float r = 0.0f;

    Circle2() = default;
    Circle2(const Vector2& centre_, float r_) : centre(centre_), r(r_) {}
    void Set(const Vector2& centre_, float r_)
    {
        centre = centre_;
        r = r_;
    }

    bool TestIntersection(const Vector2& p) const;
    bool TestIntersection(const Line2& s) const;
    bool TestIntersection(const Box2& box) const;
    bool TestIntersection(const Circle2& other) const;
    // The mean of the points where s crosses the rim; a segment wholly
    // inside crosses nowhere.
    bool FindIntersection(const Line2& s, Vector2& out) const;
    bool FindIntersection(const Box2& box, Vector2& out) const;
    // The point of this rim facing the other centre; out is untouched on false.
    bool FindIntersection(const Circle2& other, Vector2& out) const;
    Box2 GetBox() const;

    // Debug drawing over "white.tga": the rim as twelve chords and one
    // diameter at angle degrees.
    void draw() const { draw(0.0f); }
    void draw(float angle) const;
};
