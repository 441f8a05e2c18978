/*
 * Builds a pushable box and then lets its body lead: Update copies the body's centre and angle
 * into the picture's position and rotation. Blasts arrive through the game's explosion event and
 * replace the body's velocity. FinishRestore returns a "[Save]" box to the centre recorded at the
 * end of construction.
 */
#include "objects/props/MovingBox.h"

#include "app/log/Globals.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

constexpr float kFriction = 50000.0f;
constexpr float kBounce = 0.3f;
constexpr uint32_t kGroup = 0x39F;
constexpr uint32_t kCategory = 0x8;
// A "Bonus" box lets pick-ups pass.
constexpr uint32_t kPickups = 0x10;
// Water lifts it and brakes its turning; the hero pushes it.
constexpr uint32_t kUserFlags = 0x2 | 0x20 | 0x100;
// The push of a blast: 4 x (2r - d) away from its centre.
constexpr float kBlastReach = 2.0f;
constexpr float kBlastPush = 4.0f;

float Inset(const TiXmlElement* entry)
{
    return static_cast<float>(RegistryNumber(entry, "ExtIn", 0.0, {-1000.0, 1000.0}));
}

float MassOf(const TiXmlElement* entry, const std::string& key, const char* className)
{
    if (!entry || !entry->Attribute("Mass"))
        AppError("%s: the registry entry \"%s\" has no \"Mass\"", className, key.c_str());
    return static_cast<float>(RegistryNumber(entry, "Mass", 0.0, {0.0, 1000000.0}));
}

// The inset comes off every side: a 64-unit picture with "ExtIn" 4 gives a 56-unit body, and a
// negative value makes the body larger than the picture.
Vector2 HalfBody(const LoadedGameObject& object, const TiXmlElement* entry)
{
    const Vector2 inset(Inset(entry), Inset(entry));
    return Vector2(object.sprite.width, object.sprite.height) * 0.5f - inset;
}

}  // namespace

MovingBox::MovingBox(File& file, const std::string& key, const TiXmlElement* entry)
    : MovingBox(file, key, entry, "MovingBox")
{
}

// The body's corners are worked out from the loaded sprite, so LoadedGameObject has to stay the
// first base.
MovingBox::MovingBox(File& file, const std::string& key, const TiXmlElement* entry, const char* className)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObject(GetSpriteBox().GetCentre() - HalfBody(*this, entry),
                       GetSpriteBox().GetCentre() + HalfBody(*this, entry))
{
    SetMass(MassOf(entry, key, className));
    SetFriction(kFriction);
    SetContactMasks(kBounce, kGroup, kGroup, kCategory, HasName("Bonus") ? kPickups : 0);
    PhysicsSystem::Instance()->Add(this);
    // It hears no contact itself, but its contacts reach the others' events.
    GetObject()->properties.callback = &PhysicsObject::callBack;
    GetObject()->Rotate(rotation);
    userFlags |= kUserFlags;
    if (Game* game = Game::Instance())
        game->explosion.Add(delegate_provider.NewDelegate(this, &MovingBox::OnExplore));
    start = GetAABB().GetCentre();
}

// With radius 100, a box 50 units away gets a speed of 4 x (200 - 50) = 600, whatever it had
// before. At exactly 200 units the speed becomes 0, and beyond that the box is left alone. The
// small term in the divisor covers a blast right at the box's centre, where the result is zero.
void MovingBox::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const Vector2 away = GetAABB().GetCentre() - centre;
    const float d = away.Length();
    if (d > kBlastReach * radius)
        return;
    SetVelocity(away * (kBlastPush * (kBlastReach * radius - d) / (d + 1e-7f)));
}

void MovingBox::PlaceOnBody()
{
    const ABox2 box = GetABox();
    // Half the picture's size, not the body's, comes off the centre, so "ExtIn" does not shift the
    // picture.
    position = box.centre - Vector2(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize())) * 0.5f;
    rotation = box.GetAngle();
}

void MovingBox::Update()
{
    PlaceOnBody();
}

void MovingBox::FinishRestore()
{
    if (!HasName("[Save]"))
        return;
    MoveTo(start);
    SetAxisAngle(0.0f);
    SetVelocity(Vector2(0.0f, 0.0f));
    SetVelocityAng(0.0f);
}
