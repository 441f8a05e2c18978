#include "effects/FrameStep.h"

#include "app/GameEngine.h"
#include "world/Game.h"

float EffectDeltaTime()
{
    if (Game* game = Game::Instance())
        return game->GetDeltaTime();
    return GameEngine::GetDeltaTime();
}
