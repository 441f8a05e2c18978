/*
 * Moves, turns and draws one triangle held as world-space corners around a centroid. Set fills in
 * the whole state; each Update then shifts corners and centroid together and turns the corners
 * about the centroid, and Draw scales them without changing the stored points.
 */
#include "effects/shattering/TriangleParticle.h"

#include "effects/shattering/EffectGeometry.h"
#include "world/FrameStep.h"

Vector2 GetTriangleCenter(Vector2 a, Vector2 b, Vector2 c)
{
    return (a + b + c) / 3.0f;
}

TriangleParticle::TriangleParticle(const Vector2&, const Vector2&) {}

void TriangleParticle::Set(const Sprite& picture_, Vector2 p1, Vector2 t1, Vector2 p2, Vector2 t2, Vector2 p3,
                           Vector2 t3, Vector2 velocity_, Vector2 acceleration_, float life_, float angle_,
                           float spin_, int zLevel, bool fade_)
{
    picture = picture_;
    corners[0] = {p1, t1};
    corners[1] = {p2, t2};
    corners[2] = {p3, t3};
    velocity = velocity_;
    acceleration = acceleration_;
    life = life_;
    initial_life = life_;
    angle = angle_;
    spin = spin_;
    z = zLevel;
    fade = fade_;
    centroid = GetTriangleCenter(p1, p2, p3);
}

void TriangleParticle::Update()
{
    // A killed or expired piece no longer moves while it waits to be removed.
    if (life == 0.0f)
        return;
    const float dt = FrameDeltaTime();
    life -= dt;
    if (life < 0.0f) {
        life = 0.0f;
        return;
    }
    // The step uses the velocity from before this frame's acceleration.
    const Vector2 step = velocity * dt;
    for (Corner& c : corners)
        c.point += step;
    centroid += step;
    velocity += acceleration * dt;
    angle += spin * dt;
    // Turns by this frame's share of spin, not by the total angle, because the corners already
    // hold the earlier turns. The centroid must have moved first, or the corners would circle its
    // old place.
    for (Corner& c : corners)
        c.point = centroid + TurnDegrees(c.point - centroid, spin * dt);
}

void TriangleParticle::Draw()
{
    // One factor drives size and opacity: at half life a fading piece is half as large and half
    // opaque. Without fade, or with no initial life to divide by, it stays at 1.
    const float k = fade && initial_life > 0.0f ? life / initial_life : 1.0f;
    Vector2 points[3];
    Vector2 uvs[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = centroid + (corners[i].point - centroid) * k;
        uvs[i] = corners[i].uv;
    }
    picture.DrawTriangle(points, uvs, 1.0f, 1.0f, 1.0f, k);
}

bool TriangleParticle::IsEndOfLife()
{
    return life <= 0.0f;
}
