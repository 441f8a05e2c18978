#pragma once

#include <string>
#include <vector>

#include "app/core/Vector2.h"

class LoadedGameObject;

// The points of the outline file that belongs to an object's picture (the
// key with ".ai" for its extension), mirrored, turned and scaled as the
// object and placed on its picture box; flips reverse the order so that the
// one-way side of each segment stays on the same side of the shape.
std::vector<Vector2> PlacedOutline(const LoadedGameObject& object, const std::string& key);
// The key with its extension replaced by ".ai".
std::string OutlineName(const std::string& key);
