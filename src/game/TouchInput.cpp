/*
 * Turns raw touch points into actions on the pads, menu, world map, head-up display and hero.
 * Begin, move and end calls pass through ForEachPoint, which drops them until start-up and the
 * intro are over, converts the points and hands them one by one to TouchBegan, TouchMoved or
 * TouchEnded. These call ChangeTouch first and then tell the listeners. IsLevelRunning decides
 * whether a new touch may reach the level, and PauseLevel stops that level and empties the touch
 * list.
 */
#include "game/TouchInput.h"

#include "game/EntryFunctions.h"
#include "app/log/Globals.h"
#include "game/IntroAni.h"
#include "game/MainLoop.h"
#include "app/engine/MyInput.h"
#include "app/engine/TouchPads.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"
#include "ui/GameMenuWindow.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// A jump touch this near the top-right corner does not jump; nearer still
// it pauses the running level.
constexpr float kNoJumpCorner = 150.0f;
// Between the two radii, say 140 units from the corner, a touch neither jumps nor pauses.
constexpr float kPauseCorner = 130.0f;

// Windows over a level that the pause must leave alone.
const char* const kBlockingWindows[] = {"LevelCompleteWindow", "ShopWindow", "CoinsWindow",
                                        "RestoreWindow"};

float CornerDistance(const Vector2& p)
{
    return (p - DXRenderSystem::screen_size).Length();
}

// TouchBegan uses Menu and Map with no null test and relies on the start-up test made here.
bool TouchesAccepted(int count)
{
    return isLoaded() && MyInput::Instance() && iani && iani->state == IntroAni::kDone &&
           count >= 1;
}

void ResetInput()
{
    if (MyInput* input = MyInput::Instance())
        input->Reset();
}

// The head-up display is tested for as well as the hero: it is a manager
// of the level load, and a world can exist before its managers do.
void TouchBegan(const Vector2& p)
{
    ChangeTouch(p.x, p.y, 0);
    Hero* hero = Hero::Instance();
    if (mGetPointNum(p, nullptr) == kJumpPad && hero && CornerDistance(p) > kNoJumpCorner)
        hero->OnJumpTouchBeg();
    Menu* menu = Menu::Instance();
    // Press and release are both sent as the finger lands; TouchEnded sends the menu just
    // OnTouchEnd.
    menu->OnMouseDown(p);
    menu->OnMouseUp(p);
    Map::Instance()->OnMouseDown(p);
    menu->OnTouchBeg(p);
    // Asked after the menu and map have had the touch, since they may have changed what is on
    // show. True also means that a hero exists.
    if (!IsLevelRunning())
        return;
    if (CornerDistance(p) < kPauseCorner)
        PauseLevel(false);
    if (GameInterface* hud = GameInterface::Instance())
        hud->OnTouchBeg(p);
    hero->OnBegTouch(p);
}

void TouchMoved(const Vector2& p)
{
    ChangeTouch(p.x, p.y, 1);
    Menu::Instance()->OnTouchMove(p);
    if (Map* map = Map::Instance()) {
        map->OnMoveTouch(p);
        if (Hero::Instance() && GameInterface::Instance())
            GameInterface::Instance()->OnTouchMove(p);
    }
}

void TouchEnded(const Vector2& p)
{
    ChangeTouch(p.x, p.y, 2);
    if (Menu* menu = Menu::Instance())
        menu->OnTouchEnd(p);
    if (Map* map = Map::Instance())
        map->OnEndTouch(p);
    if (Hero::Instance() && GameInterface::Instance())
        GameInterface::Instance()->OnTouchEnd(p);
}

// Each point converted to virtual units, logged, then handled in turn.
void ForEachPoint(const float* points, int count, const char* event, void (*handle)(const Vector2&))
{
    if (!TouchesAccepted(count))
        return;
    for (int i = 0; i < count; ++i) {
        float x = points[2 * i];
        float y = points[2 * i + 1];
        ToCoord(x, y);
        AddToLog("%s %.2f %.2f", event, x, y);
        handle(Vector2(x, y));
    }
}

} // namespace

// Without a level or a hero the answer is false, but a missing dialog manager or menu blocks
// nothing.
bool IsLevelRunning()
{
    const LevelManager* levels = LevelManager::Instance();
    const Game* game = levels ? levels->GetCurlevel() : nullptr;
    const Hero* hero = Hero::Instance();
    if (!game || !hero || game->pause || game->freeze || hero->IsDead())
        return false;
    if (const DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->isShowDialog())
        return false;
    if (const Menu* menu = Menu::Instance())
        for (const char* name : kBlockingWindows)
            if (menu->IsShow(name))
                return false;
    return true;
}

// Needs a menu and a current level, as neither pointer is tested.
void PauseLevel(bool fast)
{
    Menu* menu = Menu::Instance();
    menu->active = true;
    menu->ShowWindow("GameMenuWindow");
    Game* game = LevelManager::Instance()->GetCurlevel();
    game->time_scale = 0.0f;
    game->pause = true;
    ResetInput();
    if (GameMenuWindow* window = GameMenuWindow::Instance()) {
        if (fast)
            window->BeginFlyFast();
        else
            window->BeginFly();
    }
    // Touches from before the pause are forgotten, so none still counts as held when play goes on.
    touchs.clear();
    ResetInput();
}

void mMultiTouchBeg(const float* points, int count)
{
    ForEachPoint(points, count, "mMultiTouchBeg", TouchBegan);
}

void mMultiTouchMov(const float* points, int count)
{
    ForEachPoint(points, count, "mMultiTouchMov", TouchMoved);
}

void mMultiTouchEnd(const float* points, int count)
{
    ForEachPoint(points, count, "mMultiTouchEnd", TouchEnded);
}

// Drops all touches at once, whatever points are given; menu, map and hero get no end event.
void mMultiTouchCancel(const float*, int)
{
    touchs.clear();
}
