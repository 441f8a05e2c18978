#include "ui/Menu.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "app/player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "ui/Window.h"

Menu* Menu::menu = nullptr;

Menu::Menu() : scaledPoint(DXRenderSystem::screen_box_size)
{
    menu = this;
    ShowWindow("MainWindow");
}

Menu::~Menu()
{
    if (menu == this)
        menu = nullptr;
    stack.clear();
    for (Window* window : windows)
        delete window;
}

Menu* Menu::Instance()
{
    return menu;
}

void Menu::AddWindow(Window* window)
{
    windows.push_back(window);
}

Window* Menu::Find(const std::string& name) const
{
    for (Window* window : windows)
        if (window->GetClassName() == name)
            return window;
    return nullptr;
}

void Menu::ShowWindow(const std::string& name)
{
    JNIMetods::isVideoSawn();
    const bool wasVisible = IsVisible(name);
    Window* window = Find(name);
    if (!window)
        return;
    auto place = std::find(stack.begin(), stack.end(), window);
    if (place == stack.end()) {
        window->OnShowWindow();
        // The hook may have changed the stack, and even stacked this window.
        stack.erase(std::remove(stack.begin(), stack.end(), window), stack.end());
    } else {
        stack.erase(place);
    }
    stack.push_back(window);
    if (!wasVisible)
        window->OnVisibleWindow();
}

void Menu::HideWinodw(const std::string& name)
{
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if ((*it)->GetClassName() == name) {
            stack.erase(it);
            return;
        }
    }
}

bool Menu::IsShow(const std::string& name) const
{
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
    if (!active || stack.empty() || inputDelay != 0)
        return nullptr;
    return stack.back();
}

void Menu::Update()
{
    if (!active)
        return;
    if (inputDelay != 0) {
        --inputDelay;
        return;
    }
    const Vector2 before = (offsetTarget - offset).Normalized();
    offset += before * (600.0f * GameEngine::GetDeltaTime());
    const Vector2 after = (offsetTarget - offset).Normalized();
    if ((before - after).Length() > 0.4f)  // the target was passed
        offset = offsetTarget;
    if (!stack.empty())
        stack.back()->Update();
}

void Menu::Draw()
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    for (Window* window : stack)
        window->Draw(Vector2(0.0f, 0.0f));
    GameEngine::PopMatrix();
}

void Menu::PostDraw()
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    GameEngine::Translate(-offset.x, -offset.y);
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

void Menu::MoveScaled(const Vector2& point, float scale)
{
    scaledPoint = point;
    scaleValue = scale;
}
