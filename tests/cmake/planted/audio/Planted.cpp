// A service that reaches up to the level world.
#include "world/Camera.h"
