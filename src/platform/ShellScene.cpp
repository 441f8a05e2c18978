/*
 * Supplies the empty defaults derived scenes override, and keeps the update flag and the owned
 * listener.
 */
#include "platform/ShellScene.h"

bool ShellScene::Init()
{
    return true;
}

void ShellScene::Update(float)
{
}

void ShellScene::Draw()
{
}

void ShellScene::ScheduleUpdate()
{
    updateScheduled_ = true;
}

void ShellScene::SetTouchListener(std::unique_ptr<ShellTouchListener> listener)
{
    touchListener_ = std::move(listener);
}
