/*
 * Puts up a yes/no question whose two buttons both send the window flying out. The constructor
 * registers the window as the current one and makes the buttons, and their clicks come back to the
 * answer handlers. Yes also resets the player data and the shop while the flight is starting. The
 * window leaves the menu only when the flight has ended.
 */
#include "ui/windows/ResetWindow.h"

#include "app/events/Current.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/shop/ShopWindow.h"

namespace {

const Vector2 kFlyAway(0.0f, 900.0f);
constexpr int kAnswerFont = 7;
constexpr int kQuestionFont = 19;
constexpr float kQuestionWrap = 600.0f;
// The answers stand this far either side of the middle, near the bottom.
constexpr float kAnswerSpread = 150.0f;
constexpr float kAnswerHeight = 100.0f;

} // namespace

ResetWindow::ResetWindow()
{
    Current<ResetWindow>::Set(this);
    const float W = DXRenderSystem::screen_size.x;
    struct Answer {
        Button*& button;
        float dx;
        void (ResetWindow::*handler)();
        int key;
    };
    // The button entries are references to the members, so the loop fills in the fields
    // themselves. With W = 1000, Yes stands at x = 650 and No at x = 350.
    const Answer answers[] = {{yesButton, kAnswerSpread, &ResetWindow::OnYes, Button::kKeyA},
                              {noButton, -kAnswerSpread, &ResetWindow::OnNo, Button::kKeyD}};
    for (const Answer& answer : answers) {
        Button* button = new Button(Vector2(W * 0.5f + answer.dx, kAnswerHeight), "button_buy.png", "",
                                    Vector2(0.0f, 0.0f));
        button->scale = Vector2(DXRenderSystem::ksr, DXRenderSystem::ksr);
        button->onClick.Add(delegates.NewDelegate(this, answer.handler));
        button->key = answer.key;
        button->focusable = false;
        AddControl(button);
        answer.button = button;
    }
    // Must follow the loop, as both button pointers are null until then.
    SetLabels();
}

// The pointer is not left dangling for a stack made later.
ResetWindow::~ResetWindow()
{
    Current<ResetWindow>::Clear(this);
}

ResetWindow* ResetWindow::Instance()
{
    return Current<ResetWindow>::Get();
}

std::string ResetWindow::GetClassName() const
{
    return "ResetWindow";
}

void ResetWindow::SetLabels()
{
    // The texts themselves: a text that is no key prints as it stands.
    yesButton->label = TR("Yes");
    noButton->label = TR("No");
    yesButton->labelFont = noButton->labelFont = kAnswerFont;
}

void ResetWindow::OnShowWindow()
{
    // The labels are looked up again at each showing, because the language may have changed since
    // construction.
    SetLabels();
}

void ResetWindow::OnYes()
{
    EndFly(kFlyAway);
    if (PlayersManager* players = PlayersManager::Instance())
        players->ResetGame();
    PlayInterfaceSound("Crystall");
    if (ShopWindow* shop = ShopWindow::Instance())
        shop->Reset();
}

void ResetWindow::OnNo()
{
    EndFly(kFlyAway);
}

void ResetWindow::OnEndEndFly()
{
    // The name matches the one GetClassName returns.
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("ResetWindow");
}

void ResetWindow::Draw(const Vector2& v)
{
    const Vector2 c = DXRenderSystem::screen_center;
    // Linear in flyProgress: dimFrom at 1, dimTo at 0. With dimFrom 0 and dimTo 1, a progress of
    // 0.25 gives 0.75.
    const float d = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    FontHelper::Instance()->PrintCHelp(kQuestionFont, Vector2(c.x, c.y + 150.0f) + ofs, kQuestionWrap, TR("Reset?"),
                                       d, -1);
    Window::Draw(v);
}
