/*
 * Looks the game up on each call, so the source can change between frames.
 */
#include "effects/FrameStep.h"

#include "app/engine/GameEngine.h"
#include "world/Game.h"

float EffectDeltaTime()
{
    if (Game* game = Game::Instance())
        return game->GetDeltaTime();
    return GameEngine::GetDeltaTime();
}
