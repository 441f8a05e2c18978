#pragma once

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// Breaks a picture placed in the world without an outline: a grid over the
// picture, each cell cut into four triangles around a random point, each
// triangle thrown away from a blast centre as a TriangleParticle.
class SprtieToParticlesSeparator {
public:
    // position: where the picture's texture coordinate (0, 0) lies.
    SprtieToParticlesSeparator(const Sprite& picture, const Vector2& position, int n);
    SprtieToParticlesSeparator(const Sprite& picture, const Vector2& position, int columns, int rows);

    // Pieces near the blast fly fastest. Can break the picture again.
    void Explore(const Vector2& centre, float speed, const Vector2& acceleration, Vector2 baseVelocity, float lifeMin,
                 float lifeMax, bool fade, float spinFactor, int z);

    Sprite picture;
    Vector2 position;
    int columns;
    int rows;

private:
    void Throw(const Vector2 (&corner)[3], const Vector2& centre, float speed, const Vector2& acceleration,
               const Vector2& baseVelocity, float life, bool fade, float spinFactor, int z);
};
