/*
 * Gives the druid other walking and turning animations, leaving its behaviour to Druid.
 */
#include "enemies/WinterDruid.h"

WinterDruid::WinterDruid(File& file, const std::string& key, const TiXmlElement* element)
    : Druid(file, key, element, false)
{
    walkAni.Load("winter_druid.anm");
    turnAni.Load("winter_druid_turn.anm");
}
