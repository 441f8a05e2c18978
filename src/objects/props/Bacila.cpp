/*
 * Builds a closed loop of capsules, damps its motion and draws the picture over its current shape.
 * The constructor lays out the ring points with their picture coordinates, and BuildRing turns
 * neighbouring points into capsules and hinges them in the same order. Later steps read the shape
 * back through RingPoints, so uvs and capsules must stay in step, index for index. Without a
 * physics system the capsules still exist, but no hinges hold them together.
 */
#include "objects/props/Bacila.h"

#include <cmath>

#include <ode/objects.h>

#include "physics/PhysicsCapsuleObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr float kStepDegrees = 360.0f / Bacila::kCapsules;
constexpr float kMass = 5.0f;
constexpr float kFriction = 50000.0f;
// Level lines, enemies, the hero, heavy bodies, the three soft chains and
// bit 16.
constexpr uint32_t kGroup = 66447u;
// Friction against level lines and the hero.
constexpr uint32_t kFrictionMask = 5u;
constexpr uint32_t kSoftChains[] = {0x80u, 0x100u, 0x200u};
// Water surfaces act on the capsules.
constexpr uint32_t kBuoyant = 0x02u;
constexpr float kHingeFriction = 0.1f;
constexpr float kHingeErp = 0.8f;
// Radians each joint may bend either way.
constexpr float kHingeLimit = 0.15f;
constexpr int kFineFrames = 2;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.07f;
const Vector2 kViewMargin(64.0f, 64.0f);
const Vector2 kFanCentreUv(0.5f, 0.5f);

}  // namespace

// Goes up with every ring built and is not lowered when one is destroyed, so the cycle of
// categories simply carries on.
int Bacila::counter = 0;

// The extra +3 keeps the index in 0..2 for negative values, because % keeps the sign: -1 gives 2
// and so 0x200. The constructor raises the counter before building, so the first ring gets index
// 1, 0x100, and the fourth ring shares that category.
uint32_t Bacila::CategoryOf(int value)
{
    return kSoftChains[((value % 3) + 3) % 3];
}

Bacila::Bacila(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    const float w = static_cast<float>(sprite.GetXSize());
    const float h = static_cast<float>(sprite.GetYSize());
    // The points lie on the capsules' centre lines, so one capsule radius comes off to keep the
    // outer edge within the picture: a width of 200 gives 100 - 20 = 80.
    const float r = w / 2.0f - capsule_radius;
    const Vector2 centre = GetSpriteBox().GetCentre();
    std::deque<Vector2> ring;
    for (int i = 0; i < kCapsules; ++i) {
        const float t = static_cast<float>(i) * kStepDegrees * kDegToRad;
        // Starts at the top and runs anticlockwise in steps of 11.25 degrees. Draw depends on this
        // direction to find the outer side.
        const Vector2 p = centre + Vector2(-std::sin(t), std::cos(t)) * r;
        ring.push_back(p);
        uvs.push_back(Vector2((p.x - position.x) / (w - capsule_radius), (p.y - position.y) / (h - capsule_radius)));
    }
    ++counter;
    BuildRing(ring);
}

void Bacila::BuildRing(const std::deque<Vector2>& ring)
{
    const uint32_t category = CategoryOf(counter);
    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (int i = 0; i < kCapsules; ++i) {
        // Neighbours share an end point, and the modulo leads capsule 31 back to point 0.
        auto* capsule = new PhysicsCapsuleObject(ring[static_cast<size_t>(i)],
                                                 ring[static_cast<size_t>((i + 1) % kCapsules)], capsule_radius);
        capsule->SetMass(kMass);
        capsule->SetFriction(kFriction);
        capsule->SetContactMasks(0.0f, kGroup, kFrictionMask, category, category);
        capsule->userFlags |= kBuoyant;
        capsules.push_back(capsule);
        if (physics)
            physics->Add(capsule);
    }
    if (!physics)
        return;
    // The hinges need a second pass: each one takes the next capsule too, which must already
    // exist. Hinge i sits where capsule i ends and its neighbour begins.
    for (int i = 0; i < kCapsules; ++i) {
        const int next = (i + 1) % kCapsules;
        dJointID hinge = physics->world.Anchor(capsules[static_cast<size_t>(i)]->GetObject(),
                                               capsules[static_cast<size_t>(next)]->GetObject(),
                                               ToVec2(ring[static_cast<size_t>(next)]), kHingeFriction, kHingeErp);
        dJointSetHingeParam(hinge, dParamLoStop, -kHingeLimit);
        dJointSetHingeParam(hinge, dParamHiStop, kHingeLimit);
        hinges.push_back(hinge);
    }
}

Bacila::~Bacila()
{
    // The joints go with the world when it is gone already.
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        // The joints go before the capsules they connect, while both of their bodies still exist.
        for (dJointID hinge : hinges)
            physics->world.DeleteJoint(hinge);
    }
    for (PhysicsCapsuleObject* capsule : capsules)
        delete capsule;
}

void Bacila::Update()
{
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->fineStepA = kFineFrames;
    const float dt = FrameDeltaTime();
    for (PhysicsCapsuleObject* capsule : capsules) {
        const Vector2 v = capsule->GetVelocity();
        const float w = capsule->GetVelocityAng();
        // Takes off 5 percent of the speed per second, scaled by the frame time: at 100 units and
        // a frame of 0.02 s the loss is 0.1.
        capsule->SetVelocityH(v.x - kLinearDamping * v.x * dt);
        capsule->SetVelocityV(v.y - kLinearDamping * v.y * dt);
        capsule->SetVelocityAng(w - kAngularDamping * w * dt);
    }
}

std::deque<Vector2> Bacila::RingPoints() const
{
    std::deque<Vector2> points;
    for (const PhysicsCapsuleObject* capsule : capsules)
        points.push_back(capsule->GetPos1());
    return points;
}

Box2 Bacila::GetCameraBox() const
{
    Box2 box;
    // The ring points are centre lines, so the visible skin reaches 20 units beyond them; the
    // margin has to cover that as well.
    box.Set4(RingPoints(), kViewMargin);
    return box;
}

void Bacila::Draw()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // A soft ring needs more solver passes than the world's default to
    // keep its shape; every world that shows one gets them.
    if (physics && dWorldGetQuickStepNumIterations(physics->world.world) != kSolverIterations)
        dWorldSetQuickStepNumIterations(physics->world.world, kSolverIterations);
    const std::deque<Vector2> ring = RingPoints();
    if (ring.empty())
        return;
    Vector2 centre;
    for (const Vector2& p : ring)
        centre += p;
    centre /= static_cast<float>(ring.size());
    std::deque<Vector2> skin;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2& next = ring[(i + 1) % ring.size()];
        // With the ring running anticlockwise, the left normal of the backward edge points
        // outward, which moves the point from the centre line to the capsule's surface.
        skin.push_back(ring[i] + (ring[i] - next).LeftNormal() * capsule_radius);
    }
    for (size_t i = 0; i < skin.size(); ++i) {
        const size_t j = (i + 1) % skin.size();
        const Vector2 corners[3] = {skin[i], skin[j], centre};
        // The picture coordinates never change while the corners move, which is what makes the
        // picture stretch with the ring.
        const Vector2 rel[3] = {uvs[i], uvs[j], kFanCentreUv};
        sprite.DrawTriangle(corners, rel, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}
