/*
 * Builds the hero from its loaded record and its physics body, and looks up the current one.
 */
#include "world/LevelHero.h"

#include "app/events/Current.h"

LevelHero::LevelHero(File& file, const std::string& key, const Vector2& bodyMin, const Vector2& bodyMax)
    : LoadedGameObject(file, key, false), PhysicsHeroObject(bodyMin, bodyMax)
{
}

LevelHero* LevelHero::Instance()
{
    return Current<LevelHero>::Get();
}
