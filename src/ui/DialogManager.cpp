#include "ui/DialogManager.h"

#include <strings.h>

#include "app/log/Globals.h"
#include "world/Game.h"

DialogManager* DialogManager::dialog_manager = nullptr;

DialogManager::DialogManager()
{
    dialog_manager = this;
}

DialogManager::~DialogManager()
{
    if (dialog_manager == this)
        dialog_manager = nullptr;
}

DialogManager* DialogManager::Instance()
{
    return dialog_manager;
}

bool DialogManager::IsUsedBossDialog() const
{
    const Game* game = Game::Instance();
    return !level_keys.empty() && game && game->GetLevelFileName().find("10.bin") != std::string::npos;
}

bool DialogManager::IsUsedIntroDialog() const
{
    const Game* game = Game::Instance();
    return !intro_skipped && game && strcasecmp(game->GetLevelFileName().c_str(), "forest01.bin") == 0;
}

bool DialogManager::ShowSoonDialog(const Vector2&, const Vector2&)
{
    return false;
}

void DialogManager::ShowBossDialog(const Vector2& heroSpeaker, const Vector2& bossSpeaker)
{
    AddToLog("ShowBossDialog hero (%.1f, %.1f) boss (%.1f, %.1f)\n", heroSpeaker.x, heroSpeaker.y, bossSpeaker.x,
             bossSpeaker.y);
}
