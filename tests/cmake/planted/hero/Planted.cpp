// A part of the hero that breaks as a barrel does.
#include "objects/containers/Barrel.h"
