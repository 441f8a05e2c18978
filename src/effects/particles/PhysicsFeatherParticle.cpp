/*
 * Moves a cut-out polygon without the physics system, adding a fading push away from the blast to
 * a steadily growing fall. The constructor takes the middle of the vertices and of the picture
 * coordinates; Draw uses them as pivot and fan centre, so the vertices stay as given and only
 * position and angle change.
 */
#include "effects/particles/PhysicsFeatherParticle.h"

#include <algorithm>
#include <cmath>

#include "app/core/Box2.h"
#include "app/engine/GameEngine.h"
#include "app/core/Countdown.h"
#include "effects/shattering/EffectGeometry.h"
#include "world/FrameStep.h"

PhysicsFeatherParticle::PhysicsFeatherParticle(const Vector2& centre, const Sprite& picture_,
                                               const std::vector<Vector2>& vertices_, const std::vector<Vector2>& uvs_,
                                               int zLevel, Vector2 blastCentre, float speed, float life_,
                                               float startAlpha)
    : picture(picture_),
      start_alpha(startAlpha),
      life(life_),
      initial_life(life_),
      uvs(uvs_),
      vertices(vertices_),
      position(centre),
      blast_centre(blastCentre)
{
    z = zLevel;
    Box2 bounds;
    bounds.Set4(vertices, Vector2(0.0f, 0.0f));
    vertex_centre = bounds.GetCentre();
    const Vector2 half = bounds.GetHalfSize();
    orientation = half.y > half.x ? 90.0f : 0.0f;
    Box2 uvBounds;
    uvBounds.Set4(uvs, Vector2(0.0f, 0.0f));
    uv_centre = uvBounds.GetCentre();
    push_velocity = (vertex_centre - blast_centre).Normalized() * speed;
}

void PhysicsFeatherParticle::Update()
{
    const float dt = FrameDeltaTime();
    fall_velocity += gravity * dt;
    CountDown(push_timer, dt);
    // The timer doubles as the push's weight: at 0.5 the piece keeps half its outward speed, and
    // at 0 only the fall is left.
    const Vector2 v = push_velocity * push_timer + fall_velocity;
    position += v * dt;
    // Eases the turn in so that the piece starts unrotated, as it lay in the picture: the ramp is
    // 0 at birth and reaches 1 once the timer is down to 0.8.
    const float ramp = std::min(5.0f * (1.0f - push_timer), 1.0f);
    angle = ramp * (Vector2(-v.y, v.x).GetAxisAngle() + orientation);
    CountDown(life, dt);
}

void PhysicsFeatherParticle::Draw()
{
    const float k = initial_life > 0.0f ? life / initial_life : 0.0f;
    const float alpha = std::clamp(start_alpha * k, 0.0f, 1.0f);
    // Sways 10 degrees to either side on the shared game clock, so feathers swing in step.
    const float a = std::sin(5.0f * GameEngine::GetGameTime()) * 10.0f + angle;
    const size_t n = std::min(vertices.size(), uvs.size());
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Alpha scales the outline as well as the opacity: at 0.5 the piece is half as large and
        // half transparent.
        picture.DrawTriangle(position, uv_centre, position + TurnDegrees(vertices[i] - vertex_centre, a) * alpha,
                             uvs[i], position + TurnDegrees(vertices[j] - vertex_centre, a) * alpha, uvs[j], 1.0f,
                             1.0f, 1.0f, alpha);
    }
}

bool PhysicsFeatherParticle::IsEndOfLife()
{
    return life <= 0.0f;
}

std::string PhysicsFeatherParticle::GetClassName() const
{
    return "PhysicsStripParticle";
}
