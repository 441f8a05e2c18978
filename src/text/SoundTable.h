#pragma once

#include <vector>

#include "text/SoundXMlD.h"

// The built-in sound table, in order: a sound's index is its position.
const std::vector<SoundXMlD>& BuiltInSounds();
