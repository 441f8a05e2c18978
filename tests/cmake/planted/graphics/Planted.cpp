// The renderer reaching up to the player data for a host answer.
#include "app/player/JNIMetods.h"
