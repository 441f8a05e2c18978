#pragma once

// A window over the level, which may read the world below it.
#include "world/Camera.h"
