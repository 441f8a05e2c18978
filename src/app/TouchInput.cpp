#include "app/EntryFunctions.h"

// Touches are routed to the hero, the windows and the world map once those
// exist; before that there is nothing to receive them.
void mMultiTouchBeg(const float*, int)
{
}

void mMultiTouchMov(const float*, int)
{
}

void mMultiTouchEnd(const float*, int)
{
}

void mMultiTouchCancel(const float*, int)
{
}
