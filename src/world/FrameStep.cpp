/*
 * Asks the current world for the step, else the engine.
 */
#include "world/FrameStep.h"

#include "app/engine/GameEngine.h"
#include "world/Game.h"

float FrameDeltaTime()
{
    if (const Game* game = Game::Instance())
        return game->GetDeltaTime();
    return GameEngine::GetDeltaTime();
}
