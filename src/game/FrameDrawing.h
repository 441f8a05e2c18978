#pragma once

#include "app/engine/DrawStack.h"

// Half the extra width, in virtual units, the virtual screen needs to
// match the window's aspect ratio; 0 for windows narrower than it.
float LetterboxWidening();
// Half the extra height, in virtual units, of a window narrower than the
// virtual screen: the bands above and below it.
float LetterboxHeightening();
