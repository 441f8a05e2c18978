#pragma once

#include <cstdint>
#include <string>

#include "app/core/Vector2.h"

class GameObject;
class PhysicsObject;
class TiXmlElement;

// What the level's mechanisms ask of the world in their contact handlers
// and updates, each in one place.

uint32_t CategoryOf(PhysicsObject* body);
// A named sound at a world point; nothing without a sound manager.
void PlayAt(const std::string& name, const Vector2& at, float volume);
// The world's explosion event, raised only when it has subscribers.
void RaiseBlast(GameObject* source, const Vector2& centre, float radius);
// Seconds played in the level; 0 without a world.
float WorldClock();
// A registry attribute the class cannot do without; fatal, naming the
// class, the attribute and the key, when the entry lacks it.
std::string RequiredSetting(const TiXmlElement* settings, const char* className, const char* attribute,
                            const std::string& key);
