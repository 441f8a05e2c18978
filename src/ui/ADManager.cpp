/*
 * Queues achievement messages and keeps a snapshot of the player's statistics, both in one
 * instance that registers itself when constructed.
 */
#include "ui/ADManager.h"

#include <utility>

#include "app/events/Current.h"
#include "player/PlayersManager.h"
#include "text/Lexicon.h"

ADManager* ADManager::Instance()
{
    // The constructor registers the object with Current, so the pointer need not be kept here.
    if (!Current<ADManager>::Get())
        new ADManager();
    return Current<ADManager>::Get();
}

ADManager::ADManager()
{
    Current<ADManager>::Set(this);
    whitePicture.Load("white.tga");
    starPicture.Load("big_star_e.png.hblur2");
    UpdateOld();
}

void ADManager::UpdateOld()
{
    if (const PlayersManager* players = PlayersManager::Instance()) {
        oldCoins = players->coins_collected;
        oldKills = players->enemies_defeated;
        oldMaxLevel = players->max_level;
    }
}

void ADManager::AddMsg(std::string key)
{
    const Lexicon* lexicon = Lexicon::Instance();
    // This test must come before std::move takes the key's contents.
    if (!lexicon || !lexicon->IsExistString(key))
        return;
    messages.push_back({std::move(key), 1.0f});
    if (PlayersManager* players = PlayersManager::Instance()) {
        players->UpdateGC(true);
        players->SaveState();
    }
}
