#include "ui/GameInterface.h"

#include "app/PlayersManager.h"

GameInterface* GameInterface::instance = nullptr;

GameInterface::GameInterface()
{
    instance = this;
}

GameInterface::~GameInterface()
{
    if (instance == this)
        instance = nullptr;
}

GameInterface* GameInterface::Instance()
{
    return instance;
}

std::string GameInterface::GetClassName() const
{
    return "GameInterface";
}

void GameInterface::SetEnergyCount(int)
{
    energy = PlayersManager::Instance() ? PlayersManager::Instance()->hslots : 3;
}
