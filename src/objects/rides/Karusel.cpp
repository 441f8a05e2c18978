/*
 * Builds a motor-driven wheel: a hub circle hinged to the world, and seats hinged to the hub so
 * that they swing as it carries them. The constructor reads the counts first, since BuildSeats
 * lays out the seats from them and joins each to the hub's body. Update sets the motor speed,
 * caches the angle and steps the seats. Draw places spokes and planks from that cached angle
 * through Rim, while the seat pictures follow the seats' own bodies.
 */
#include "objects/rides/Karusel.h"

#include <cmath>

#include <tinyxml.h>

#include "app/log/Globals.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"
#include "physics/flatland/Object.h"
#include "world/RegistryNumber.h"

namespace {

// 20 degrees a second in radians (20 * pi / 180), the same rate as kTurnRate; a full turn takes 18
// seconds.
constexpr float kTurnSpeed = 0.349066f;
constexpr float kHubMass = 600000.0f;
constexpr float kHubHingeFriction = 0.01f;
constexpr float kSeatHingeFriction = 0.99f;
// Seats hang from just inside the rim, their middle 100 units below it.
constexpr float kSeatInset = 3.0f;
constexpr float kSeatDrop = 100.0f;
const Vector2 kSeatHalf(90.0f, 6.0f);
constexpr float kSeatPictureLift = 58.0f;
constexpr float kSeatSpin = 5.0f;
constexpr float kViewMargin = 64.0f;

int Count(const TiXmlElement* settings, const char* name, RegistryRange range)
{
    return RegistryInt(settings, name, 0, range);
}

Vector2 CentreOf(const LoadedGameObject& o)
{
    return o.GetSpriteBox().GetCentre();
}

// Half the scaled picture width; the height plays no part, so the picture is taken to be round.
float RadiusOf(const LoadedGameObject& o)
{
    return static_cast<float>(o.sprite.GetXSize()) * o.scale * 0.5f;
}

}  // namespace

Karusel::Karusel(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false), PhysicsCircleObject(CentreOf(*this), RadiusOf(*this)),
      centre(CentreOf(*this)), radius(RadiusOf(*this))
{
    plank.Load(Picture(settings, key, "Doska1Tex"));
    spoke.Load(Picture(settings, key, "Doska2Tex"));
    point_picture.Load(Picture(settings, key, "PointTex"));
    seat_picture.Load(Picture(settings, key, "ElevatorTex"));
    hub_picture.Load(Picture(settings, key, "CenterTex"));
    plank.SetRepeat(true, false);
    spoke.SetRepeat(true, false);
    // The positions round the wheel, and the steps among them (-1: every one).
    positions = Count(settings, "IterCount", {0, 360});
    seat_step = Count(settings, "ElevatorIter", {-1, 360});
    spoke_step = Count(settings, "DoskaCenterIter", {-1, 360});
    BuildHub();
    BuildSeats();
}

Karusel::~Karusel()
{
    // This runs before the base circle is destroyed, so the seats go while the hub they hang from
    // still exists.
    for (KaruselElevator* seat : seats)
        delete seat;
}

std::string Karusel::Picture(const TiXmlElement* settings, const std::string& key, const char* attribute)
{
    // Missing settings count as a missing attribute. AppError must not return here, because a
    // std::string cannot be built from null.
    const char* name = settings ? settings->Attribute(attribute) : nullptr;
    if (!name)
        AppError("Karusel: the registry entry \"%s\" has no \"%s\"", key.c_str(), attribute);
    return name;
}

// With 12 positions, a step of 3 selects 0, 3, 6 and 9. Step 0 is handled first because i % 0 is
// undefined.
bool Karusel::Selects(int i, int step)
{
    if (step == 0)
        return i == 0;
    if (step == -1)
        return true;
    return i % step == 0;
}

int Karusel::GetSpokeCount() const
{
    int count = 0;
    for (int i = 0; i < positions; ++i)
        count += Selects(i, spoke_step) ? 1 : 0;
    return count;
}

void Karusel::BuildHub()
{
    SetMass(kHubMass);
    SetFriction(0.0f);
    SetContactMasks(0.0f, 0, 0, 0, 0xFFFFFFFFu);
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        physics->Add(this);
        hub_hinge = physics->world.Anchor(GetObject(), ToVec2(centre), kHubHingeFriction, 0.0f);
        hub_motor = physics->world.AddMotor(GetObject());
    }
}

