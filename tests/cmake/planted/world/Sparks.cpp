// A level-world source that steps the particles itself.
#include "effects/particles/ParticleManager.h"
