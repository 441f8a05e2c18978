/*
 * Animates a weed as a row of joints with one drawn segment for each, matched by index. Every
 * Update first lets bodies push the joints, then bends them back toward the rest direction, and
 * last lays a wave over them to place the quads. The wave goes into the segments alone and never
 * into the chain, so it does not build up. Push tests bodies against the segment positions left by
 * the previous frame.
 */
#include "effects/decoration/Seaweed.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"

namespace {

// Every category but bits 0 and 6.
constexpr unsigned kPushers = ~(1u | 64u);

void Grow(Box2& box, const Vector2& p)
{
    box.max = Vector2(std::fmax(box.max.x, p.x), std::fmax(box.max.y, p.y));
    box.min = Vector2(std::fmin(box.min.x, p.x), std::fmin(box.min.y, p.y));
}

}  // namespace

Seaweed::Seaweed(File& file, const std::string& name) : LoadedGameObject(file, name, false)
{
    // A record without exactly two points gets a random tip above its position; front() needs at
    // least one point to be there.
    if (points.size() != 2) {
        points.push_back(points.front());
        points[1] = position + Vector2(fRandom(60.0f) - 30.0f, fRandom(128.0f) + 128.0f);
    }
    const Vector2 foot = position;
    const Vector2 tip = points[1];
    rest = (tip - foot).Normalized();
    const float length = (tip - foot).Length();
    // A length of 2.5 segments gives joints at 0, 1 and 2. A zero length gives none, and the
    // object is then marked dead below.
    for (int k = 0; length / kSegment > static_cast<float>(k); ++k) {
        const Vector2 joint = foot + rest * (kSegment * static_cast<float>(k));
        chain.push_back(joint);
        // Even and odd segments take the two halves of the picture in turn.
        const float va = k % 2 == 0 ? 0.0f : 0.5f, vb = va + 0.5f;
        SeaweedSegment seg;
        seg.position = joint;
        seg.uv[0] = Vector2(0.0f, va);
        seg.uv[1] = Vector2(0.0f, vb);
        seg.uv[2] = Vector2(1.0f, vb);
        seg.uv[3] = Vector2(1.0f, va);
        segments.push_back(seg);
    }
    phase = fRandom(1.5f);
    if (chain.empty())
        alive = false;
}

Seaweed::~Seaweed() = default;

void Seaweed::Update()
{
    if (chain.empty())
        return;
    const float dt = GameEngine::GetDeltaTime();
    Push(dt);
    SpringBack(dt);
    Wave();
}

void Seaweed::Push(float dt)
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    Box2 box;
    box.Set3(chain.back(), GetSpriteBox().GetCentre());
    for (const SeaweedSegment& seg : segments)
        Grow(box, seg.position);
    const PhysicsSystem::ObjectList bodies = physics->FindIntersectionD(box, kPushers);
    const size_t n = chain.size();
    // The bounds keep f - 1 and f + 1 inside the chain, so a weed of fewer than three joints is
    // not pushed.
    for (size_t f = 1; f + 1 < n; ++f) {
        Vector2 v(0.0f, 0.0f);
        for (PhysicsObject* body : bodies) {
            if (body->GetAABB().TestIntersection(segments[f].position)) {
                v = body->GetVelocity();
                break;
            }
        }
        // The share grows with the joint's index, and both neighbours follow by half, which
        // spreads the bend.
        const Vector2 shift = v * (dt * 0.025f * static_cast<float>(f));
        chain[f + 1] += shift * 0.5f;
        chain[f] += shift;
        chain[f - 1] += shift * 0.5f;
    }
}

void Seaweed::SpringBack(float dt)
{
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        // The pull toward rest also changes the spacing, so the next line restores it, from the
        // already settled joint below.
        chain[i + 1] += rest * (50.0f * dt);
        chain[i + 1] = chain[i] + (chain[i + 1] - chain[i]).Normalized() * kSegment;
    }
}

void Seaweed::Wave()
{
    const float time = GameEngine::GetGameTime();
    const float n = static_cast<float>(chain.size());
    for (size_t k = 1; k < chain.size(); ++k) {
        const float i = static_cast<float>(k);
        // Grows from 0.39 at joint 1 to 0.86 at joint 4, so the weed swings little near the foot
        // and by almost 5 units far up.
        const float a = 1.0f - std::exp(-i / 2.0f);
        // The phase falls with time and rises with the index, so the wave travels toward the tip.
        const float h = std::sin(0.8f * i - 1.6f * (time + phase));
        const Vector2 w = rest * (5.0f * a * h);
        const Vector2 m = chain[k] + Vector2(w.y, -w.x);
        // Already moved in this pass, or the foot for k = 1, so each quad begins where the one
        // below ends.
        const Vector2 p = segments[k - 1].position;
        const Vector2 across = Vector2(m.y - p.y, -(m.x - p.x)).Normalized();
        // The half-width is zero at the last joint, closing the weed to a point. The lower width
        // wp equals the wm of the segment below, so the outline has no steps.
        const float wm = kSegment * (1.0f - std::exp((i - n + 1.0f) / 2.0f));
        const float wp = kSegment * (1.0f - std::exp((i - n) / 2.0f));
        SeaweedSegment& seg = segments[k];
        seg.position = m;
        seg.corner[0] = m - across * wm;
        seg.corner[1] = p - across * wp;
        seg.corner[2] = p + across * wp;
        seg.corner[3] = m + across * wm;
    }
}

void Seaweed::Draw()
{
    for (const SeaweedSegment& seg : segments)
        sprite.DrawQuad(seg.corner, seg.uv);
}

Box2 Seaweed::GetCameraBox() const
{
    Box2 box;
    // Spans the two end points as set at construction; the margin leaves room for the swaying.
    box.Set3(points[0], points[1]);
    return box.GetExtBos(Vector2(64.0f, 64.0f));
}
