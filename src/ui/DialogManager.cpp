#include "ui/DialogManager.h"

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
