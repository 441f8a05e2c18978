/*
 * Runs the title screen and the ways out of it. Play records that the terms are accepted, saves,
 * and goes through LoadLevel to the map, while Options shows its window on the stack and then
 * starts that window's flight. Update counts a static timer down between polls of the cloud load.
 * The offers are hidden when another screen is opened and asked for again in OnShowWindow.
 */
#include "ui/windows/MainWindow.h"

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "ui/FlyWindow.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/OptionsWindow.h"

// Static, so a window made anew goes on with the same countdown. It drains at kPollRate, so the
// starting 1.0 lasts half a second of delta time.
float MainWindow::titlePollTimer = 1.0f;

namespace {

const Vector2 kOptionsOffset(0.0f, -220.0f);
const Vector2 kPlayOffset(0.0f, -50.0f);
constexpr float kPlayScale = 1.25f;
// The logo's centre below the screen's top edge, in layout units.
constexpr float kLogoDrop = 150.0f;
// The windows the title opens fly in from this far above their place.
const Vector2 kFlyFrom(0.0f, 900.0f);
// The poll's countdown rate, and the waits after a false and a true answer.
constexpr float kPollRate = 2.0f;
constexpr float kPollAgain = 1.0f;
// Drained at 2 a second this is ten seconds, against half a second for kPollAgain.
constexpr float kPollAfterLoad = 20.0f;
// A timer at or below this has run out, and Update polls.
constexpr float kIdle = 1e-6f;
// Must stay below kIdle: Update parks the timer here so that its next call polls.
constexpr float kLastStep = 1e-8f;

// Accepts null because a window's Instance is null until the stack has made it.
void FlyIn(FlyWindow* window)
{
    if (window)
        window->BeginFly(kFlyFrom);
}

} // namespace

MainWindow::MainWindow()
{
    Current<MainWindow>::Set(this);
    keptPictures[0].Load("white2.tga");
    keptPictures[0].SetRepeat(false, false);
    keptPictures[1].Load("star2b.tga.32");
    const Vector2& centre = DXRenderSystem::screen_center;
    playButton = new Button(centre + kPlayOffset, "button_play2.png", "", Vector2(0.0f, 0.0f));
    playButton->onClick.Add(delegates.NewDelegate(this, &MainWindow::OnPlayButton));
    // Only the x scale is set; y keeps what the button was made with.
    playButton->scale.x = DXRenderSystem::ksr * kPlayScale;
    playButton->setFocus();
    controls.push_back(playButton);
    optionsButton = new Button(centre + kOptionsOffset, "button_options2.png", "", Vector2(0.0f, 0.0f));
    optionsButton->onClick.Add(delegates.NewDelegate(this, &MainWindow::OnOptionsButton));
    optionsButton->scale.x = DXRenderSystem::ksr;
    // Goes in front of Play in the control list, though the focus stays on Play.
    controls.push_front(optionsButton);
    keptPictures[2].Load("white.tga");
    keptPictures[3].Load("decor_treehouse.tga");
    keptPictures[4].Load("decor_treehouse.tga.hblur");
    keptPictures[5].Load("smog1.tga.32");
    logoPicture.Load("game_logo.png.32");
    // Premultiplied blending takes the picture's colours as already multiplied by their alpha.
    logoPicture.blend = DXRenderSystem::kBlendPremultiplied;
}

MainWindow::~MainWindow()
{
    Current<MainWindow>::Clear(this);
}

MainWindow* MainWindow::Instance()
{
    return Current<MainWindow>::Get();
}

std::string MainWindow::GetClassName() const
{
    return "MainWindow";
}

void MainWindow::OnPlayButton()
{
    JNIMetods::hideOffers();
    JNIMetods::setNoTerms();
    if (PlayersManager* players = PlayersManager::Instance()) {
        // Pressing Play counts as accepting the terms. The flag is saved before LoadLevel touches
        // the cloud load, and OnShowWindow reads it at later showings.
        players->terms_accepted = 1;
        players->SaveState();
    }
    LoadLevel(true);
}

