/*
 * Builds an object that is already dead when its constructor returns, with the registry's type
 * number read into it.
 */
#include "objects/level/FragGen.h"

#include <tinyxml.h>

#include "world/RecordParams.h"
#include "world/RegistryNumber.h"

FragGen::FragGen(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    alive = false;
    type = RegistryInt(settings, "Type", type, {0, 100});
    RecordFloatOr(*this, 0, kDefaultFirst, {-10000.0f, 10000.0f});
}
