/*
 * Builds the about page from a back button, three link buttons and two wrapped texts on a side
 * panel. The button handlers all run into OnOK, which marks the close and starts the flight out.
 * When that flight has ended, OnEndEndFly takes the window off the stack and raises the closing
 * delegates. The texts are moved by the flight's offset and faded with the same value as the
 * panel.
 */
#include "ui/windows/AboutWindow.h"

#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/windows/SidePanel.h"
#include "world/LevelManager.h"

namespace {

const Vector2 kFlyAway(0.0f, 900.0f);
constexpr float kPanelMargin = 170.0f;
// Update writes this anew on each call over a loaded level, instead of setting one long mute on
// opening.
constexpr int32_t kMuteFrames = 10;
constexpr int kLinkFont = 6;
constexpr int kTextFont = 18;
constexpr int kTitleFont = 1;
// The texts wrap this much narrower than the screen.
constexpr float kWrapInset = 350.0f;

// One table row holds what differs between the links, so a new link needs only a row and a
// handler.
struct Link {
    const char* label;
    float drop;
    void (AboutWindow::*handler)();
};

// The links under each other, in steps of 95 scaled units.
const Link kLinks[] = {
    {"EULA", 95.0f, &AboutWindow::OnEULA},
    {"PP", 190.0f, &AboutWindow::OnPP},
    {"TOS", 285.0f, &AboutWindow::OnTOS},
};

} // namespace

AboutWindow::AboutWindow()
{
    Current<AboutWindow>::Set(this);
    whitePicture.Load("white.tga");
    const float k = DXRenderSystem::ksr;
    const Vector2 c = DXRenderSystem::screen_center;
    Button* back = new Button(Vector2(70.0f, 70.0f), "button_back.png", "", Vector2(0.0f, 0.0f));
    back->scale = Vector2(k, k);
    back->onClick.Add(delegates.NewDelegate(this, &AboutWindow::OnOK));
    back->key = Button::kKeyD;
    back->focusable = false;
    AddControl(back);
    for (const Link& link : kLinks) {
        // Y grows upward, so a larger drop stands lower. With k at 1 the links sit at 130 - 95 =
        // 35 above the centre, then 60 and 155 below it.
        Button* button = new Button(Vector2(c.x, c.y + 130.0f * k - link.drop * k), "button_reset.png", "",
                                    Vector2(0.0f, 0.0f));
        button->onClick.Add(delegates.NewDelegate(this, link.handler));
        button->label = link.label;
        button->labelFont = kLinkFont;
        button->labelDy = 0.0f;
        AddControl(button);
        // The back button cannot take the focus, so the focus starts on the first link.
        if (link.handler == &AboutWindow::OnEULA)
            button->setFocus();
    }
}

AboutWindow::~AboutWindow()
{
    Current<AboutWindow>::Clear(this);
}

AboutWindow* AboutWindow::Instance()
{
    return Current<AboutWindow>::Get();
}

std::string AboutWindow::GetClassName() const
{
    return "AboutWindow";
}

void AboutWindow::BeginFly(const Vector2&)
{
    FlyWindow::BeginFly(kFlyAway);
}

void AboutWindow::OnOK()
{
    // Set before the flight starts, because OnEndEndFly hands the flag to onClosed.
    closedOk = true;
    EndFly(kFlyAway);
}

void AboutWindow::OnOK2()
{
    OnOK();
}

void AboutWindow::OnEULA()
{
    JNIMetods::showEULA();
    OnOK();
}

void AboutWindow::OnPP()
{
    JNIMetods::showPP();
    OnOK();
}

void AboutWindow::OnTOS()
{
    JNIMetods::showTOS();
    OnOK();
}

void AboutWindow::OnBackButton()
{
    // At flyProgress 0 the dim in Draw has reached dimTo, so these tests accept the key only when
    // the panel rests at its full dim. During a flight the key does nothing.
    if (flyProgress == 0.0f && dimTo == 1.0f && !flyingIn)
        OnOK();
}

void AboutWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("AboutWindow");
    if (onClosed.Count() > 0)
        onClosed.Raise(closedOk);
    if (onClosedPlain.Count() > 0)
        onClosedPlain.Raise();
    // Brings back the offers that MainWindow::OnAbout hides before it opens this page.
    JNIMetods::showOffers();
}

void AboutWindow::Update()
{
    FlyWindow::Update();
    const LevelManager* levels = LevelManager::Instance();
    if (levels && levels->GetCurlevel())
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->silence_frames = kMuteFrames;
}

void AboutWindow::Draw(const Vector2& v)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float cx = DXRenderSystem::screen_center.x;
    // flyProgress runs from 1 away to 0 at rest, so the dim goes from dimFrom to dimTo. From 0 to
    // 1 at progress 0.25 it is 0.75, and an alpha of 0.5 makes that 0.375.
    const float d = alpha * (dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress));
    DrawSidePanel(dimPicture, kPanelMargin * DXRenderSystem::ksr, d);
    FontHelper* fonts = FontHelper::Instance();
    // The wrap width is cut to whole units: a screen 1136.5 wide gives 786.
    const float wrap = static_cast<float>(static_cast<int>(W - kWrapInset));
    fonts->PrintCHelp(kTextFont, Vector2(cx, H - 165.0f) + ofs, wrap, TR("About1"), d, -1);
    fonts->PrintC(kTitleFont, Vector2(cx, H - 55.0f) + ofs, TR("About"), d, -1);
    fonts->PrintCHelp(kTextFont, Vector2(cx, 60.0f) + ofs, wrap, TR("About2"), d, -1);
    Window::Draw(v);
}