void MainWindow::LoadLevel(bool)
{
    if (PlayersManager* players = PlayersManager::Instance()) {
        // The check for an earlier load comes before a new one is started. Its answer is not used
        // here; Update is where it sets the next wait.
        players->iCloudLoadEnd();
        players->iCloudLoadStart();
    }
    if (Map* map = Map::Instance())
        map->SetMenuZoomOut(true);
}

void MainWindow::OnOptionsButton()
{
    JNIMetods::hideOffers();
    JNIMetods::setNoTerms();
    // The window must be shown first: its Instance, asked for on the next line, may be null until
    // the stack has made it.
    Menu::Instance()->ShowWindow("OptionsWindow");
    FlyIn(OptionsWindow::Instance());
}

void MainWindow::OnBackButton()
{
    JNIMetods::showExitDlg();
}

void MainWindow::OnExitButton()
{
    OnBackButton();
}

void MainWindow::OnAbout()
{
    JNIMetods::hideOffers();
    Menu::Instance()->ShowWindow("AboutWindow");
    FlyIn(AboutWindow::Instance());
}

// The stack registers no leaderboard window: the request shows nothing.
void MainWindow::OnHiscoreButton()
{
    JNIMetods::hideOffers();
    JNIMetods::setNoTerms();
    Menu::Instance()->ShowWindow("GameCenterWindow");
}

void MainWindow::OnFB()
{
    JNIMetods::showFB();
}

void MainWindow::OnTW()
{
    JNIMetods::showTW();
}

void MainWindow::OnSound(bool on)
{
    PlayersManager* players = PlayersManager::Instance();
    if (players)
        players->sound_on = on ? 1 : 0;
    if (SoundManager* sounds = SoundManager::Instance()) {
        // One switch sets both volumes here, while OptionsWindow has a switch for each.
        sounds->SetSoundVolume(on ? 1.0f : 0.0f);
        sounds->SetMusicVolume(on ? 1.0f : 0.0f);
    }
    if (players)
        players->SaveState();
}

void MainWindow::OnShowWindow()
{
    const PlayersManager* players = PlayersManager::Instance();
    // Until Play has set terms_accepted, a showing ends here and none of the calls below is made.
    if (!players || !players->terms_accepted)
        return;
    JNIMetods::setIsLoaded();
    JNIMetods::showOffers();
    JNIMetods::hideIntroProgress();
}

void MainWindow::Update()
{
    Window::Update();
    if (titlePollTimer > kIdle) {
        // The frame that uses up the timer does not poll yet. From 0.01 with a delta of 0.016 the
        // timer falls to -0.022, is set to kLastStep, and the next Update finds it under kIdle and
        // polls.
        titlePollTimer -= kPollRate * GameEngine::GetDeltaTime();
        if (titlePollTimer <= 0.0f)
            titlePollTimer = kLastStep;
        return;
    }
    titlePollTimer = 0.0f;
    PlayersManager* players = PlayersManager::Instance();
    // Without player data the poll counts as a false answer and is repeated after the short wait.
    const bool loaded = players && players->iCloudLoadEnd();
    titlePollTimer = loaded ? kPollAfterLoad : kPollAgain;
}

void MainWindow::Draw(const Vector2& v)
{
    if (Map* map = Map::Instance())
        map->DrawBack(0, 0.0f, 1.0f);
    const Vector2& size = DXRenderSystem::screen_size;
    const float k = DXRenderSystem::ksr;
    // Both the drop and the picture follow ksr: at a height of 720 and a ksr of 0.5 the centre is
    // at 720 - 75 = 645.
    logoPicture.DrawCR(Vector2(size.x * 0.5f, size.y - kLogoDrop * k), k, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    Window::Draw(v);
}
