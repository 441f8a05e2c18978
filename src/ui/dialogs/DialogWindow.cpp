/*
 * Builds the three story buttons, keeps them placed for the current screen and passes their clicks
 * to the DialogManager. Update works out whether Back is usable, places the row again at buttonsDy
 * and only then runs the base window's update. The handlers look the manager up at each call and
 * do nothing when there is none.
 */
#include "ui/dialogs/DialogWindow.h"

#include "app/events/Current.h"
#include "graphics/DXRenderSystem.h"
#include "ui/DialogManager.h"
#include "ui/controls/Button.h"

namespace {

constexpr const char* kPicture = "button_buy.png";
constexpr const char* kDisabledPicture = "button_buy_d.png";
constexpr int kLabelFont = 7;
constexpr float kScale = 0.75f;
constexpr float kScaleY = 0.6f;
const Vector2 kBadgeDir(1.25f, 0.7f);
constexpr float kButtonsY = 55.0f;
// The buttons wait below the screen until a dialog slides them in.
constexpr float kHiddenDy = -300.0f;

// The spacing unit of the row.
float Unit()
{
    // At ksr = 1 this is 116, so PlaceButtons puts Skip at 116, Next at W - 116 and Back at W -
    // 348.
    return 128.0f * DXRenderSystem::ksr - 12.0f;
}

Button* MakeButton(const char* label, int key)
{
    Button* button = new Button(Vector2(), kPicture, "", Vector2());
    button->label = label;
    button->labelFont = kLabelFont;
    button->labelDy = 0.0f;
    button->scale = Vector2(kScale * DXRenderSystem::ksr, kScaleY);
    button->focusable = false;
    button->key = key;
    button->badgeDir = kBadgeDir;
    return button;
}

DialogManager* Dialogs()
{
    return DialogManager::Instance();
}

}  // namespace

DialogWindow::DialogWindow()
{
    Current<DialogWindow>::Set(this);
    next = MakeButton("Next", Button::kKeyA);
    back = MakeButton("Back", Button::kKeyB);
    skip = MakeButton("Skip", Button::kKeyD);
    next->onClick.Add(delegates.NewDelegate(this, &DialogWindow::OnNextClick));
    back->onClick.Add(delegates.NewDelegate(this, &DialogWindow::OnBackClick));
    skip->onClick.Add(delegates.NewDelegate(this, &DialogWindow::OnSkipClick));
    AddControl(next);
    AddControl(back);
    AddControl(skip);
    // Needs the three buttons to exist, since PlaceButtons uses them unchecked. Their centres
    // start at y = 55 - 300 = -245.
    SetOfs(kHiddenDy);
}

DialogWindow::~DialogWindow()
{
    Current<DialogWindow>::Clear(this);
}

DialogWindow* DialogWindow::Instance()
{
    return Current<DialogWindow>::Get();
}

std::string DialogWindow::GetClassName() const
{
    return "DialogWindow";
}

void DialogWindow::PlaceButtons()
{
    const float u = Unit();
    const float W = DXRenderSystem::screen_size.x;
    next->SetPos(Vector2(W - u, kButtonsY));
    back->SetPos(Vector2(W - 3.0f * u, kButtonsY));
    skip->SetPos(Vector2(u, kButtonsY));
}

void DialogWindow::SetOfs(float dy)
{
    buttonsDy = dy;
    // SetPos changes only the base positions, so the offset has to be applied after it.
    PlaceButtons();
    Window::SetOfs(Vector2(0.0f, dy));
}

void DialogWindow::Update()
{
    const DialogManager* dialogs = Dialogs();
    // Without a manager Back is disabled too.
    const bool canGoBack = dialogs && (dialogs->line != 0 || dialogs->intro_story != 0);
    back->enabled = canGoBack;
    const char* picture = canGoBack ? kPicture : kDisabledPicture;
    if (back->picture.name != picture)
        back->SetTexture(picture);
    back->picture.SetFlip(false, false);
    // Placing the row again here picks up a change of screen size or ksr.
    SetOfs(buttonsDy);
    Window::Update();
}

void DialogWindow::OnBackButton()
{
    if (DialogManager* dialogs = Dialogs())
        dialogs->OnSkipDialog();
}

void DialogWindow::OnNextClick()
{
    if (DialogManager* dialogs = Dialogs())
        dialogs->OnNextDialog();
}

void DialogWindow::OnBackClick()
{
    if (DialogManager* dialogs = Dialogs())
        dialogs->OnBackDialog();
}

void DialogWindow::OnSkipClick()
{
    if (DialogManager* dialogs = Dialogs())
        dialogs->OnSkipDialog();
}

void DialogWindow::SaveButtonFocus()
{
    for (Button* button : {next, back, skip}) {
        button->enabled = false;
        // Control::Update resets touchState and press on a disabled control; this one update is
        // what cancels the press.
        button->Update();
        button->enabled = true;
    }
}

void DialogWindow::LoadButtonFocus()
{
    // For Back this holds only until the next Update, which decides its state again.
    for (Button* button : {next, back, skip})
        button->enabled = true;
}
