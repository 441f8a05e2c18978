#include "hero/Hero.h"

#include "app/Globals.h"
#include "ui/Menu.h"
#include "world/Game.h"

Hero* Hero::instance = nullptr;

Hero::Hero(File&, const std::string&)
{
    instance = this;
}

Hero::~Hero()
{
    if (instance == this)
        instance = nullptr;
}

Hero* Hero::Instance()
{
    return instance;
}

bool Hero::MayJump() const
{
    const Game* game = Game::Instance();
    if (game && (game->pause || game->freeze))
        return false;
    const Menu* menu = Menu::Instance();
    if (menu && (menu->IsShow("LevelCompleteWindow") || menu->IsShow("DialogWindow")))
        return false;
    return state == kGo && !hidden && !paused && no_jump == 0;
}

void Hero::OnJumpTouchBeg()
{
    if (!MayJump() || can_jump == 0)
        return;
    AddToLog("JUMP");
    jump = true;
    can_jump = 0;
    double_jump = true;
}
