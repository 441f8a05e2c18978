/*
 * Splits the reaction to a blast in two: the explosion handler only records the centre and radius
 * and raises a flag, and the next Update throws the pieces and ends the object. The constructor
 * loads the outline and subscribes to the game's explosion event if a game exists.
 */
#include "objects/decor/DestructObject.h"

#include <tinyxml.h>

#include "world/PropServices.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

// The pieces: twice the blast's radius a second, lifted, living 2 to 4 s.
constexpr float kSpeedPerRadius = 2.0f;
const Vector2 kLift(0.0f, 50.0f);
constexpr float kLifeMin = 2.0f;
constexpr float kLifeMax = 4.0f;
constexpr float kPieceFactor = 2.0f;

// Pieces across and up the outline.
int Division(const TiXmlElement* settings, const char* name)
{
    return RegistryInt(settings, name, 0, {0, 64});
}

}  // namespace

DestructObject::DestructObject(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false),
      outline(RequiredSetting(settings, "DestructObject", "AIFile", key), key, 1.0f),
      x_div(Division(settings, "XDiv")), y_div(Division(settings, "YDiv"))
{
    if (Game* game = Game::Instance())
        game->explosion.Add(delegate_provider.NewDelegate(this, &DestructObject::OnExplore));
}

void DestructObject::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (!alive)
        return;
    const Box2 box = GetSpriteBox();
    const Camera* camera = Camera::Instance();
    // A radius of 100 reaches centres less than 150 away. Without a camera nothing shatters.
    if ((centre - box.GetCentre()).Length() >= kReach * radius || !camera || !camera->GetBox().TestIntersection(box))
        return;
    // If several blasts qualify before the next Update, the last one decides how the pieces fly.
    blast_centre = centre;
    blast_radius = radius;
    shatter = true;
}

void DestructObject::Update()
{
    if (!shatter)
        return;
    // Brings the outline to the decoration's current place before it is broken up there.
    outline.MoveRotate(GetSpriteBox().GetCentre(), 0.0f);
    outline.Explore(blast_centre, kSpeedPerRadius * blast_radius, kLift, kLifeMin, kLifeMax, kPieceFactor, true,
                    z_level, true, false, 0);
    alive = false;
    shatter = false;
}
