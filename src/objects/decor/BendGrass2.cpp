/*
 * Bends three strands with the chain and relaxation routines of BendGrass and stretches the
 * picture between them. Each update applies the hero's touch, runs down the bend time, relaxes the
 * strands and rebuilds their joints, in that order. The constructor builds the joints once
 * beforehand, because the first touch test already reads them. Draw chooses between the mesh and
 * the plain picture by the bend time alone.
 */
#include "objects/decor/BendGrass2.h"

#include <algorithm>
#include <cmath>

#include "objects/decor/BendGrass.h"
#include "world/RecordParams.h"
#include "physics/PhysicsHeroObject.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

// The hero's box grown by this much on every side touches the joints.
constexpr float kTouchMargin = 1.0f;

}  // namespace

BendGrass2::BendGrass2(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false), down(BendGrass::ReadDown(settings))
{
    segments = BendGrass::kDefaultSegments;
    if (const int32_t n = RecordInt(*this, 0, {0, BendGrass::kMaxSegments}); n != 0)
        segments = n;
    if (const float m = RecordFloat(*this, 0, {-180.0f, 180.0f}); m != 0.0f)
        max_angle = m;
    for (Strand& strand : strands) {
        strand.angles.assign(static_cast<size_t>(segments), 0.0f);
        strand.angle_copy = strand.angles;
    }
    CalcPoint();
}

void BendGrass2::CalcPoint()
{
    const ABox2 box = GetAxisBox();
    const Vector2 from = down ? box.GetPoint(0) : box.GetPoint(2);
    const Vector2 to = down ? box.GetPoint(3) : box.GetPoint(1);
    const float a = rotation * kDegToRad;
    const Vector2 up = Vector2(-std::sin(a), std::cos(a)) * (down ? -1.0f : 1.0f);
    const float length = segments > 0 ? static_cast<float>(sprite.GetYSize()) / static_cast<float>(segments) : 0.0f;
    for (int j = 0; j < kStrands; ++j) {
        // The three bases lie at 0, 0.5 and 1 of the way along the edge.
        const Vector2 base = from + (to - from) * (static_cast<float>(j) / static_cast<float>(kStrands - 1));
        BendGrass::Chain(base, up * length, strands[static_cast<size_t>(j)].angles,
                         strands[static_cast<size_t>(j)].joints);
    }
}

void BendGrass2::Update()
{
    const float dt = FrameDeltaTime();
    Touch(dt);
    bend_time = std::max(0.0f, bend_time - dt);
    // One budget runs through the strands in order. From 1.4 degrees, a first strand with only its
    // tip bent by 1 leaves 0.4 for the second; a tip bent by 3 stops at 1.6 and passes on the full
    // 1.4.
    float budget = BendGrass::kRelaxRate * dt;
    for (Strand& strand : strands)
        BendGrass::Relax(strand.angles, budget);
    CalcPoint();
}

void BendGrass2::Touch(float dt)
{
    PhysicsHeroObject* hero = GetHeroPhysics();
    if (!hero)
        return;
    const Vector2 v = hero->GetVelocity();
    const float a = rotation * kDegToRad;
    const float along = v.x * std::cos(a) + v.y * std::sin(a);
    // Depends only on the hero's speed along the tuft's width, so it is worked out once for all
    // joints. The sign is turned for a hanging tuft so that it too leans the way the hero runs.
    const float turn = BendGrass::kTurnRate * along * dt * (down ? -1.0f : 1.0f);
    for (Strand& strand : strands) {
        for (int k = 1; k <= segments; ++k) {
            if (!hero->TestIntersectionExt(strand.joints[static_cast<size_t>(k)], kTouchMargin))
                continue;
            float& angle = strand.angles[static_cast<size_t>(k - 1)];
            angle = std::max(-max_angle, std::min(angle - turn, max_angle));
            strand.angle_copy[static_cast<size_t>(k - 1)] = angle;
            bend_time = max_angle;
        }
    }
}

void BendGrass2::Draw()
{
    // An exact comparison works because Update cuts the time off at 0.
    if (bend_time == 0.0f) {
        sprite.SetFlip(flip_x, flip_y);
        second_sprite.SetFlip(flip_x, flip_y);
        LoadedGameObject::Draw();
        return;
    }
    sprite.SetFlip(down, down);
    second_sprite.SetFlip(down, down);
    DrawMesh();
}

// Fills each gap between neighbouring strands with one quad per segment, 12 quads for 6 segments.
// The picture's v runs from 0 at the base to 1 at the tip. Reading entry k + 1 relies on every
// strand having one joint more than it has segments.
void BendGrass2::DrawMesh()
{
    const float n = static_cast<float>(segments);
    for (int j = 0; j + 1 < kStrands; ++j) {
        const std::deque<Vector2>& left = strands[static_cast<size_t>(j)].joints;
        const std::deque<Vector2>& right = strands[static_cast<size_t>(j + 1)].joints;
        const float u0 = static_cast<float>(j) / (kStrands - 1), u1 = static_cast<float>(j + 1) / (kStrands - 1);
        for (int i = 0; i < segments; ++i) {
            const size_t k = static_cast<size_t>(i);
            const float v0 = static_cast<float>(i) / n, v1 = static_cast<float>(i + 1) / n;
            sprite.DrawQuad(left[k], Vector2(u0, v0), right[k], Vector2(u1, v0), right[k + 1], Vector2(u1, v1),
                            left[k + 1], Vector2(u0, v1), colour[0], colour[1], colour[2], colour[3]);
        }
    }
}
