#include "game/EntryFunctions.h"

#include "app/engine/GameSystem.h"
#include "app/log/Globals.h"
#include "game/LevelHooks.h"
#include "game/ServiceHooks.h"

void mInit(int a, int b, int w, int h)
{
    AddToLog("*** init %d %d    WH: %d %d", a, b, w, h);
    s_width = w;
    s_height = h;
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(w, h);
    AddToLog("end mInit");
}

// The loading overlay of the Java side covers the screen while levels load.
void mDrawLoading(int percent, float)
{
    AddToLog("Loading screen %d", percent);
}
