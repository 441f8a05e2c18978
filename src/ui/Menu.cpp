/*
 * Owns the game's windows and keeps a stack of those on show, with the top one receiving updates
 * and input. Windows are registered once and found by class name; showing one puts it on top, and
 * hiding one takes it off the stack without destroying it. Touches and characters pass through
 * InputWindow, which gives no window while the menu is inactive, empty or counting down its input
 * delay. Key calls also need a gamepad. Drawing runs through the whole stack from bottom to top,
 * leaving out windows the map draws itself.
 */
#include "ui/Menu.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "ui/GameMenuWindow.h"
#include "ui/LevelCompleteWindow.h"
#include "ui/Map.h"
#include "ui/RestoreWindow.h"
#include "ui/Window.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/map/MapWindow.h"
#include "ui/shop/CoinsWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/OptionsWindow.h"
#include "ui/windows/ResetWindow.h"

// The game's windows, in the order they are made; no other window is ever
// registered.
Menu::Menu()
{
    // Registered before the windows are made, so code run by their constructors can already reach
    // the menu.
    Current<Menu>::Set(this);
    AddWindow(new GameMenuWindow());
    AddWindow(new MainWindow());
    AddWindow(new MapWindow());
    AddWindow(new DialogWindow());
    AddWindow(new AboutWindow());
    AddWindow(new LevelCompleteWindow());
    AddWindow(new OptionsWindow());
    AddWindow(new ResetWindow());
    AddWindow(new RestoreWindow());
    AddWindow(new ShopWindow());
    AddWindow(new CoinsWindow());
    // Has to follow the AddWindow calls, because a name that isn't registered is ignored.
    ShowWindow("MainWindow");
    active = true;
    scaledPoint = DXRenderSystem::screen_box_size;
    scaleValue = 1.0f;
    inputDelay = 0;
}

Menu::~Menu()
{
    Current<Menu>::Clear(this);
    // The stack only borrows its pointers. It is emptied before the windows are deleted, so it
    // never holds a dead one.
    stack.clear();
    for (Window* window : windows)
        delete window;
}

Menu* Menu::Instance()
{
    return Current<Menu>::Get();
}

void Menu::AddWindow(Window* window)
{
    // The menu takes ownership here and deletes the window in its destructor.
    windows.push_back(window);
}

Window* Menu::GetWindow(const std::string& name) const
{
    for (Window* window : windows)
        if (window->GetClassName() == name)
            return window;
    return nullptr;
}

void Menu::ShowWindow(const std::string& name)
{
    // Only keeps a watched video for the window that pays it out.
    JNIMetods::checkVideoSawn();
    // Read before the hooks run, since OnShowWindow may itself change the stack.
    const bool wasVisible = IsVisible(name);
    Window* window = GetWindow(name);
    if (!window)
        return;
    AddToLog("ShowWindow %s", name.c_str());
    auto place = std::find(stack.begin(), stack.end(), window);
    if (place == stack.end()) {
        window->OnShowWindow();
        // The hook may have changed the stack, and even stacked this window.
        stack.erase(std::remove(stack.begin(), stack.end(), window), stack.end());
    } else {
        // A window already on the stack moves to the top without either hook: showing A on the
        // stack A, B gives B, A.
        stack.erase(place);
    }
    stack.push_back(window);
    // Called after the push, so the hook finds its window on top.
    if (!wasVisible)
        window->OnVisibleWindow();
}

void Menu::HideWinodw(const std::string& name)
{
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if ((*it)->GetClassName() == name) {
            stack.erase(it);
            // The erase invalidates the iterator, so the loop must end here. One removal is
            // enough, as ShowWindow keeps a window on the stack once.
            return;
        }
    }
}

bool Menu::IsShow(const std::string& name) const
{
    // True for the top window alone; IsVisible also finds windows lying under others.
    return !stack.empty() && stack.back()->GetClassName() == name;
}

bool Menu::IsVisible(const std::string& name) const
{
    for (const Window* window : stack)
        if (window->GetClassName() == name)
            return true;
    return false;
}

Window* Menu::GetActiveWindow() const
{
    return InputWindow();
}

