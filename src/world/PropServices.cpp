/*
 * Small helpers that look up a shared service or object at each call and fall back to a neutral
 * result when it is absent, except for RequiredSetting, which treats absence as fatal.
 */
#include "world/PropServices.h"

#include <tinyxml.h>

#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/Object.h"
#include "world/Game.h"

uint32_t CategoryOf(PhysicsObject* body)
{
    const Flatland::Object* object = body ? body->GetObject() : nullptr;
    // Category 0 shares no bit with any mask, so a missing body fails every mask test.
    return object ? object->properties.category : 0u;
}

void PlayAt(const std::string& name, const Vector2& at, float volume)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(name, at, volume);
}

void RaiseBlast(GameObject* source, const Vector2& centre, float radius)
{
    Game* game = Game::Instance();
    if (game && game->explosion.Count() > 0)
        game->explosion.Raise(source, centre, radius);
}

float WorldClock()
{
    const Game* game = Game::Instance();
    return game ? game->level_time : 0.0f;
}

std::string RequiredSetting(const TiXmlElement* settings, const char* className, const char* attribute,
                            const std::string& key)
{
    const char* value = settings ? settings->Attribute(attribute) : nullptr;
    // Only absence is fatal; an empty value passes. AppError must not return here, as building a
    // std::string from a null pointer is undefined.
    if (!value)
        AppError("%s: the registry entry \"%s\" has no \"%s\"", className, key.c_str(), attribute);
    return value;
}
