// The renderer reaching up to the player data for a host answer.
#include "player/JNIMetods.h"
