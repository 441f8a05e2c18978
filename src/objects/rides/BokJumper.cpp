/*
 * Runs a cycle of resting, shooting out and returning. The slider joint keeps the box on its axis
 * throughout, while the glue joint is there just for the resting state. A contact throws the body
 * and calls Release, which drops the glue; Update then drives the box out and back by velocity and
 * glues it again. Contacts outside the resting state do nothing.
 */
#include "objects/rides/BokJumper.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

// The slide time in seconds and the throw speed in units a second.
constexpr FloatRange kSlideSeconds{0.0f, 600.0f};
constexpr FloatRange kSpeeds{0.0f, 20000.0f};

constexpr float kMass = 6000.0f;
constexpr float kFriction = 15000.0f;
constexpr uint32_t kMasks = 0x39e;
constexpr uint32_t kCategory = 32;
constexpr uint32_t kExclusion = 0x10021;
// "[NMO]": heavy movable props pass it too.
constexpr uint32_t kMasksNoProps = 0x396;
constexpr uint32_t kExclusionNoProps = 0x10029;
// Pick-ups, particles, platforms and level structure never release it.
constexpr uint32_t kIgnored = 16 | 64 | 32 | 1;
constexpr float kDefaultSlide = 3.0f;
constexpr float kDefaultSpeed = 1200.0f;
// It stops this short of its own width.
constexpr float kTravelShort = 5.0f;
constexpr float kOutSpeed = 950.0f;
constexpr float kBackSpeed = 200.0f;
constexpr float kTremble = 5.0f;
constexpr float kTrembleRate = 15.0f;

}  // namespace

BokJumper::BokJumper(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(GetSpriteBox().min, GetSpriteBox().max)
{
    const bool props = tag.find("[NMO]") == std::string::npos;
    SetMass(kMass);
    SetFriction(kFriction);
    const uint32_t masks = props ? kMasks : kMasksNoProps;
    // With the tag, bit 8 leaves the masks (0x39e to 0x396) and joins the exclusion (0x10021 to
    // 0x10029).
    SetContactMasks(0.0f, masks, masks, kCategory, props ? kExclusion : kExclusionNoProps);
    collisionEvent.Add(delegates.NewDelegate(this, &BokJumper::OnCollision));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (physics)
        physics->Add(this);
    const float a = rotation * kDegToRad;
    // Rotation 0 points along positive x, or negative x when flipped; 90 points up, or down when
    // flipped.
    axis = Vector2(std::cos(a), std::sin(a)) * (flip_x ? -1.0f : 1.0f);
    RecordFloatOr(*this, 0, kDefaultSlide, kSlideSeconds);
    RecordFloatOr(*this, 1, kDefaultSpeed, kSpeeds);
    rest_point = GetSpriteBox().GetCentre();
    // A picture 64 wide gives a travel of 59.
    end_point = rest_point + axis * (static_cast<float>(sprite.GetXSize()) - kTravelShort);
    if (physics) {
        slider = physics->world.AnchorAxis(GetObject(), ToVec2(axis));
        glue = physics->world.Glue(GetObject());
    }
}

float BokJumper::GetSlideTime() const
{
    return RecordFloat(*this, 0, kSlideSeconds);
}

float BokJumper::GetThrowSpeed() const
{
    return RecordFloat(*this, 1, kSpeeds);
}

void BokJumper::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (state != kResting || !other->GetObject()->GetBody() || (CategoryOf(other) & kIgnored))
        return;
    const Vector2 thrown = axis * GetThrowSpeed();
    Hero* hero = HeroOf(other);
    if (hero) {
        if (!other->TestIntersection(point))
            return;
        // True within about 27 degrees of the horizontal: at 20 degrees 0.94 > 0.68 slides the
        // hero, at 30 degrees 0.87 < 1.0 makes him jump.
        if (std::fabs(axis.x) > 2.0f * std::fabs(axis.y)) {
            other->SetVelocity(thrown);
            hero->SetZopa(true, GetSlideTime(), false);
        } else {
            hero->SetZopa(false, kDefaultSlide, false);
            hero->SetJump(axis.y, false, false);
            other->SetVelocity(thrown);
        }
    } else {
        if (!other->TestIntersection(GetAABB()))
            return;
        other->SetVelocity(thrown);
        SetVelocityH(kOutSpeed);
    }
    Release();
}

void BokJumper::Release()
{
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        if (glue)
            physics->world.DeleteJoint(glue);
    }
    glue = nullptr;
    state = kShooting;
    PlayAt("BokJumper", GetAABB().GetCentre(), 1.0f);
}

void BokJumper::Update()
{
    const float dt = FrameDeltaTime();
    const Vector2 m = GetAABB().GetCentre();
    const float travel = (end_point - rest_point).Length();
    if (state == kShooting) {
        SetVelocity(axis * kOutSpeed);
        // Turns two frames of travel early. At 60 frames a second that is 31.7 units, so with a
        // travel of 59 the box turns back from about 27 units out.
        if ((m - rest_point).Length() + 2.0f * kOutSpeed * dt >= travel)
            state = kReturning;
    } else if (state == kReturning) {
        SetVelocity(axis * -kBackSpeed);
        // Measured from the far end, so it comes true within one frame's travel of the rest point,
        // even when the box turned before reaching that end.
        if ((m - end_point).Length() + kBackSpeed * dt >= travel) {
            state = kResting;
            // The snap removes what is left of the way, so no error builds up over the cycles. It
            // must come before the glue, which holds the box where it is.
            MoveTo(rest_point);
            SetVelocity(Vector2(0.0f, 0.0f));
            if (PhysicsSystem* physics = PhysicsSystem::Instance())
                glue = physics->world.Glue(GetObject());
        }
    }
}

void BokJumper::Draw()
{
    // Only the picture trembles, up to 5 units either way along the axis; the glued body stays
    // still.
    const Vector2 offset =
        state == kResting ? axis * (std::sin(GameEngine::GetGameTime() * kTrembleRate) * kTremble) : Vector2();
    sprite.SetFlip(flip_x, flip_y);
    sprite.DrawCR(GetAABB().GetCentre() + offset, 1.0f, rotation, 1.0f, 1.0f, 1.0f, 1.0f);
}
