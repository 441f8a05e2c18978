/*
 * Runs a spring plate through a cycle that contacts start and Update carries on. OnCollision
 * queues bodies that meet the working face, and a trigger body sets stroke to 1. Update then
 * counts stroke down, moves the plate along n, carries the queued bodies during the first half and
 * throws them when stroke crosses 0.5. The throw empties the queue and switches contacts off until
 * the next Update. Once stroke has run out, the plate is set back on its rest point.
 */
#include "objects/rides/AngularJumper.h"

#include <algorithm>
#include <cmath>

#include <ode/ode.h>

#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Intersection.h"
#include "physics/flatland/Object.h"
#include "physics/flatland/Terrain.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"

namespace {

// Launch speeds, in units a second.
constexpr FloatRange kSpeeds{0.0f, 20000.0f};

constexpr float kPi = 3.14159265f;
// cos(-90 degrees) as the float library gives it.
constexpr float kCosQuarter = -4.371139e-08f;
// The plate: 40 units high, its bottom 70 units above the picture's.
constexpr float kPlateBottom = 70.0f;
constexpr float kPlateTop = 110.0f;
constexpr float kBaseOffset = 38.0f;
constexpr float kRestOffset = 25.0f;
constexpr float kHousingHalf = 20.0f;
constexpr float kStrokeRate = 5.0f;
constexpr float kStrokeSpeed = 450.0f;
constexpr float kRideFactor = 0.8f;
constexpr float kLaunchFactor = 1.25f;
constexpr float kLaunchLift = 15.0f;
constexpr float kDefaultSpeed = 800.0f;
constexpr float kJumpShare = 0.1f;
constexpr int kQueueFrames = 5;
constexpr int kRetouchFrames = 25;
constexpr float kViewMargin = 64.0f;
constexpr float kMass = 20000.0f;
constexpr float kFriction = 10000.0f;
constexpr uint32_t kMasks = 15;
constexpr uint32_t kExclusion = 0x100041;
// Enemies, the hero, heavy movable bodies and soft chains start a stroke.
constexpr uint32_t kTriggers = 0x38e;
constexpr uint32_t kHeroCategory = 4;
// Not ground for the hero's landing; crashing barrels do not break on it.
constexpr uint32_t kPlateFlags = 0x11;

// Turns counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vector2 Turn(const Vector2& v, float degrees)
{
    const float a = degrees * kDegToRad;
    return Vector2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

}  // namespace

int AngularJumper::launch_sounds = 0;

AngularJumper::AngularJumper(File& file, const std::string& key)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObject(position + Vector2(0.0f, kPlateBottom),
                       position + Vector2(static_cast<float>(sprite.GetXSize()), kPlateTop))
{
    const Vector2 middle = GetSpriteBox().GetCentre();
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMasks, kMasks, 1, kExclusion);
    collisionEvent.Add(delegates.NewDelegate(this, &AngularJumper::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (physics)
        physics->Add(this);
    const float a = rotation * kDegToRad;
    // This is (0, 1) turned by the object's rotation: straight up at 0 degrees, (-1, 0) at 90.
    n = Vector2(-std::sin(a), std::cos(a));
    // The plate keeps its offset from the picture's centre as the picture turns.
    MoveTo(middle + Turn(GetPos() - middle, rotation));
    GetObject()->Rotate(rotation);
    userFlags |= kPlateFlags;
    if (physics)
        physics->world.AnchorAxis(GetObject(), ToVec2(n));
    // Without gravity the plate does not sag between steps, and the velocity set in Update drives
    // the stroke.
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    plate.Load(picture_name.find("jumper2") != std::string::npos ? "big_jumper2.anm" : "big_jumper.anm");
    base.Load("box_jumper.tga");
    base_point = middle - n * kBaseOffset;
    rest_point = middle + n * kRestOffset;
    AddHousing();
    RecordFloatOr(*this, 1, kDefaultSpeed, kSpeeds);
    view_box = GetAABB().GetExtBos(Vector2(kViewMargin, kViewMargin));
    portal = true;
}

float AngularJumper::GetLaunchSpeed() const
{
    return RecordFloat(*this, 1, kSpeeds);
}

void AngularJumper::AddHousing()
{
    ColliderSystem* colliders = ColliderSystem::Instance();
    if (!colliders)
        return;
    const Vector2 corners[] = {Vector2(kHousingHalf, kHousingHalf), Vector2(kHousingHalf, -kHousingHalf),
                               Vector2(-kHousingHalf, -kHousingHalf), Vector2(-kHousingHalf, kHousingHalf)};
    // The modulo closes the square: the last line runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) {
        const Vector2 from = base_point + Turn(corners[i], rotation);
        const Vector2 to = base_point + Turn(corners[(i + 1) % 4], rotation);
        colliders->addLineDynamic(Line2(from, to), kFriction, 0.0f, 0.0f, 0, 0, false);
    }
}

bool AngularJumper::TouchesFace(PhysicsObject& other, Vector2 a, Vector2 b)
{
    if (a.x > b.x)
        std::swap(a, b);
    Flatland::Terrain face(ToVec2(a));
    face.push_back(ToVec2(b));
    face.UpdateBounds();
    return Flatland::Intersection::Test(*other.GetObject()->GetGeometry(), face);
}

// An upright board with v (0, 450) has a rise share of 1, so at speed 800 and alongY 0 the hero
// jumps with 800. A flat or downward v has a share of 0 or less and starts no jump with the share
// of 0.1 that Launch passes.
Hero* AngularJumper::ThrowHero(PhysicsObject& body, Vector2& v, const std::string& tag, float alongY, float speed,
                               float jumpShare)
{
    Hero* hero = body.GetClassName() == "Hero" ? dynamic_cast<Hero*>(&body) : nullptr;
    if (!hero)
        return nullptr;
    if (tag == "NoV")
        v.y = 0.0f;
    const float dY = v.y / (v.Length() + 1e-7f);
    if (dY > jumpShare)
        hero->SetJump(alongY + speed * dY, false, false);
    return hero;
}

// Adding 4 before the second modulo keeps a negative counter inside the table: -1 gives index 3.
// Launch raises the counter before the call, so a count starting at 0 plays "M_Jumper2" first.
const char* AngularJumper::LaunchSound(int counter)
{
    static const char* const kSounds[] = {"M_Jumper1", "M_Jumper2", "M_Jumper3", "M_Jumper4"};
    return kSounds[((counter % 4) + 4) % 4];
}

bool AngularJumper::TouchesWorkingFace(PhysicsObject& other) const
{
    const ABox2 box = GetABox();
    const Vector2 start = box.GetPoint(0);
    const Vector2 end = box.GetPoint(3);
    const Vector2 u = (end - start) / ((end - start).Length() + 1e-7f);
    return TouchesFace(other, start + u, end - u);
}

void AngularJumper::OnCollision(PhysicsObject* other, const Vector2&)
{
    // The face test goes in as a callable, so Touch runs it only for a body that is not queued
    // yet.
    Touch(queue, stroke, other, kRetouchFrames, [&] { return TouchesWorkingFace(*other); });
}

// Things without a body, frozen ones and touches during a stroke are ignored. A new entry lasts 5
// resting Updates, and another touch raises that to 25, so a light body that stays on the plate is
// still queued when a trigger arrives.
void AngularJumper::Touch(std::deque<JumpObjectData>& queue, float& stroke, PhysicsObject* other, int retouch,
                          const std::function<bool()>& onFace)
{
    if (!other->GetObject()->GetBody() || stroke != 0.0f || other->frozen)
        return;
    for (JumpObjectData& queued : queue) {
        if (queued.serial == other->body_serial) {
            queued.frames = retouch;
            return;
        }
    }
    if (!onFace())
        return;
    const Vector2 v = other->GetVelocity();
    queue.push_back(JumpObjectData{kQueueFrames, other, other->body_serial, v});
    if ((CategoryOf(other) & kTriggers) && stroke == 0.0f)
        stroke = 1.0f;
    if (v.y < 0.0f && (CategoryOf(other) & kHeroCategory)) {
        if (ComboManager* combos = ComboManager::Instance())
            combos->ClearJumpProghres();
    }
}

PhysicsObject* AngularJumper::Queued(const PhysicsSystem* physics, const JumpObjectData& queued)
{
    // The address is compared before it is followed.
    if (!physics || !physics->IsExistObject(queued.object) || queued.object->body_serial != queued.serial)
        return nullptr;
    return queued.object;
}

void AngularJumper::Update()
{
    const float dt = FrameDeltaTime();
    // The value from before this step is compared with the new one below to find the single step
    // that crosses the middle.
    const float before = stroke;
    // Waiting times run down only while the plate rests; during a stroke nobody drops out of the
    // queue for waiting too long.
    if (stroke == 0.0f && !queue.empty()) {
        for (JumpObjectData& queued : queue)
            --queued.frames;
        queue.erase(std::remove_if(queue.begin(), queue.end(), [](const JumpObjectData& d) { return d.frames <= 0; }),
                    queue.end());
    }
    if (stroke <= 1e-6f) {
        stroke = 0.0f;
        MoveTo(rest_point);
        SetVelocity(Vector2(0.0f, 0.0f));
    } else {
        stroke -= kStrokeRate * dt;
        // Not quite 0, so this step still counts as part of the stroke and Touch keeps refusing
        // bodies. The next Update finds it under 1e-6 and puts the plate to rest.
        if (stroke <= 0.0f)
            stroke = 1e-8f;
        // The speed along n is -450 at stroke 1, 0 at 0.75, +450 at 0.5, 0 at 0.25 and -450 near
        // 0. The plate dips, springs up through its rest height at the middle and sinks back.
        const Vector2 v = n * (-kStrokeSpeed * std::cos(2.0f * kPi * stroke));
        SetVelocity(v);
        // A frame longer than 0.1 s can take stroke from 1 to below 0.5 at once; the bodies are
        // then thrown without a ride.
        if (before >= 0.5f && stroke >= 0.5f)
            RideDown(v);
        else if (before >= 0.5f)
            Launch(v);
    }
    const bool launched = before >= 0.5f && stroke < 0.5f;
    if (launched)
        queue.clear();
    // The step right after a launch would queue the thrown bodies again.
    collisionEvent.enabled = !launched;
}

// Here u is n turned a quarter clockwise, along the plate. On an upright board a body walking at
// 100 while the plate sinks at 450 gets (100, -360): its own sideways speed plus 0.8 of the
// plate's.
void AngularJumper::RideDown(const Vector2& v)
{
    const PhysicsSystem* physics = PhysicsSystem::Instance();
    const Vector2 u(n.y + n.x * kCosQuarter, n.y * kCosQuarter - n.x);
    for (JumpObjectData& queued : queue) {
        if (PhysicsObject* body = Queued(physics, queued))
            body->SetVelocity(u * (body->GetVelocity().x * u.x) + v * kRideFactor);
    }
}

// Takes v by value, so what ThrowHero does to it lasts for the rest of this queue and does not
// reach Update.
void AngularJumper::Launch(Vector2 v)
{
    const PhysicsSystem* physics = PhysicsSystem::Instance();
    const float speed = GetLaunchSpeed();
    const Vector2 u(n.y + n.x * kCosQuarter, n.y * kCosQuarter - n.x);
    bool heroThrown = false;
    bool bodyThrown = false;
    for (JumpObjectData& queued : queue) {
        PhysicsObject* body = Queued(physics, queued);
        if (!body)
            continue;
        const Vector2 p = u * (body->GetVelocity().x * u.x);
        const Vector2 d = v / (v.Length() + 1e-7f);
        // Only the direction of v counts here, not the plate's speed at this step: a launch speed
        // of 800 throws at 1000 along d, on top of the sideways part p. The 15-unit move then sets
        // the body ahead of the plate.
        body->SetVelocity(p + d * (kLaunchFactor * speed));
        body->MoveOffset(d * kLaunchLift);
        if (!ThrowHero(*body, v, tag, p.y, speed, kJumpShare)) {
            bodyThrown = true;
            continue;
        }
        heroThrown = true;
        PlayAt(LaunchSound(++launch_sounds), GetPos(), 1.0f);
    }
    // A hero's spring sound replaces this one, and several thrown bodies share a single "Jumper".
    if (bodyThrown && !heroThrown)
        PlayAt("Jumper", GetPos(), 1.0f);
}

void AngularJumper::Draw()
{
    constexpr int kRestFrame = 1;
    // The sine maps the stroke to 0.4 to 7.4, cut to frames 0 to 7: lowest at stroke 0.75, highest
    // at 0.25. The plate is drawn at the fixed rest point, so the frames alone show its movement.
    const int frame = stroke == 0.0f ? kRestFrame : static_cast<int>(std::sin(2.0f * kPi * stroke) * 3.5f + 3.9f);
    plate.SetCurFrame(frame);
    plate.DrawCR(rest_point, 1.0f, rotation, 1.0f, 1.0f, 1.0f, 1.0f);
    base.DrawCR(base_point, 1.0f, rotation, 1.0f, 1.0f, 1.0f, 1.0f);
}
