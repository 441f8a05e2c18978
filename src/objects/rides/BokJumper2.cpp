/*
 * Throws bodies off a plate with one cosine-shaped stroke. OnCollision queues the bodies that
 * touch the working face, and the stroke value then falls by 5 a second. While it is 0.5 or more
 * the queued bodies ride with the plate; the frame in which it drops below 0.5, about where the
 * plate moves outwards fastest, launches them and empties the queue. At the end the plate is put
 * back at its rest point and the value becomes exactly 0, which Update and Draw test for.
 */
#include "objects/rides/BokJumper2.h"

#include <cmath>

#include <ode/ode.h>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

// The slide time in seconds and the launch speed in units a second.
constexpr FloatRange kSlideSeconds{0.0f, 600.0f};
constexpr FloatRange kSpeeds{0.0f, 20000.0f};

constexpr float kPi = 3.14159265f;
constexpr float kCosQuarter = -4.371139e-08f;
// The plate's corners inside the picture.
constexpr float kSideInset = 3.0f;
constexpr float kTopInset = 7.0f;
constexpr float kDrawOffset = 7.0f;
constexpr float kStrokeRate = 5.0f;
constexpr float kStrokeSpeed = 450.0f;
constexpr float kRideFactor = 0.8f;
constexpr float kDefaultSlide = 3.0f;
constexpr float kDefaultSpeed = 1200.0f;
constexpr float kJumpShare = 0.5f;
// A kick within about 55 degrees of the horizontal slides the hero.
constexpr float kSlideShare = 0.7f;
constexpr int kQueueFrames = 5;
constexpr float kViewMargin = 64.0f;
constexpr float kMass = 20000.0f;
constexpr float kFriction = 10000.0f;
constexpr uint32_t kMasks = 0x39e;
constexpr uint32_t kCategory = 8;
constexpr uint32_t kExclusion = 0x61;
constexpr uint32_t kMovingObjects = 8;
constexpr uint32_t kPlateFlags = 0x11;

}  // namespace

int BokJumper2::launch_sounds = 0;

