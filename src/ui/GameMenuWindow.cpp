/*
 * Runs the pause window from a handful of slide fields: flyProgress counts down from 1 while the
 * offset and the dimming move between their start and end values. Showing and resuming merely load
 * these fields through SetSlide; Update then moves the window and, once a slide out has run down,
 * calls Leave to take it off the menu and set the world running. Restarting and exiting do not
 * wait for a slide: they act on the menu at once and save the player's state. Both Update and Draw
 * renew the music's silence.
 */
#include "ui/GameMenuWindow.h"

#include <iterator>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "ui/InterfaceSound.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/ShopButton.h"
#include "ui/windows/OptionsWindow.h"
#include "world/Angel.h"
#include "world/Game.h"

namespace {

// Where the window rests while out of sight: above the buttons' place.
const Vector2 kParked(0.0f, 471.0f);
// A slide lasts a fifth of a second.
constexpr float kSlideRate = 5.0f;
// Squared: a move shorter than 0.01 units counts as standing still and does not lead to Leave.
constexpr float kMovedSq = 1e-4f;
constexpr int32_t kMuteFrames = 10;
constexpr float kDimAlpha = 0.8f;
constexpr float kDimTop = 801.0f;
constexpr char kEscape = 27;
constexpr float kResumeScale = 1.25f;
// Index into kButtons and, because the constructor adds the buttons in that order, into controls
// as well; reordering the table means changing it.
constexpr size_t kResumeButton = 2;
// The options fly in from this far above their place.
const Vector2 kOptionsFrom(0.0f, 900.0f);

struct ButtonRow {
    float x;
    const char* picture;
    bool shop;
    float scale;
    void (GameMenuWindow::*handler)();
};

const ButtonRow kButtons[] = {
    {-320.0f, "button_reload.png.32", false, 1.0f, &GameMenuWindow::OnRestartLevelClick},
    {-170.0f, "button_shop.png.32", true, 1.0f, &GameMenuWindow::OnShop},
    {0.0f, "button_play2.png.32", false, kResumeScale, &GameMenuWindow::OnResumeClick},
    {170.0f, "button_menu.png.32", false, 1.0f, &GameMenuWindow::OnExitClick},
    {320.0f, "button_options2.png.32", false, 1.0f, &GameMenuWindow::OnOptionsClick},
};

void MuteMusic()
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->silence_frames = kMuteFrames;
}

void SaveRecord()
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SaveState();
}

}  // namespace

GameMenuWindow::GameMenuWindow()
{
    Current<GameMenuWindow>::Set(this);
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonRow& row = kButtons[i];
        const Vector2 at = DXRenderSystem::screen_center + Vector2(row.x, 0.0f);
        Button* button = row.shop ? new ShopButton(at, row.picture, "") : new Button(at, row.picture, "", Vector2());
        button->onClick.Add(delegates.NewDelegate(this, row.handler));
        button->scale.x = DXRenderSystem::ksr * row.scale;
        if (i == kResumeButton)
            button->setFocus();
        AddControl(button);
    }
    dimPicture.Load("white.tga");
    // Together with flyProgress 0 below, this leaves the fields as after a finished slide out. In
    // that state Update calls Leave, so BeginFly or BeginFlyFast has to run before the first
    // Update.
    SlideOut();
    JNIMetods::hideAdDown();
    flyProgress = 0.0f;
}

GameMenuWindow::~GameMenuWindow()
{
    Current<GameMenuWindow>::Clear(this);
}

GameMenuWindow* GameMenuWindow::Instance()
{
    return Current<GameMenuWindow>::Get();
}

std::string GameMenuWindow::GetClassName() const
{
    return "GameMenuWindow";
}

// Offset and dimming are later read as from + (to - from) * (1 - progress), so progress 1 shows
// the start values and 0 the end values.
void GameMenuWindow::SetSlide(float progress, const Vector2& from, const Vector2& to, float dimStart, float dimEnd)
{
    flyProgress = progress;
    flyFrom = from;
    flyTo = to;
    dimFrom = dimStart;
    dimTo = dimEnd;
}

void GameMenuWindow::SlideIn()
{
    SetSlide(1.0f, kParked, Vector2(), 0.0f, 1.0f);
}

// Equal ends and dimTo 1 both keep Update from taking this rest for a finished slide out.
void GameMenuWindow::StandStill()
{
    SetSlide(0.0f, Vector2(), Vector2(), 1.0f, 1.0f);
}

void GameMenuWindow::SlideOut()
{
    SetSlide(1.0f, Vector2(), kParked, 1.0f, 0.0f);
}

