#pragma once

#include "app/engine/DrawStack.h"

// Half the extra width, in virtual units, the virtual screen needs to
// match the window's aspect ratio; 0 for windows narrower than it.
float LetterboxWidening();
