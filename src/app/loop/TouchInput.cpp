/*
 * Turns raw window touches into menu, map, HUD and hero calls and into steering flags. The
 * mMultiTouch functions pass through ForEachPoint, which converts each point to virtual units and
 * hands it to a handler; the handler first updates the shared list touchs, then notifies the
 * interested objects. UpdateMyInput later reads that list to set the pads in MyInput, so a held
 * finger keeps acting without new events. Pausing, clearing and cancelling empty the list.
 */
#include "app/loop/TouchInput.h"

#include <algorithm>

#include "app/loop/EntryFunctions.h"
#include "app/log/Globals.h"
#include "app/loop/IntroAni.h"
#include "app/loop/MainLoop.h"
#include "app/engine/MyInput.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"
#include "ui/GameMenuWindow.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "world/Game.h"
#include "world/LevelManager.h"

std::deque<TouchRecord> touchs;

namespace {

const Vector2 kNoTouch(-1000.0f, -1000.0f);
// A jump touch this near the top-right corner does not jump; nearer still
// it pauses the running level.
constexpr float kNoJumpCorner = 150.0f;
// A jump touch 140 units from the corner falls between the two limits: it neither reaches
// OnJumpTouchBeg nor pauses.
constexpr float kPauseCorner = 130.0f;

// Windows over a level that the pause must leave alone.
const char* const kBlockingWindows[] = {"LevelCompleteWindow", "ShopWindow", "CoinsWindow",
                                        "RestoreWindow"};

Vector2 ControlPointAt(int index)
{
    switch (index) {
    case kLeftPad: return DXRenderSystem::pl;
    case kRightPad: return DXRenderSystem::pr;
    case kJumpPad: return DXRenderSystem::pu;
    // Any index other than the three pads gets a point on the left screen edge, 1.2 times as high
    // as pp.y.
    default: return Vector2(0.0f, 1.2f * DXRenderSystem::pp.y);
    }
}

float Distance(const Vector2& a, const Vector2& b)
{
    return (a - b).Length();
}

float SteeringFactor(float x)
{
    // Maps x linearly between the two steering marks: with marks at 100 and 300, x = 150 gives
    // 0.25, and positions beyond a mark stay at 0 or 1.
    const float left = DXRenderSystem::psl.x;
    const float right = DXRenderSystem::psr.x;
    return std::clamp((x - left) / (right - left), 0.0f, 1.0f);
}

std::deque<TouchRecord>::iterator Nearest(float x, float y)
{
    // Returns end() for an empty list; on equal distances the earlier touch wins, because only a
    // strictly smaller distance replaces it.
    auto best = touchs.end();
    float bestDistance = 0.0f;
    for (auto it = touchs.begin(); it != touchs.end(); ++it) {
        const float d = Distance(Vector2(it->x, it->y), Vector2(x, y));
        if (best == touchs.end() || d < bestDistance) {
            best = it;
            bestDistance = d;
        }
    }
    return best;
}

float CornerDistance(const Vector2& p)
{
    // The virtual y axis points up, so screen_size itself is the top-right corner.
    return Distance(p, DXRenderSystem::screen_size);
}

bool TouchesAccepted(int count)
{
    // Touches are dropped until loading is finished, the input object exists and the intro has
    // reached its done state.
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
    menu->OnMouseDown(p);
    menu->OnMouseUp(p);
    Map::Instance()->OnMouseDown(p);
    menu->OnTouchBeg(p);
    // Asked only after the menu and map have had the press, so a window or pause they bring about
    // already counts for this touch.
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
    // Checked once for the whole batch, before any point is read.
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

void ToCoord(float& x, float& y)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float sw = static_cast<float>(s_width);
    const float sh = static_cast<float>(s_height);
    // d is the margin on each side when the window is wider than the virtual screen, and 0 when it
    // is not. For a virtual 800 x 480 in a 2000 x 960 window it is about 200, so x = 600 becomes
    // 800 * 400 / 1600 = 200.
    const float d = std::max(0.0f, (sw / (sh + 0.001f) - W / (H + 0.001f)) * sh) * 0.5f;
    x = W * std::clamp((x - d) / (sw - 2.0f * d), 0.0f, 1.0f);
    // Flips the axis, since window y grows downward. Unlike x it is not clamped, so a point
    // outside the window stays outside and mGetPointNum rejects it.
    y = H * (1.0f - y / sh);
}

// Picks the control whose point lies nearest, with no radius limit, so a press far from every pad
// still belongs to one of them. The early returns leave *distance unwritten.
int mGetPointNum(Vector2 p, float* distance)
{
    if ((p - kNoTouch).LengthSq() < 0.0001f)
        return kNoPoint;
    const Vector2& size = DXRenderSystem::screen_size;
    if (p.x < 0.0f || p.x > size.x || p.y < 0.0f || p.y > size.y)
        return kNoPoint;
    int best = kNoPoint;
    float bestDistance = 9999999.0f;
    for (int i = kLeftPad; i <= kTopLeftPoint; ++i) {
        const float d = Distance(p, ControlPointAt(i));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (distance)
        *distance = bestDistance;
    return best;
}

bool isLeft(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kLeftPad;
}

bool isRight(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kRightPad;
}

bool isUp(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kJumpPad;
}

bool isUp222(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kTopLeftPoint;
}

void updateSF(float x, float y)
{
    const int n = mGetPointNum(Vector2(x, y), nullptr);
    MyInput* input = MyInput::Instance();
    // The factor follows x only over the left and right pads; a point nearest to another control
    // leaves it unchanged.
    if (input && (n == kLeftPad || n == kRightPad))
        input->factor = SteeringFactor(x);
}

// Keeps the touch list in step with the fingers: 0 adds, 1 moves, 2 removes, other types are
// ignored. Touches carry no identity, so a move or an end applies to the nearest record: with
// touches at x = 100 and x = 700 on one height, a move to x = 130 updates the first.
void ChangeTouch(float x, float y, int type)
{
    if (type == 0) {
        const int n = mGetPointNum(Vector2(x, y), nullptr);
        if (n == kLeftPad || n == kRightPad || n == kJumpPad) {
            // A new press on a pad replaces the records already there, so one left without an end
            // event does not hold that pad down.
            touchs.erase(std::remove_if(touchs.begin(), touchs.end(),
                                        [n](const TouchRecord& t) {
                                            return mGetPointNum(Vector2(t.x, t.y), nullptr) == n;
                                        }),
                         touchs.end());
        }
        touchs.push_back(TouchRecord{x, y, 0});
        return;
    }
    if (type != 1 && type != 2)
        return;
    const auto nearest = Nearest(x, y);
    if (nearest == touchs.end())
        return;
    if (type == 1)
        *nearest = TouchRecord{x, y, 1};
    else
        touchs.erase(nearest);
}

void mClearTouch()
{
    if (!isLoaded())
        return;
    touchs.clear();
    ResetInput();
}

// Turns the held touches into pad flags. It sets flags and does not release them, apart from left
// when both directions are down, so releasing a pad relies on a reset elsewhere.
void UpdateMyInput()
{
    MyInput* input = MyInput::Instance();
    if (!input)
        return;
    for (const TouchRecord& t : touchs) {
        const int n = mGetPointNum(Vector2(t.x, t.y), nullptr);
        if (n == kLeftPad)
            input->left = true;
        else if (n == kRightPad)
            input->right = true;
        else if (n == kJumpPad)
            input->up = true;
        if (n == kLeftPad || n == kRightPad)
            input->factor = SteeringFactor(t.x);
    }
    // With no direction held, the factor rests at the middle of its 0 to 1 range.
    if (!input->left && !input->right)
        input->factor = 0.5f;
    // Right wins when both directions are held, and the factor goes to its right end whatever the
    // touches gave.
    if (input->left && input->right) {
        input->left = false;
        input->factor = 1.0f;
    }
}

// True only with a current level and a living hero, no pause or freeze, no dialog and no blocking
// window. A dialog manager or menu that does not exist blocks nothing.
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

void PauseLevel(bool fast)
{
    // Needs a menu and a current level, both used without a check; IsLevelRunning confirms the
    // level but not the menu.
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
    // Fingers still held are forgotten, otherwise the next UpdateMyInput would press their pads
    // again after the reset.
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

void mMultiTouchCancel(const float*, int)
{
    // Drops all touches whatever points are given, without the TouchesAccepted test and without
    // telling the menu, map or HUD.
    touchs.clear();
}
