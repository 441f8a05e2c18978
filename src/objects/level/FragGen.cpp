#include "objects/level/FragGen.h"

#include <tinyxml.h>

#include "world/RecordParams.h"

FragGen::FragGen(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    alive = false;
    if (settings)
        settings->QueryIntAttribute("Type", &type);
    RecordFloatOr(*this, 0, kDefaultFirst);
}
