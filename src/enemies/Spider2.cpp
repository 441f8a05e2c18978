/*
 * Hangs a spider on a swinging thread built as a chain of hinged physics bodies: a fixed point,
 * two line segments, then the spider itself. The constructor builds and hinges the chain, and
 * Update keeps it swinging by topping up the speed near the lowest point. Drawing, the camera box
 * and the rope left behind all read the thread's ends from the segments. KillExt cuts the last
 * hinge before handing over to Spider, while lava removes the spider at once.
 */
#include "enemies/Spider2.h"

#include <algorithm>
#include <cmath>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/decoration/Rope.h"
#include "physics/PhysicsLineObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

constexpr float kUpperMass = 3.0f;
constexpr float kLowerMass = 10.0f;
constexpr float kSpiderMass = 3.0f;
constexpr float kThreadFriction = 250000.0f;
constexpr uint32_t kThreadCategory = 1024;
constexpr float kHingeForce = 1000.0f;
constexpr float kHingeErp = 0.03f;
// The spider hangs this far below the thread's end.
constexpr float kHang = 15.0f;
// It passes under the anchor within this, and is pushed at most twice a second.
constexpr float kUnder = 5.0f;
constexpr float kLockRate = 2.0f;
constexpr float kDeadRate = 1.0f;
constexpr uint32_t kHangingExclusion = 32 | 1048576;
constexpr float kViewMargin = 64.0f;

}  // namespace

Spider2::Spider2(File& file, const std::string& key, const TiXmlElement* element) : Spider(file, key, element)
{
    if (points.size() != 2)
        AppError("Spider2 Frames size != 2");
    const Vector2 half(static_cast<float>(sprite.GetXSize()) / 2.0f, static_cast<float>(sprite.GetYSize()) / 2.0f);
    // Half the picture's size turns the stored corners into centres. With a at (0, 200) and b at
    // (0, 0), the segments meet at (0, 100) and the spider is placed at (0, -15).
    const Vector2 a = points[0] + half, b = points[1] + half, m = (a + b) * 0.5f;
    upper = NewSegment(a, m, kUpperMass);
    lower = NewSegment(m, b, kLowerMass);
    // Hung where it belongs before it is hinged, so the thread's end holds it there.
    MoveTo(b + (b - a).Normalized() * kHang);
    SetMass(kSpiderMass);
    EnableGravity(true);
    Flatland::World& world = PhysicsSystem::Instance()->world;
    anchorJoint = world.Anchor(upper->GetObject(), ToVec2(a), kHingeForce, kHingeErp);
    middleJoint = world.Anchor(upper->GetObject(), lower->GetObject(), ToVec2(m), kHingeForce, kHingeErp);
    threadJoint = world.Anchor(lower->GetObject(), GetObject(), ToVec2(b), kHingeForce, kHingeErp);
    state = kHanging;
    stateTimer = 1.0f;
    threadPicture.Load("web_part.tga");
    threadPicture.SetRepeat(false, true);
    swingDirection = 1.0f;
    swingLock = 0.0f;
    // The first push.
    SetVelocityH(kSwingSpeed);
    Properties().exclusion |= kHangingExclusion;
}

Spider2::~Spider2()
{
    // Joints go before the bodies they connect; threadJoint is already null if KillExt tore it.
    // The segments are owned here, although the physics system also knows them.
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        for (dJointID joint : {anchorJoint, middleJoint, threadJoint})
            if (joint)
                physics->world.DeleteJoint(joint);
    delete lower;
    delete upper;
}

PhysicsLineObject* Spider2::NewSegment(const Vector2& a, const Vector2& b, float mass)
{
    auto* segment = new PhysicsLineObject(a, b);
    segment->SetMass(mass);
    segment->SetFriction(kThreadFriction);
    Flatland::ObjectProperties& p = segment->GetObject()->properties;
    p.bounce = 0.0f;
    p.bounceVelocity = 0.0f;
    p.group = 0;
    p.frictionMask = 0;
    p.category = kThreadCategory;
    // The thread has weight but is kept out of collisions, so it cannot catch on the level.
    p.exclusion = kAllBits;
    PhysicsSystem::Instance()->Add(segment);
    return segment;
}

Vector2 Spider2::UpperEnd() const
{
    return upper->GetLine().a;
}

Vector2 Spider2::Middle() const
{
    return upper->GetLine().b;
}

Vector2 Spider2::LowerEnd() const
{
    return lower->GetLine().b;
}

void Spider2::Update()
{
    if (state == kHanging) {
        CountDown(swingLock, kLockRate * FrameDeltaTime());
        // The push keeps the direction of travel and never slows the swing: -150 becomes -200,
        // while -260 stays. The lock then takes half a second to run out, so one pass under the
        // anchor gives one push.
        if (swingLock == 0.0f && std::fabs(LowerEnd().x - UpperEnd().x) < kUnder) {
            swingLock = 1.0f;
            const float vx = GetVelocity().x;
            swingDirection = vx < 0.0f ? -1.0f : 1.0f;
            SetVelocityH(swingDirection * std::max(std::fabs(vx), kSwingSpeed));
        }
    } else if (state == kDead) {
        Land();
        if (RunDown(stateTimer, kDeadRate))
            alive = false;
    }
}

void Spider2::Draw()
{
    if (state == kDead) {
        DrawAnimation(fallAnim, GetAxisAngle());
        return;
    }
    const Vector2 top = UpperEnd(), bottom = LowerEnd();
    threadPicture.DrawPathedY({top, Middle(), bottom}, 2, (bottom - top).Length(), true, 1.0f, 1.0f, 1.0f, 1.0f);
    DrawAnimation(moveAnim, GetAxisAngle());
}

Box2 Spider2::GetCameraBox() const
{
    // Spans from the body to the anchor, so the thread counts as well as the spider.
    Box2 box;
    box.Set3(BoxCentre(), UpperEnd());
    return box.GetExtBos(Vector2(kViewMargin, kViewMargin));
}

void Spider2::LeaveRope()
{
    const Vector2 top = UpperEnd(), bottom = LowerEnd();
    std::vector<Vector2> rope;
    // Dividing by one less than the count puts the first point on the anchor and the last on the
    // lower end; a 190 long thread gets points 10 apart.
    for (int i = 0; i < kRopePoints; ++i)
        rope.push_back(top + (bottom - top) * (static_cast<float>(i) / static_cast<float>(kRopePoints - 1)));
    Rope::Hang(rope, "web_part.tga", z_level);
}

void Spider2::KillExt(const Vector2& velocity)
{
    // The hinge must go first, or it would hold the spider back when it is thrown. Clearing the
    // pointer keeps the destructor from deleting the joint again.
    if (threadJoint) {
        PhysicsSystem::Instance()->world.DeleteJoint(threadJoint);
        threadJoint = nullptr;
    }
    LeaveRope();
    Spider::KillExt(velocity);
}

void Spider2::KillLava()
{
    if (state == kDead || !alive)
        return;
    LeaveRope();
    AbstarctFrag::KillLava(GetAABB());
    alive = false;
}
