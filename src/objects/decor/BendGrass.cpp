/*
 * Bends a strip of grass by keeping one angle per segment and rebuilding the joints from those
 * angles. Update lets the hero's touch change the angles, relaxes them and then calls CalcPoint,
 * so a touch is tested against the joints of the previous rebuild. Draw uses the joints only while
 * the tuft is bent and its bend time lasts; otherwise it draws the plain picture.
 */
#include "objects/decor/BendGrass.h"

#include <algorithm>

#include <tinyxml.h>

#include "app/engine/DeviceQueries.h"
#include "world/RecordParams.h"
#include "physics/PhysicsHeroObject.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

// Tufts this far behind never bend.
constexpr int kFlatZ = -5;
// Tufts drawn larger than this always draw plainly.
constexpr float kPlainScale = 1.5f;

}  // namespace

bool BendGrass::ReadDown(const TiXmlElement* settings)
{
    return RegistryInt(settings, "Down", 0, {0, 1}) != 0;
}

BendGrass::BendGrass(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false), down(ReadDown(settings))
{
    if (const int32_t n = RecordInt(*this, 0, {0, kMaxSegments}); n != 0)
        segments = n;
    if (const float m = RecordFloat(*this, 0, {-180.0f, 180.0f}); m != 0.0f)
        max_angle = m;
    angles.assign(static_cast<size_t>(segments), 0.0f);
    angle_copy = angles;
    second_sprite = sprite;
    CalcPoint();
}

// Spreads the scaled picture height evenly over the segments: 60 units and 6 segments give joints
// 10 apart. When the angles after the root's add up to exactly 0, the tuft counts as straight
// again.
void BendGrass::CalcPoint()
{
    const ABox2 box = GetAxisBox();
    const Vector2 base = down ? (box.GetPoint(3) + box.GetPoint(0)) * 0.5f : (box.GetPoint(1) + box.GetPoint(2)) * 0.5f;
    const float a = rotation * kDegToRad;
    const Vector2 up = Vector2(-std::sin(a), std::cos(a)) * (down ? -1.0f : 1.0f);
    const float length = segments > 0 ? static_cast<float>(sprite.GetYSize()) * scale / static_cast<float>(segments) : 0.0f;
    if (Chain(base, up * length, angles, joints) == 0.0f)
        bent = false;
}

void BendGrass::Update()
{
    if (!drawn || IsParallax())
        return;
    alpha = 1.0f;
    if (!isHQ() || z_level <= kFlatZ) {
        bent = false;
        return;
    }
    const float dt = FrameDeltaTime();
    // Must come before the check of bent, since a touch is what sets it.
    Touch(dt);
    if (!bent)
        return;
    bend_time = std::max(0.0f, bend_time - dt);
    // At a step of 0.02 seconds this is 1.4 degrees: a tip bent by 1 becomes straight and the
    // remaining 0.4 goes to the next segment.
    float budget = kRelaxRate * dt;
    Relax(angles, budget);
    CalcPoint();
}

void BendGrass::Touch(float dt)
{
    PhysicsHeroObject* hero = GetHeroPhysics();
    if (!hero || !hero->TestIntersection(GetCameraBox()))
        return;
    const Vector2 v = hero->GetVelocity();
    const float a = rotation * kDegToRad;
    const float along = v.x * std::cos(a) + v.y * std::sin(a);
    const float sigma = down ? -scale : scale;
    // Joint k is the far end of segment k - 1; joint 0 is the fixed base and is not tested. At
    // scale 1, a speed of 200 along the width turns a segment by 0.5 degrees in 0.02 seconds.
    for (int k = 1; k <= segments; ++k) {
        if (!hero->TestIntersection(joints[static_cast<size_t>(k)]))
            continue;
        float& angle = angles[static_cast<size_t>(k - 1)];
        angle = std::max(-max_angle, std::min(angle - kTurnRate * sigma * along * dt, max_angle));
        angle_copy[static_cast<size_t>(k - 1)] = angle;
        bent = true;
        // The angle limit also serves as the time in seconds, 4 by default.
        bend_time = max_angle;
    }
}

void BendGrass::Draw()
{
    colour[3] = alpha;
    if (IsParallax() || scale > kPlainScale || !bent) {
        LoadedGameObject::Draw();
        return;
    }
    if (bend_time == 0.0f) {
        sprite.SetFlip(flip_x, flip_y);
        second_sprite.SetFlip(flip_x, flip_y);
        LoadedGameObject::Draw();
        return;
    }
    sprite.SetFlip(!down, down);
    second_sprite.SetFlip(!down, down);
    sprite.DrawPathed(joints, 1.0f, 1, colour[0], colour[1], colour[2], colour[3], 0.0f, true, false, scale);
}
