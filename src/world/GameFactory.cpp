// The class factory: a registry element's class name decides which
// constructor reads the next record of the level file.

#include <map>

#include "app/File.h"
#include "world/Game.h"
#include "world/GameObject.h"

namespace {

using Maker = GameObject* (*)(File&, const std::string& key, const TiXmlElement*);

// The class reads its record and nothing of the registry.
template <class T>
GameObject* FromRecord(File& file, const std::string& key, const TiXmlElement*)
{
    return new T(file, key);
}

// The class also reads its settings from the registry element.
template <class T>
GameObject* FromRecordAndSettings(File& file, const std::string& key, const TiXmlElement* element)
{
    return new T(file, key, element);
}

// Names match whole and by case only; anything else is plain decoration.
const std::map<std::string, Maker>& Makers()
{
    static const std::map<std::string, Maker> makers = {
        // Level world.
        // Effects and environment.
        // Hero and pick-ups.
        // Level mechanisms and props.
        // Enemies.
        // Bosses.
    };
    return makers;
}

}  // namespace

bool Game::OrrinObjectLoad(File& file, const TiXmlElement* element)
{
    const char* className = element->Attribute("ClassName");
    const char* key = element->Attribute("File");
    GameObject* object = OrrinGetObjectClassName(file, className ? className : "", key ? key : "", element);
    if (!object)
        return false;
    objects.push_back(object);
    return true;
}

GameObject* Game::OrrinGetObjectClassName(File& file, const std::string& className, const std::string& key,
                                          const TiXmlElement* element)
{
    const auto found = Makers().find(className);
    return found == Makers().end() ? nullptr : found->second(file, key, element);
}
