#include "ui/ADManager.h"

#include "app/player/PlayersManager.h"

ADManager* ADManager::inst = nullptr;

ADManager* ADManager::Instance()
{
    if (!inst)
        new ADManager();
    return inst;
}

ADManager::ADManager()
{
    inst = this;
    whitePicture.Load("white.tga");
    starPicture.Load("big_star_e.png.hblur2");
    if (const PlayersManager* players = PlayersManager::Instance()) {
        oldCoins = players->coins_collected;
        oldKills = players->enemies_defeated;
        oldMaxLevel = players->max_level;
    }
}
