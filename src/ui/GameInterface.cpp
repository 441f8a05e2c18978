#include "ui/GameInterface.h"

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