Window* Menu::InputWindow() const
{
    // Input that arrives while one of these conditions holds is dropped, not queued.
    if (!active || stack.empty() || inputDelay != 0)
        return nullptr;
    return stack.back();
}

Window* Menu::KeyWindow() const
{
    return JNIMetods::isGamepad() ? InputWindow() : nullptr;
}

void Menu::Update()
{
    if (!active)
        return;
    // A delay of 3 skips three whole updates: the offset and the top window stand still as well.
    if (inputDelay != 0) {
        --inputDelay;
        return;
    }
    const Vector2 before = (offsetTarget - offset).Normalized();
    // Moves the offset 600 units per unit of time in a straight line toward its target.
    offset += before * (600.0f * GameEngine::GetDeltaTime());
    const Vector2 after = (offsetTarget - offset).Normalized();
    // Passing the target reverses the direction. With 5 units left and a step of 10, the two unit
    // vectors differ by 2, and the offset snaps to the target.
    if ((before - after).Length() > 0.4f)  // the target was passed
        offset = offsetTarget;
    // Windows further down stay drawn but are not updated.
    if (!stack.empty())
        stack.back()->Update();
}

void Menu::Draw()
{
    // A window the map draws again above itself runs its Draw once a frame.
    const Map* map = Map::Instance();
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    for (Window* window : stack)
        if (!map || !map->DrawsOverMap(window->GetClassName()))
            window->Draw(Vector2(0.0f, 0.0f));
    GameEngine::PopMatrix();
}

void Menu::PostDraw()
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    GameEngine::Translate(-offset.x, -offset.y);
    // Unlike Draw, this includes the windows that the map draws over itself.
    for (Window* window : stack)
        window->PostDraw(offset);
    GameEngine::PopMatrix();
}

void Menu::OnTouchBeg(const Vector2& point)
{
    if (Window* window = InputWindow())
        window->OnTouchBeg(point);
}

void Menu::OnTouchEnd(const Vector2& point)
{
    if (Window* window = InputWindow())
        window->OnTouchEnd(point);
}

void Menu::OnTouchMove(const Vector2& point)
{
    if (Window* window = InputWindow())
        window->OnTouchMove(point);
}

void Menu::OnMouseDown(const Vector2& point)
{
    if (Window* window = InputWindow())
        window->OnMouseDown(point);
}

void Menu::OnMouseUp(const Vector2& point)
{
    if (Window* window = InputWindow())
        window->OnMouseUp(point);
}

void Menu::OnMouseMove(const Vector2& point)
{
    if (Window* window = InputWindow())
        window->OnMouseMove(point);
}

void Menu::OnChar(char c)
{
    if (Window* window = InputWindow())
        window->OnChar(c);
}

bool Menu::OnRD()
{
    Window* window = KeyWindow();
    // With no gamepad or no window to take it, the key counts as not handled.
    return window && window->OnRD();
}

bool Menu::OnLU()
{
    Window* window = KeyWindow();
    return window && window->OnLU();
}

void Menu::OnADown()
{
    if (Window* window = KeyWindow())
        window->OnADown();
}

void Menu::OnBDown()
{
    if (Window* window = KeyWindow())
        window->OnBDown();
}

void Menu::OnCDown()
{
    if (Window* window = KeyWindow())
        window->OnCDown();
}

void Menu::OnDDown()
{
    if (Window* window = KeyWindow())
        window->OnDDown();
}

void Menu::OnAUp()
{
    if (Window* window = KeyWindow())
        window->OnAUp();
}

void Menu::OnBUp()
{
    if (Window* window = KeyWindow())
        window->OnBUp();
}

void Menu::OnCUp()
{
    if (Window* window = KeyWindow())
        window->OnCUp();
}

void Menu::OnDUp()
{
    if (Window* window = KeyWindow())
        window->OnDUp();
}

void Menu::Move(const Vector2& d)
{
    // Goes through all registered windows, so hidden ones are moved too and are in place when
    // shown.
    for (Window* window : windows)
        window->Move(d);
}

void Menu::MoveScaled(const Vector2& point, float scale)
{
    scaledPoint = point;
    scaleValue = scale;
}