BokJumper2::BokJumper2(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObject(position + Vector2(kSideInset, 0.0f),
                       position + Vector2(static_cast<float>(sprite.GetXSize()) - kSideInset,
                                          static_cast<float>(sprite.GetYSize()) - kTopInset))
{
    const Vector2 middle = GetSpriteBox().GetCentre();
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMasks, kMasks,
                    kCategory, kExclusion | (tag.find("[MovingObject]") != std::string::npos ? kMovingObjects : 0u));
    collisionEvent.Add(delegates.NewDelegate(this, &BokJumper2::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (physics)
        physics->Add(this);
    const float a = rotation * kDegToRad;
    axis = Vector2(std::cos(a), std::sin(a));
    // The box was built with a top inset only, so its centre lies 3.5 units below the picture's;
    // the move lines them up. The axis joint and rest_point must be taken after the move and the
    // turn.
    MoveTo(middle);
    GetObject()->Rotate(rotation);
    userFlags |= kPlateFlags;
    if (physics)
        physics->world.AnchorAxis(GetObject(), ToVec2(axis));
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    plate.Load(picture_name.find("jumper2") != std::string::npos ? "big_jumper2.anm" : "big_jumper.anm");
    draw_point = middle + axis * kDrawOffset;
    rest_point = GetAABB().GetCentre();
    RecordFloatOr(*this, 0, kDefaultSlide, kSlideSeconds);
    RecordFloatOr(*this, 1, kDefaultSpeed, kSpeeds);
    view_box = GetAABB().GetExtBos(Vector2(kViewMargin, kViewMargin));
    portal = true;
}

float BokJumper2::GetSlideTime() const
{
    return RecordFloat(*this, 0, kSlideSeconds);
}

float BokJumper2::GetLaunchSpeed() const
{
    return RecordFloat(*this, 1, kSpeeds);
}

bool BokJumper2::TouchesWorkingFace(PhysicsObject& other) const
{
    const ABox2 box = GetABox();
    const Vector2 start = box.GetPoint(0);
    const Vector2 end = box.GetPoint(1);
    const Vector2 u = (end - start) / ((end - start).Length() + 1e-7f);
    // The left-hand normal of the edge. For an edge from (0, 0) to (0, 25) the tested line runs
    // from (-1, 1) to (-1, 24): one unit off the face and one short at each end.
    const Vector2 out(-u.y, u.x);
    Vector2 a = start + u + out;
    Vector2 b = end - u + out;
    if (a.x > b.x)
        std::swap(a, b);
    // An upright face still needs its points in increasing x.
    a.x -= 0.01f;
    return AngularJumper::TouchesFace(other, a, b);
}

void BokJumper2::OnCollision(PhysicsObject* other, const Vector2&)
{
    AngularJumper::Touch(queue, stroke, other, kQueueFrames, [&] { return TouchesWorkingFace(*other); });
}

void BokJumper2::Update()
{
    const float dt = FrameDeltaTime();
    const float before = stroke;
    if (stroke <= 1e-6f) {
        stroke = 0.0f;
        MoveTo(rest_point);
        SetVelocity(Vector2(0.0f, 0.0f));
    } else {
        stroke -= kStrokeRate * dt;
        // Not 0 yet: the next Update takes the resting branch, which puts the plate back as the
        // value becomes 0.
        if (stroke <= 0.0f)
            stroke = 1e-8f;
        // A stroke of 1 gives -450 along the axis, 0.75 gives nothing and 0.5 gives +450, so the
        // plate first gives way and then kicks outwards.
        Vector2 v = axis * (-kStrokeSpeed * std::cos(2.0f * kPi * stroke));
        const float speed = GetLaunchSpeed();
        // A launch speed below 450 also caps the plate, so it does not outrun the bodies it
        // throws.
        if (v.Length() > speed)
            v = v / (v.Length() + 1e-7f) * speed;
        SetVelocity(v);
        if (before >= 0.5f && stroke >= 0.5f)
            RideDown(v);
        else if (before >= 0.5f)
            Launch(v);
    }
    const bool launched = before >= 0.5f && stroke < 0.5f;
    // A resting plate keeps nobody: only a touch in the step before a
    // stroke starts gets thrown.
    if (launched || stroke == 0.0f)
        queue.clear();
    // Contacts are off for the step after a launch, so bodies still touching the plate are not
    // queued again; the next Update turns them back on.
    collisionEvent.enabled = !launched;
}

void BokJumper2::RideDown(const Vector2& v)
{
    const PhysicsSystem* physics = PhysicsSystem::Instance();
    // The axis turned by a quarter, so along the plate. With the axis (0, 1) it is (1, 0): a body
    // moving at (120, -300) keeps (120, 0) and gets 0.8 of the plate's velocity in place of the
    // rest.
    const Vector2 u(axis.y + axis.x * kCosQuarter, axis.y * kCosQuarter - axis.x);
    for (JumpObjectData& queued : queue) {
        if (PhysicsObject* body = AngularJumper::Queued(physics, queued)) {
            const Vector2 bv = body->GetVelocity();
            body->SetVelocity(u * (bv.x * u.x + bv.y * u.y) + v * kRideFactor);
        }
    }
}

void BokJumper2::Launch(Vector2 v)
{
    const PhysicsSystem* physics = PhysicsSystem::Instance();
    const float speed = GetLaunchSpeed();
    const Vector2 u(axis.y + axis.x * kCosQuarter, axis.y * kCosQuarter - axis.x);
    bool heroThrown = false;
    bool bodyThrown = false;
    for (JumpObjectData& queued : queue) {
        PhysicsObject* body = AngularJumper::Queued(physics, queued);
        if (!body)
            continue;
        const Vector2 bv = body->GetVelocity();
        const Vector2 p = u * (bv.x * u.x + bv.y * u.y);
        const Vector2 d = v / (v.Length() + 1e-7f);
        // Only the direction of v counts here. At a launch speed of 1200 straight up, a body
        // moving at (120, -300) leaves at (120, 1200).
        body->SetVelocity(p + d * speed);
        Hero* hero = AngularJumper::ThrowHero(*body, v, tag, p.y, speed, kJumpShare);
        if (!hero) {
            bodyThrown = true;
            continue;
        }
        heroThrown = true;
        const char* sound = AngularJumper::LaunchSound(++launch_sounds);
        if (!hero->paused)
            PlayAt(sound, GetPos(), 1.0f);
        if (kSlideShare * std::fabs(v.y) < std::fabs(v.x))
            hero->SetZopa(true, GetSlideTime(), false);
    }
    // One sound for however many bodies were thrown, and none if the hero was among them.
    if (bodyThrown && !heroThrown)
        PlayAt("Jumper", GetPos(), 1.0f);
}

void BokJumper2::Draw()
{
    constexpr int kRestFrame = 1;
    // The sum runs from 0.4 to 7.4 and is cut to frames 0 to 7: a stroke of 0.75 shows 0, 0.5
    // shows 3 and 0.25 shows 7.
    const int frame = stroke == 0.0f ? kRestFrame : static_cast<int>(std::sin(2.0f * kPi * stroke) * 3.5f + 3.9f);
    plate.SetCurFrame(frame);
    // The picture stays at a fixed point while the body moves, so the frames alone show the
    // stroke. A rotation of 90, a kick straight up, draws it unturned.
    plate.DrawCR(draw_point, 1.0f, rotation - 90.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
