/*
 * Gives a snail its own animations, sounds and starting direction; the behaviour stays entirely
 * with Snail.
 */
#include "enemies/Tortoise.h"

Tortoise::Tortoise(File& file, const std::string& key, const TiXmlElement* element)
    : Snail(file, key, element, false)
{
    runAni.Load("tortoise_move.anm");
    turnAni.Load("tortoise_turn.anm");
    hideAni.Load("tortoise_hide.anm");
    facing = -1.0f;
    hideSound = "TurtleDead1";
    deathSound = "TurtleDead2";
}