void GameMenuWindow::BeginFly()
{
    SlideIn();
    if (Menu* menu = Menu::Instance())
        menu->MoveScaled(DXRenderSystem::screen_box_size, 1.0f);
}

void GameMenuWindow::BeginFlyFast()
{
    StandStill();
    if (Menu* menu = Menu::Instance())
        menu->MoveScaled(DXRenderSystem::screen_box_size, 1.0f);
}

void GameMenuWindow::EndFly()
{
    SlideOut();
    JNIMetods::hideAdDown();
}

void GameMenuWindow::Update()
{
    CountDown(flyProgress, kSlideRate * GameEngine::GetDeltaTime());
    SetOfs(flyFrom + (flyTo - flyFrom) * (1.0f - flyProgress));
    // Three signs of a finished slide out: no progress left, dimming towards 0 and a real distance
    // between the ends. Window::Update still runs after Leave, so the window has to outlive
    // HideWinodw.
    if (flyProgress == 0.0f && dimTo == 0.0f && (flyTo - flyFrom).LengthSq() >= kMovedSq)
        Leave();
    Window::Update();
    MuteMusic();
}

void GameMenuWindow::Leave()
{
    if (Menu* menu = Menu::Instance()) {
        menu->HideWinodw("GameMenuWindow");
        // No window has this name: nothing more is shown.
        menu->ShowWindow("GameWindow");
    }
    Game::SetCurrentRunning(true);
}

void GameMenuWindow::Draw(const Vector2& v)
{
    MuteMusic();
    // Squared below for a soft start: half way in, at alpha 1, d is 0.5 and the quad's alpha is
    // 0.8 * 0.25 = 0.2.
    const float d = alpha * (dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress));
    if (d != 0.0f) {
        const float W = DXRenderSystem::screen_size.x;
        dimPicture.DrawQuad(Vector2(-1.0f, -1.0f), Vector2(0.0f, 0.0f), Vector2(-1.0f, kDimTop), Vector2(1.0f, 0.0f),
                            Vector2(W + 1.0f, kDimTop), Vector2(1.0f, 1.0f), Vector2(W + 1.0f, -1.0f),
                            Vector2(0.0f, 1.0f), 0.0f, 0.0f, 0.0f, kDimAlpha * d * d);
    }
    Window::Draw(v);
}

void GameMenuWindow::OnResumeClick()
{
    // Ignored during a slide, so a second click cannot restart the slide out from its beginning.
    if (flyProgress != 0.0f)
        return;
    PlayInterfaceSound("WindowFly");
    SlideOut();
    JNIMetods::hideAdDown();
    JNIMetods::systemGC();
}

void GameMenuWindow::OnBackButton()
{
    // dimTo 1 tells a window at rest in its place from one at rest after sliding out.
    if (flyProgress == 0.0f && dimTo == 1.0f)
        OnResumeClick();
}

void GameMenuWindow::OnDDown()
{
    OnBackButton();
}

void GameMenuWindow::OnChar(char ch)
{
    if (ch != kEscape && flyProgress != 0.0f)
        return;
    PlayInterfaceSound("WindowFly");
    SlideOut();
    JNIMetods::hideAdDown();
}

void GameMenuWindow::OnRestartLevelClick()
{
    OnRestartLevel(true);
    JNIMetods::systemGC();
    JNIMetods::hideAdDown();
}

// Hides the window at once, without a slide and without Leave's call that sets the world running.
void GameMenuWindow::OnRestartLevel(bool restart)
{
    if (!restart)
        return;
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("GameMenuWindow");
    if (Angel* angel = Angel::Instance())
        angel->SetFlyAngel(Vector2(), true);
    SaveRecord();
}

void GameMenuWindow::OnExitClick()
{
    OnExitToMenu(true);
    JNIMetods::hideAdDown();
}

void GameMenuWindow::OnExitToMenu(bool exit)
{
    if (!exit)
        return;
    if (Menu* menu = Menu::Instance())
        menu->active = false;
    if (Map* map = Map::Instance())
        map->SetReturnToMenuGame();
    SaveRecord();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("Menu");
}

void GameMenuWindow::OnShop()
{
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow("ShopWindow");
    JNIMetods::hideAdDown();
}

void GameMenuWindow::OnOptionsClick()
{
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow("OptionsWindow");
    if (OptionsWindow* options = OptionsWindow::Instance())
        options->BeginFly(kOptionsFrom);
    JNIMetods::hideAdDown();
}

void GameMenuWindow::OnShowWindow()
{
    // Puts the focus back on the resume button, whichever button had it before.
    for (Control* control : controls)
        control->unsetFocus();
    controls[kResumeButton]->setFocus();
}
