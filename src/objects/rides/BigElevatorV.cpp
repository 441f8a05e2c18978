/*
 * Drives a single ride of a lift by setting its velocity. OnCollision sets hero_on and nothing
 * clears it, so the ride goes on even if the hero steps off. Update steers towards the end point
 * until it is close enough, then calls Arrive once, which clears to_travel and leaves the lift at
 * rest. The row of revival points is registered under the same keys on each riding frame and once
 * more on arrival, then as fixed checkpoints.
 */
#include "objects/rides/BigElevatorV.h"

#include <algorithm>

#include <ode/ode.h>

#include "app/log/Globals.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/RestoreManager.h"

namespace {

// The lift's speed, in units a second.
constexpr FloatRange kSpeeds{0.0f, 10000.0f};

// The lift's body, whatever its picture.
const Vector2 kHalfBody(384.0f, 22.0f);
constexpr float kMass = 20000.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kMasks = 990;
constexpr uint32_t kCategory = 32;
constexpr uint32_t kExclusion = 33;
constexpr float kDefaultSpeed = 40.0f;
// It eases in over its last 50 units and stops within 5 of the end.
constexpr float kArrived = 5.0f;
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;
constexpr float kNearSpeed = 10.0f;
constexpr float kRowInset = 40.0f;
constexpr float kRowStep = 90.0f;
constexpr float kCameraHeadroom = 1600.0f;
constexpr int kRopePieces = 40;
constexpr float kRopeStep = 32.0f;
constexpr float kRopeRight = 368.0f;
constexpr float kRopeLeft = -366.0f;

// Called while the bases are being built: LoadedGameObject comes first, so points and sprite can
// already be read when the box asks for its centre. Swapping the bases would break this.
Vector2 StartOf(const LoadedGameObject& o)
{
    if (o.points.size() != 2)
        AppError("Bad BigElevatorV frames count ( != 2 )");
    return o.points[0] + Vector2(o.sprite.GetXSize() * 0.5f, o.sprite.GetYSize() * 0.5f);
}

}  // namespace

BigElevatorV::BigElevatorV(File& file, const std::string& key, const TiXmlElement*)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(StartOf(*this) - kHalfBody, StartOf(*this) + kHalfBody)
{
    // Points closer than 0.01 count as equal, since they give the slide axis no usable direction.
    if ((points[0] - points[1]).LengthSq() < 1e-4f)
        AppError("BigElevatorV Error: Pos1 = Pos2");
    rope.Load("cord_8x32.tga");
    const Vector2 size(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize()));
    // Covers the picture at both points plus headroom above: with heights of 100 and 900 and a
    // picture 60 high it reaches from 100 to 900 + 60 + 1600 = 2560.
    ride_box.Set3(Vector2(std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y)),
                  Vector2(std::max(points[0].x, points[1].x) + size.x,
                          std::max(points[0].y, points[1].y) + size.y + kCameraHeadroom));
    start_point = points[0] + size * 0.5f;
    end_point = points[1] + size * 0.5f;
    RecordFloatOr(*this, 0, kDefaultSpeed, kSpeeds);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMasks, kMasks, kCategory, kExclusion);
    collisionEvent.Add(delegates.NewDelegate(this, &BigElevatorV::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (physics) {
        physics->Add(this);
        const Vector2 d = end_point - start_point;
        physics->world.AnchorAxis(GetObject(), ToVec2(d / (d.Length() + 1e-7f)));
    }
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    position = GetAABB().GetCentre();
    // Holds the lift in place until the first Update, which deletes this joint.
    if (physics)
        hold = physics->world.Glue(GetObject());
}

BigElevatorV::~BigElevatorV()
{
    delete top_line;
}

float BigElevatorV::GetSpeed() const
{
    return RecordFloat(*this, 0, kSpeeds);
}

std::array<Vector2, BigElevatorV::kRowPoints> BigElevatorV::RowPoints() const
{
    const Box2 box = GetAABB();
    std::array<Vector2, kRowPoints> row;
    // The points lie from 40 to 40 + 7 * 90 = 670 units from the left edge of the 768 wide body,
    // and 40 above its top.
    for (int i = 0; i < kRowPoints; ++i)
        row[i] = Vector2(box.min.x + kRowInset + kRowStep * static_cast<float>(i), box.max.y + kRowInset);
    return row;
}

void BigElevatorV::RegisterRow(bool arrived) const
{
    RestoreManager* restore = RestoreManager::Instance();
    if (!restore)
        return;
    const std::array<Vector2, kRowPoints> row = RowPoints();
    for (int i = 0; i < kRowPoints; ++i) {
        if (arrived)
            restore->AddPoint(&row_keys[i], row[i]);
        else
            restore->AddPointImp(&row_keys[i], row[i]);
    }
}

void BigElevatorV::Update()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (hold && physics) {
        physics->world.DeleteJoint(hold);
        hold = nullptr;
    }
    const Vector2 d = end_point - GetAABB().GetCentre();
    const float r = d.Length();
    if (hero_on && to_travel && r > kArrived) {
        const Hero* hero = Hero::Instance();
        // The lift halts while the hero is dead or being restored, but its row is still registered
        // below.
        if (hero && (hero->IsDead() || hero->IsRestore())) {
            SetVelocity(Vector2(0.0f, 0.0f));
        } else {
            const float speed = GetSpeed();
            // At speed 40 with 30 units to go this gives 30 * 20 / 40 + 10 = 25. It meets the full
            // speed at 50 units and the near speed at 10, so there is no jump at either limit.
            const float eased = (speed - kNearSpeed) * (r - kNear) / (kFar - kNear) + kNearSpeed;
            const float s = r < kNear ? kNearSpeed : (r > kFar ? speed : eased);
            SetVelocity(d / (r + 1e-7f) * s);
        }
        RegisterRow(false);
    } else if (hero_on && to_travel) {
        Arrive();
    } else {
        SetVelocity(Vector2(0.0f, 0.0f));
    }
    position = GetAABB().GetCentre();
}

void BigElevatorV::Arrive()
{
    const Box2 box = GetAABB();
    // Made once, as to_travel is cleared below, and deleted by the destructor. Its properties are
    // set before it goes to the physics system.
    top_line = new PhysicsLineObjectStatic(Vector2(box.min.x, box.max.y), box.max);
    Flatland::ObjectProperties& p = top_line->object.properties;
    p.friction = 10000.0f;
    p.bounce = -1.0f;
    p.bounceVelocity = 10.0f;
    p.group = 1;
    p.frictionMask = 1;
    p.category = 1;
    p.exclusion = 0;
    p.mass = 0.0f;
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(top_line);
    RegisterRow(true);
    to_travel = false;
    SetVelocity(Vector2(0.0f, 0.0f));
}

void BigElevatorV::OnCollision(PhysicsObject* other, const Vector2& point)
{
    Hero* hero = HeroOf(other);
    if (!hero || !hero->TestDownIntersection(point))
        return;
    hero_on = true;
    hero->carrier_velocity = GetVelocity();
}

void BigElevatorV::Draw()
{
    for (int i = 0; i < kRopePieces; ++i) {
        // The pieces start at the lift's centre and go up in steps of 32, the last one 39 * 32 =
        // 1248 above it.
        const float up = kRopeStep * static_cast<float>(i);
        rope.DrawCR(position + Vector2(kRopeRight, up), 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
        rope.DrawCR(position + Vector2(kRopeLeft, up), 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
    }
    sprite.DrawCR(position, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
}
