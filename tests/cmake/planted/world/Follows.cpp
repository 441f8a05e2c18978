// A level-world source that follows the hero.
#include "hero/Hero.h"
