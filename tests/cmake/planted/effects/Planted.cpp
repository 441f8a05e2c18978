// An effect that acts on the hero by its class.
#include "hero/Hero.h"
