/*
 * Passes each call of the window stack on to all of the window's controls, in list order, with no
 * filtering of its own. Two parts do more: Draw steps the fade, depending on whether this window
 * is on top, and MoveFocus walks the control list for the gamepad. The loops iterate the list
 * directly, so a control's handler must not add controls while one is running.
 */
#include "ui/Window.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "ui/Menu.h"
#include "ui/controls/Control.h"

Window::Window() = default;

// Frees what AddControl took over, so derived windows must not delete their own button pointers.
Window::~Window()
{
    for (Control* control : controls)
        delete control;
    controls.clear();
}

void Window::Update()
{
    for (Control* control : controls)
        control->Update();
}

void Window::Draw(const Vector2& v)
{
    const Menu* menu = Menu::Instance();
    // The virtual class name decides, so the fade is right only if a derived window returns the
    // name it is shown under. Without a stack the window fades out.
    const bool top = menu && menu->IsShow(GetClassName());
    const float dt = GameEngine::GetDeltaTime();
    // Three units of alpha a second: a 0.1 second frame takes a covered window from 0.5 to 0.2,
    // and the clamp stops it at 0.
    alpha = std::clamp(alpha + (top ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
    for (Control* control : controls)
        control->Draw(v, alpha);
}

void Window::OnMouseMove(const Vector2& p)
{
    for (Control* control : controls)
        control->OnMouseMove(p);
}

void Window::OnMouseDown(const Vector2& p)
{
    for (Control* control : controls)
        control->OnMouseDown(p);
}

void Window::OnMouseUp(const Vector2& p)
{
    for (Control* control : controls)
        control->OnMouseUp(p);
}

void Window::OnChar(char c)
{
    for (Control* control : controls)
        control->OnChar(c);
}

void Window::ClearTextureMemory()
{
    for (Control* control : controls)
        control->ClearTextureMemory();
}

void Window::Move(const Vector2& d)
{
    for (Control* control : controls)
        control->Move(d);
}

void Window::OnTouchBeg(const Vector2& p)
{
    for (Control* control : controls)
        control->OnTouchBeg(p);
}

void Window::OnTouchEnd(const Vector2& p)
{
    for (Control* control : controls)
        control->OnTouchEnd(p);
}

void Window::OnTouchMove(const Vector2& p)
{
    for (Control* control : controls)
        control->OnTouchMove(p);
}

bool Window::MoveFocus(int step)
{
    const int n = static_cast<int>(controls.size());
    int focused = -1;
    for (int i = 0; i < n && focused < 0; ++i)
        if (controls[static_cast<size_t>(i)]->isFocus())
            focused = i;
    if (focused < 0)
        return false;
    // The search may come back to the focused control as its last candidate.
    for (int j = 0; j < n; ++j) {
        // The remainder is taken twice because it can be negative in C++: with 5 controls, focus
        // at 0 and step -1, -1 becomes 4, the last control.
        const int index = ((focused + step * (1 + j)) % n + n) % n;
        Control* candidate = controls[static_cast<size_t>(index)];
        if (!candidate->canFocus())
            continue;
        Control* old = controls[static_cast<size_t>(focused)];
        // Clearing before setting matters when the candidate is the focused control itself: it
        // ends up focused, and the answer is false.
        old->unsetFocus();
        candidate->setFocus();
        return old != candidate;
    }
    return true;
}

bool Window::OnRD()
{
    return MoveFocus(1);
}

bool Window::OnLU()
{
    return MoveFocus(-1);
}

void Window::OnADown()
{
    for (Control* control : controls)
        control->onA();
}

void Window::OnBDown()
{
    for (Control* control : controls)
        control->onB();
}

void Window::OnCDown()
{
    for (Control* control : controls)
        control->onC();
}

void Window::OnDDown()
{
    for (Control* control : controls)
        control->onD();
}

void Window::OnAUp()
{
    for (Control* control : controls)
        control->onAUp();
}

void Window::OnBUp()
{
    for (Control* control : controls)
        control->onBUp();
}

void Window::OnCUp()
{
    for (Control* control : controls)
        control->onCUp();
}

void Window::OnDUp()
{
    for (Control* control : controls)
        control->onDUp();
}

std::string Window::GetClassName() const
{
    return "Window";
}

// Replaces the earlier offset instead of adding to it, whereas Move passes on a relative shift.
void Window::SetOfs(const Vector2& o)
{
    ofs = o;
    for (Control* control : controls)
        control->SetOfs(o);
}
