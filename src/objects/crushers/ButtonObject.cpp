/*
 * Runs a push button from the touches that physics reports. OnCollison restarts contact_timer;
 * Update reads it, raises or lowers press_level, sets the plate's speed and raises click while the
 * button is fully pressed. Settle then holds the plate within its travel, and Draw fades the lit
 * picture by press_level. Heights are measured from rest_box, taken once at construction.
 */
#include "objects/crushers/ButtonObject.h"

#include <algorithm>
#include <cmath>

#include <ode/ode.h>

#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"

namespace {

// The body is narrower than the picture by this much on each side.
constexpr float kSideInset = 10.0f;
constexpr float kMass = 20000.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kGroup = 31;
constexpr uint32_t kFrictionMask = 31;
constexpr uint32_t kCategory = 0x8;
constexpr uint32_t kExclusion = 0x21;
// The hero, heavy bodies, platforms and soft chains press it.
constexpr uint32_t kPressedBy = 0x38c;
constexpr uint32_t kLowCategories = 0xffff;
const Vector2 kHoldHeroDown(0.0f, -100.0f);
// A touch holds the button down for a third of a second.
constexpr float kContactFall = 3.0f;
// Fully pressed 0.2 s after the first touch; up again over a second.
constexpr float kPressRate = 5.0f;
constexpr float kReleaseRate = 1.0f;
constexpr float kDepth = 10.0f;
constexpr float kBottomMargin = 0.1f;
constexpr float kPlateSpeed = 50.0f;
constexpr float kBlinkRate = 10.0f;

// The picture box less the side insets; a picture too narrow for them is
// a broken asset.
Box2 BodyBox(const LoadedGameObject& button, const std::string& key)
{
    const Box2 picture = button.GetSpriteBox();
    // The negated test also catches a width that is not a number.
    if (!(picture.GetWidth() > 2.0f * kSideInset))
        AppError("ButtonObject %s: the picture is not wider than %g units", key.c_str(),
                 static_cast<double>(2.0f * kSideInset));
    return Box2(Vector2(picture.max.x - kSideInset, picture.max.y), Vector2(picture.min.x + kSideInset, picture.min.y));
}

}  // namespace

// BodyBox reads the loaded picture, so LoadedGameObject has to come before PhysicsBoxObject in the
// order of the bases.
ButtonObject::ButtonObject(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(BodyBox(*this, key).min, BodyBox(*this, key).max)
{
    on.Load("ButtonOn.tga");
    off.Load("ButtonOff.tga");
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kGroup, kFrictionMask, kCategory, kExclusion);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &ButtonObject::OnCollison));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    physics->Add(this);
    // Update sets the plate's speed itself; gravity would pull the plate down with nothing on it.
    SetGravity(false);
    physics->world.AnchorAxis(GetObject(), Flatland::vec2(0.0f, 1.0f));
    // Both ends of the travel are worked out from this box, so it is read before the plate can
    // move.
    rest_box = GetAABB();
}

void ButtonObject::SetGravity(bool on)
{
    dBodySetGravityMode(GetObject()->GetBody(), on ? 1 : 0);
}

void ButtonObject::OnCollison(PhysicsObject* other, const Vector2&)
{
    // Each such contact refills the timer, so the button stays pressed as long as touches keep
    // coming. Category bits above the low 16 are ignored.
    if ((CategoryOf(other) & kLowCategories) & kPressedBy)
        contact_timer = 1.0f;
    if (Hero* hero = HeroOf(other))
        hero->carrier_velocity = kHoldHeroDown;
}

void ButtonObject::Update()
{
    const float dt = FrameDeltaTime();
    const Vector2 rest = rest_box.GetCentre();
    const Vector2 sunk(rest.x, rest.y - kDepth);
    const float y = GetAABB().GetCentre().y;
    if (!IsFinished(contact_timer)) {
        CountDown(contact_timer, kContactFall * dt);
        // Read before press_level rises, so the sound plays once on reaching 1, while click is
        // raised again in each update that stays there.
        const bool wasDown = press_level >= 1.0f;
        // With dt 0.05 the level reads 0.25, 0.5, 0.75 and 1, so the fourth update raises click.
        press_level = std::min(press_level + kPressRate * dt, 1.0f);
        if (press_level >= 1.0f) {
            click.Raise();
            if (!wasDown)
                PlayAt("Button", GetAABB().GetCentre(), 1.0f);
        }
        if (y > sunk.y) {
            SetVelocityV(-kPlateSpeed);
        } else {
            SetVelocity(Vector2(0.0f, 0.0f));
            MoveTo(sunk);
        }
    } else {
        // The timer is cleared right after this test, so the up sound cannot repeat while the
        // button stays released.
        const bool justReleased = contact_timer != 0.0f;
        contact_timer = 0.0f;
        if (justReleased)
            PlayAt("ButtonUp", GetAABB().GetCentre(), 1.0f);
        press_level = std::max(press_level - kReleaseRate * dt, 0.0f);
        // The plate is back up after about 0.2 s, while press_level needs a full second to fall
        // from 1, so the lit picture fades on after the plate has stopped.
        if (y < rest.y) {
            SetVelocityV(kPlateSpeed);
        } else {
            SetVelocity(Vector2(0.0f, 0.0f));
            MoveTo(rest);
        }
    }
    Settle();
}

// The plate stays between its rest and its full depth.
void ButtonObject::Settle()
{
    const Vector2 rest = rest_box.GetCentre();
    const float y = GetAABB().GetCentre().y;
    if (y >= rest.y) {
        SetVelocity(Vector2(0.0f, 0.0f));
        MoveTo(rest);
    } else if (y <= rest.y - kDepth) {
        SetVelocity(Vector2(0.0f, 0.0f));
        // This is 9.9 below rest, not 10, so the next Update still finds the plate above its sunk
        // place.
        MoveTo(Vector2(rest.x, rest.y - kDepth + kBottomMargin));
    }
}

void ButtonObject::Draw()
{
    const Vector2 centre = GetAABB().GetCentre();
    // A glow that blinks while the button is up.
    const float glow = std::clamp((1.0f - press_level) * (std::sin(kBlinkRate * WorldClock()) + 0.5f), 0.0f, 1.0f);
    // The lit picture goes over the dark one twice, first at the blinking glow, then at
    // press_level. With press_level at 0 the clamp leaves the glow off for a third of each 0.63 s
    // cycle and full for another third.
    off.DrawCR(centre, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    on.DrawCR(centre, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, glow);
    on.DrawCR(centre, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, press_level);
}
