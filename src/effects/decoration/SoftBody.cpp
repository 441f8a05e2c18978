/*
 * Sixteen capsules are laid on a circle sized from the picture and closed into a loop by hinges,
 * after which physics alone moves them. The constructor first derives one texture coordinate per
 * outline point, then hands the radius to BuildRing. The capsules and joints are kept in step by
 * index, and the destructor undoes the joints before the capsules.
 */
#include "effects/decoration/SoftBody.h"

#include <cmath>
#include <vector>

#include <ode/objects.h>

#include "physics/PhysicsCapsuleObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"

namespace {

// The rectangle's corners, then its outline halved twice: 16 points.
std::vector<Vector2> RectangleOutline(float w, float h)
{
    // Each pass doubles the count, 4 to 8 to 16, which matches kCapsules; changing one means
    // changing the other.
    std::vector<Vector2> points = {Vector2(w / 2, h / 2), Vector2(w / 2, -h / 2), Vector2(-w / 2, -h / 2),
                                   Vector2(-w / 2, h / 2)};
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vector2> finer;
        for (size_t i = 0; i < points.size(); ++i) {
            finer.push_back(points[i]);
            finer.push_back((points[i] + points[(i + 1) % points.size()]) * 0.5f);
        }
        points.swap(finer);
    }
    return points;
}

}  // namespace

SoftBody::SoftBody(Sprite& picture, const Vector2& position_, float, int zLevel, const Vector2&, float)
    : LoadedGameObject(picture.name, position_, zLevel)
{
    const float w = picture.width;
    const float h = picture.height;
    // Shifts centred points into 0..1: the corner (w/2, h/2) becomes (1, 1). A zero width or
    // height yields 0.5 instead of a division by zero.
    for (const Vector2& p : RectangleOutline(w, h))
        uvs.push_back(Vector2(w > 0.0f ? p.x / w + 0.5f : 0.5f, h > 0.0f ? p.y / h + 0.5f : 0.5f));
    // A circle with the picture's perimeter has radius (w + h) / pi; the ring is half as large
    // again. A 64 by 64 picture gives about 61.
    BuildRing(position_, 1.5f * (w + h) / static_cast<float>(M_PI));
}

void SoftBody::BuildRing(const Vector2& centre, float radius)
{
    // The divisor is one less than the count: the last point meets the first.
    std::vector<Vector2> ring;
    for (int j = 0; j < kCapsules; ++j) {
        const float a = static_cast<float>(j) * 360.0f / static_cast<float>(kCapsules - 1) *
                        static_cast<float>(M_PI) / 180.0f;
        ring.push_back(centre + Vector2(-radius * std::sin(a), radius * std::cos(a)));
    }
    // The physics system must already exist here, since its pointer is used unchecked.
    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (int j = 0; j < kCapsules; ++j) {
        auto* capsule = new PhysicsCapsuleObject(ring[j], ring[(j + 1) % kCapsules], 20.0f);
        capsule->SetMass(3.0f);
        capsule->SetFriction(1000.0f);
        Flatland::ObjectProperties& p = capsule->GetObject()->properties;
        p.category = 1024u;
        p.exclusion = static_cast<uint32_t>(-6);
        p.group = 5u;
        p.frictionMask = 5u;
        p.bounce = 1.5f;
        p.bounceVelocity = 1.0f;
        physics->Add(capsule);
        capsules.push_back(capsule);
    }
    // Runs after all capsules exist, because the last hinge joins capsule 15 back to capsule 0.
    // Each hinge sits on the ring point that both neighbours were built from.
    for (int i = 0; i < kCapsules; ++i) {
        const int next = (i + 1) % kCapsules;
        dJointID hinge = physics->world.Anchor(capsules[i]->GetObject(), capsules[next]->GetObject(),
                                               ToVec2(ring[next]), 0.0f, 0.9f);
        // Stops are in radians, so each joint bends about 11 degrees either way.
        dJointSetHingeParam(hinge, dParamLoStop, -0.2f);
        dJointSetHingeParam(hinge, dParamHiStop, 0.2f);
        hinges.push_back(hinge);
    }
}

SoftBody::~SoftBody()
{
    // The joints go with the world when it is gone already.
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        for (dJointID hinge : hinges)
            physics->world.DeleteJoint(hinge);
    }
    for (PhysicsCapsuleObject* capsule : capsules)
        delete capsule;
}

Box2 SoftBody::GetCameraBox() const
{
    std::deque<Vector2> ends;
    for (const PhysicsCapsuleObject* capsule : capsules)
        ends.push_back(capsule->GetPos1());
    Box2 box;
    box.Set4(ends, Vector2(64.0f, 64.0f));
    return box;
}
