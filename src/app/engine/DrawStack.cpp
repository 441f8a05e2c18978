/*
 * Empties the ids unconditionally, while mClearTouch decides for itself whether touches go too.
 */
#include "app/engine/DrawStack.h"

#include "app/engine/TouchPads.h"

std::vector<int> render_ids;

void clearDrawStack()
{
    render_ids.clear();
    mClearTouch();
}
