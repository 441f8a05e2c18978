/*
 * Forwards calls made through LevelWindows to the user interface's current objects: the menu, the
 * map, the dialogs and the restore window. Nothing is stored here; each call that needs an
 * instance looks it up anew and checks for null, so a call made before that instance exists does
 * nothing or returns a default.
 */
#include "world/LevelWindows.h"

#include "ui/DialogManager.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/RestoreWindow.h"
#include "ui/dialogs/DialogWindow.h"

bool LevelWindows::IsShow(const std::string& name)
{
    const Menu* menu = Menu::Instance();
    return menu && menu->IsShow(name);
}

bool LevelWindows::IsVisible(const std::string& name)
{
    const Menu* menu = Menu::Instance();
    return menu && menu->IsVisible(name);
}

void LevelWindows::ShowWindow(const std::string& name)
{
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow(name);
}

void LevelWindows::HideAll()
{
    if (Menu* menu = Menu::Instance())
        menu->HideAll();
}

void LevelWindows::Activate()
{
    if (Menu* menu = Menu::Instance())
        menu->active = true;
}

// The count lands in the menu's inputDelay and replaces whatever is left there, rather than adding
// to it.
void LevelWindows::HoldInput(int updates)
{
    if (Menu* menu = Menu::Instance())
        menu->inputDelay = updates;
}

void LevelWindows::FocusDialogButtons()
{
    if (DialogWindow* window = DialogWindow::Instance())
        window->LoadButtonFocus();
}

// With no map the answer is true, unlike the other queries here, whose default is false or 0.
bool LevelWindows::MapInLoop()
{
    const Map* map = Map::Instance();
    return !map || map->IsLoop();
}

bool LevelWindows::BossDialogUsed()
{
    return DialogManager::BossDialogUsed();
}

bool LevelWindows::IntroDialogUsed()
{
    return DialogManager::IntroDialogUsed();
}

bool LevelWindows::IntroDialogPending()
{
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs && dialogs->IsUsedIntroDialog();
}

// Page 0 also stands for having no dialog manager, so the two cases look alike to the caller.
int LevelWindows::IntroPage()
{
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs ? dialogs->GetIntroNum() : 0;
}

void LevelWindows::ShowIntroDialog()
{
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->ShowIntroDialog();
}

void LevelWindows::ForgetVideoContinue()
{
    if (RestoreWindow* restore = RestoreWindow::Instance())
        restore->resetVideo();
}