Vector2 Karusel::Rim(int i, float turned, float r) const
{
    // Position 0 is at the top and angles grow counter-clockwise: with 4 positions, position 1 is
    // at 90 degrees, straight to the left. The callers loop over the positions, so a wheel with
    // none never reaches this division.
    const float theta = (static_cast<float>(i) * 360.0f / static_cast<float>(positions) + turned) * kDegToRad;
    return Vector2(-std::sin(theta), std::cos(theta)) * r;
}

void Karusel::BuildSeats()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (int i = 0; i < positions; ++i) {
        if (!Selects(i, seat_step))
            continue;
        // The seat's box is centred 100 units below its hinge point p, so it hangs like a
        // pendulum. The layout assumes angle 0, so it has to be done before the wheel turns.
        const Vector2 p = centre + Rim(i, 0.0f, radius - kSeatInset);
        Box2 box;
        box.Set1(Vector2(p.x, p.y - kSeatDrop), kSeatHalf);
        auto* seat = new KaruselElevator(this, box);
        seats.push_back(seat);
        if (physics)
            physics->world.Anchor(seat->GetObject(), GetObject(), ToVec2(p), kSeatHingeFriction, 0.0f);
    }
}

Box2 Karusel::GetCameraBox() const
{
    const Box2 box = GetSpriteBox();
    Box2 view;
    view.Set1(box.GetCentre(), box.GetHalfSize() + Vector2(kViewMargin, kViewMargin));
    return view;
}

void Karusel::Update()
{
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->world.SetMotorVelocity(hub_motor, kTurnSpeed);
    angle = GetAxisAngle();
    for (KaruselElevator* seat : seats) {
        seat->UpdateBreakingAngular(kSeatSpin);
        seat->Update();
    }
}

// The pictures' v runs up: a plank's top edge lies on the rim's outside.
void Karusel::Draw()
{
    const float h = static_cast<float>(spoke.GetYSize());
    const float w = static_cast<float>(spoke.GetXSize());
    for (int i = 0; i < positions; ++i) {
        if (!Selects(i, spoke_step))
            continue;
        const Vector2 v = Rim(i, angle, radius);
        const Vector2 n = Vector2(-v.y, v.x).Normalized() * (h * 0.5f);
        // A radius of 400 and a picture 100 wide give 4 repeats along the spoke; a picture without
        // width gives 0 instead of a division by zero.
        const float repeats = w > 0.0f ? radius / w : 0.0f;
        spoke.DrawQuad(centre + v + n, Vector2(0.0f, 1.0f), centre + v - n, Vector2(0.0f, 0.0f), centre - n,
                       Vector2(repeats, 0.0f), centre + n, Vector2(repeats, 1.0f), 1.0f, 1.0f, 1.0f, 1.0f);
    }
    const float ph = static_cast<float>(plank.GetYSize()) * 0.5f;
    for (int i = 0; i < positions; ++i) {
        const Vector2 a = Rim(i, angle, radius);
        // For the last i, position i + 1 is at a full 360 degrees and coincides with position 0,
        // which closes the rim. Plank ends are cut along the radius, so neighbours share an edge.
        const Vector2 b = Rim(i + 1, angle, radius);
        const Vector2 na = a.Normalized() * ph;
        const Vector2 nb = b.Normalized() * ph;
        plank.DrawQuad(centre + a + na, Vector2(0.0f, 1.0f), centre + a - na, Vector2(0.0f, 0.0f), centre + b - nb,
                       Vector2(1.0f, 0.0f), centre + b + nb, Vector2(1.0f, 1.0f), 1.0f, 1.0f, 1.0f, 1.0f);
    }
    for (KaruselElevator* seat : seats) {
        const ABox2 box = seat->GetABox();
        // The offset follows the seat's own up axis, so the picture swings with the seat.
        seat_picture.DrawCR(box.centre + box.axisY * kSeatPictureLift, 1.0f, seat->GetAxisAngle(), 1.0f, 1.0f, 1.0f,
                            1.0f);
    }
    hub_picture.DrawCR(centre, 1.0f, angle, 1.0f, 1.0f, 1.0f, 1.0f);
}
