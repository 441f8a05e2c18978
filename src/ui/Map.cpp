/*
 * Runs the moves between title, map and level as a state machine behind a cloud curtain. The Set
 * calls choose a first state and its starting phase; Update then counts the phase down and enters
 * the next state when it has run out. Levels are loaded and cleared while the curtain is shut,
 * which hides the change. Draw reads the same state and phase to decide whether the map lies
 * underneath and how far the curtain has moved, so the two must be set together.
 */
#include "ui/Map.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "app/engine/DrawStack.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/SimpleSpriteManager.h"
#include "ui/DialogManager.h"
#include "ui/InterfaceSound.h"
#include "ui/Menu.h"
#include "ui/RestoreWindow.h"
#include "ui/Window.h"
#include "ui/map/MapWindow.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/Messager.h"

float Map::syncPollTimer = 1.0f;

namespace {

// At or below this, a phase or timer counts as run out.
constexpr float kIdlePhase = 1e-6f;
// Positive yet below kIdlePhase: a countdown that reaches zero is parked here, and the next call
// reports the end. The last step can so be drawn with the curtain fully moved before the state
// changes.
constexpr float kLastStep = 1e-8f;

// Rates of the timed states, per second.
constexpr float kCurtainRate = 1.0f;
constexpr float kChosenRate = 19.0f;
// At 1.5 per second a phase of 1 runs out in about 0.67 seconds.
constexpr float kZoomInRate = 1.5f;
constexpr float kLevelToMapRate = 1.5f;

// The step the frame goes on with after the warm-up of a loaded level.
constexpr float kAfterWarmupStep = 0.01f;

// The idle map's cloud-load poll, after a true and a false answer.
constexpr float kPollAfterLoad = 60.0f;
constexpr float kPollAgain = 5.0f;

// Camera zooms: the level's view at the start of the zoom-in, and the
// intro story's view.
constexpr float kZoomInFrom = 0.75f;
constexpr float kIntroZoom = 0.5f;

void SetMenuActive(bool on)
{
    if (Menu* menu = Menu::Instance())
        menu->active = on;
}

void HideAllWindows()
{
    if (Menu* menu = Menu::Instance())
        menu->HideAll();
}

// The stack emptied, then the one window shown.
void ShowOnly(const char* name)
{
    if (Menu* menu = Menu::Instance()) {
        menu->ClearWindowStatck();
        menu->ShowWindow(name);
    }
}

void ShowMapWindow()
{
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow("MapWindow");
    if (MapWindow* window = MapWindow::Instance())
        window->SetOfs(0.0f);
}

void CloudLoadEnd()
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->iCloudLoadEnd();
}

void ClearLevel()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->ClearLevel();
}

Vector2 CameraCentre(const Camera& camera)
{
    return camera.GetBox().GetCentre();
}

} // namespace

Map::Map()
{
    Current<Map>::Set(this);
    keyHintPicture.Load("btn_a.png");
    InitZ();
}

Map::~Map()
{
    Current<Map>::Clear(this);
}

Map* Map::Instance()
{
    return Current<Map>::Get();
}

// Counts phase down and returns true in the update after it ran out, leaving it at exactly 0.
// Entered with phase 0 it returns true at once, which Warmup and the level-to-next state use to
// skip a countdown.
bool Map::Wait(float rate)
{
    if (phase > kIdlePhase) {
        phase -= rate * GameEngine::GetDeltaTime();
        if (phase <= 0.0f)
            phase = kLastStep;
        return false;
    }
    phase = 0.0f;
    return true;
}

// Works like Wait but hands back the new phase, for states that move something along with it. The
// end is an exact 0, which follows the parked 1e-8, so callers can compare with 0.0f.
float Map::Step(float rate)
{
    float p = 0.0f;
    if (phase > kIdlePhase) {
        p = phase - rate * GameEngine::GetDeltaTime();
        if (p <= 0.0f)
            p = kLastStep;
    }
    phase = p;
    return p;
}

void Map::Update()
{
    if (inputLock > 0)
        --inputLock;
    if (state == kIdle) {
        IdleStep();
        return;
    }
    dragging = false;
    RunState();
    // A move that has just ended in idle gets its idle step in the same update.
    if (state == kIdle)
        IdleStep();
}

// The timer is static and falls here, in idle, so time spent in a level or a move does not bring
// the next poll closer.
void Map::IdleStep()
{
    if (syncPollTimer > kIdlePhase) {
        syncPollTimer -= GameEngine::GetDeltaTime();
        if (syncPollTimer <= 0.0f)
            syncPollTimer = kLastStep;
        return;
    }
    PlayersManager* players = PlayersManager::Instance();
    // Without player data the answer counts as false, so the next poll comes after 5 seconds
    // rather than 60.
    syncPollTimer = players && players->iCloudLoadEnd() ? kPollAfterLoad : kPollAgain;
}

void Map::RunState()
{
    switch (state) {
    case kTitleToMap:
        // Repeated in every update while the curtain shuts; the menu stays inactive until the
        // map-in state has ended.
        SetMenuActive(false);
        if (!Wait(kCurtainRate))
            return;
        // Phase 1 of this opening state draws the same shut curtain as phase 0 of the closing one,
        // so nothing jumps.
        state = kMapIn;
        phase = 1.0f;
        HideAllWindows();
        ShowMapWindow();
        JNIMetods::showAdDown4();
        InitBack(false);
        CloudLoadEnd();
        return;
    case kMapIn: {
        const float p = Step(kCurtainRate);
        // Comes before the end test, so it also runs in the update that goes idle.
        ClearPresses();
        if (p != 0.0f)
            return;
        state = kIdle;
        phase = 1.0f;
        SetMenuActive(true);
        return;
    }
    case kChosen:
        if (Wait(kChosenRate)) {
            state = kCurtainOverMap;
            phase = 1.0f;
        }
        return;
    case kCurtainOverMap:
        if (Wait(kCurtainRate))
            Warmup();
        return;
    case kLoaded:
        // Warmup leaves phase at 0, so this passes on to the zoom in the very next update.
        if (Wait(kCurtainRate)) {
            state = kZoomIn;
            phase = 1.0f;
        }
        return;
    case kZoomIn: {
        const float p = Step(kZoomInRate);
        ZoomIn(p);
        if (p == 0.0f)
            EndZoomIn();
        return;
    }
    case kLevelToMap:
        if (!Wait(kLevelToMapRate))
            return;
        JNIMetods::showLoadingProgress();
        state = kMapFromLevel;
        phase = 1.0f;
        HideAllWindows();
        ClearLevel();
        ShowMapWindow();
        return;
    case kMapFromLevel:
        if (!Wait(kCurtainRate))
            return;
        state = kIdle;
        phase = 1.0f;
        SetMenuActive(true);
        CloudLoadEnd();
        return;
    case kLevelToNext:
        if (Wait(kCurtainRate)) {
            // The load runs in the next frame.
            state = kCurtainOverMap;
            // With phase 0 the next Wait returns true at once. Phase 1 would open the curtain
            // again and shut it a second time, over the map.
            phase = 0.0f;
        }
        return;
    case kLevelToTitle:
        if (!Wait(kCurtainRate))
            return;
        AddToLog("condZoomOut2 1");
        state = kTitleFromLevel;
        phase = 1.0f;
        SetMenuActive(false);
        AddToLog("condZoomOut2 2");
        ShowOnly("MainWindow");
        AddToLog("condZoomOut2 3");
        ClearLevel();
        AddToLog("condZoomOut2 4");
        if (SimpleSpriteManager* textures = SimpleSpriteManager::Instance())
            textures->Delete(false);
        clearDrawStack();
        AddToLog("condZoomOut2 5");
        return;
    case kTitleFromLevel:
        if (!Wait(kCurtainRate))
            return;
        AddToLog("condZoomOut2Clouds 1");
        state = kTitle;
        phase = 1.0f;
        SetMenuActive(true);
        AddToLog("condZoomOut2Clouds 2");
        return;
    case kMapToTitle:
        if (!Wait(kCurtainRate))
            return;
        state = kTitleFromMap;
        phase = 1.0f;
        ShowOnly("MainWindow");
        JNIMetods::hideAdDown4();
        return;
    case kTitleFromMap:
        if (Wait(kCurtainRate)) {
            state = kTitle;
            phase = 1.0f;
            SetMenuActive(true);
        }
        return;
    case kZoomOutToTitle: {
        const float p = Step(kCurtainRate);
        // Runs before the end test, so the camera gets its final scale at p = 0 while the level
        // still exists.
        ZoomOut(p);
        if (p != 0.0f)
            return;
        ClearLevel();
        state = kTitleFromLevel;
        phase = 1.0f;
        SetMenuActive(false);
        ShowOnly("MainWindow");
        return;
    }
    // Title and play have no countdown and stay as they are until a Set call starts a move.
    default:
        return;
    }
}

// The level the player data holds is loaded behind the shut curtain and run
// for a moment, so that it stands settled when the curtain opens; then it
// waits, paused, for the zoom.
void Map::Warmup()
{
    // Set before the load; the branch for a level that did not load overwrites both.
    state = kLoaded;
    phase = 0.0f;
    if (RestoreWindow* restore = RestoreWindow::Instance())
        restore->resetVideo();
    LevelManager* levels = LevelManager::Instance();
    if (levels)
        levels->LoadState(false);
    Game* game = levels ? levels->GetCurlevel() : nullptr;
    if (!game) {
        // An index past the last level loads nothing: back to the idle map.
        const PlayersManager* players = PlayersManager::Instance();
        AddToLog("no level at index %d", players ? players->GetCurLevelNum() : -1);
        // This state opens the curtain over the map, then makes the menu active and goes idle.
        state = kMapFromLevel;
        phase = 1.0f;
        ShowMapWindow();
        return;
    }
    game->WarmUp();
    GameEngine::SetDeltaTime(kAfterWarmupStep);
}

// As p falls from 1 to 0 the zoom rises from 0.75 through 0.875 at p = 0.5 to 1. With the intro
// dialog it holds 0.5 throughout.
void Map::ZoomIn(float p)
{
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    const float zoom =
        DialogManager::IntroDialogUsed() ? kIntroZoom : kZoomInFrom + (1.0f - kZoomInFrom) * (1.0f - p);
    camera->Scale(zoom, CameraCentre(*camera));
    camera->MoveScaled(Vector2(0.0f, 0.0f), 1.0f);
}

void Map::EndZoomIn()
{
    Game::SetCurrentRunning(true);
    const bool intro = DialogManager::IntroDialogUsed();
    if (DialogManager::BossDialogUsed() || intro) {
        // The story dialog's window takes the input.
        SetMenuActive(true);
    } else {
        if (Messager* messages = Messager::Instance())
            messages->ShowMessage("LG", false, 0, 1.0f);
        PlayInterfaceSound("M_LetsGo");
        // Left out of the story branch, where it would hide the dialog that has just been given
        // the input.
        HideAllWindows();
    }
    // The first update of play steps no physics.
    if (Game* game = Game::Instance())
        game->freeze = true;
    // These are the values ZoomIn ends on, so play starts without a jump in scale.
    if (Camera* camera = Camera::Instance())
        camera->Scale(intro ? kIntroZoom : 1.0f, CameraCentre(*camera));
    state = kPlay;
    phase = 1.0f;
}

void Map::ZoomOut(float p)
{
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    const float w = std::clamp(1.0f - p, 0.0f, 1.0f);
    if (DialogManager::SoonDialogUsed())
        camera->Scale(1.0f - 0.5f * w, CameraCentre(*camera));
    else
        camera->Scale(3.0f - 2.0f * w, zoomFrom);
    camera->MoveScaled(Vector2(0.0f, 0.0f), 1.0f);
}

void Map::SetMenuZoomOut(bool)
{
    state = kTitleToMap;
    phase = 1.0f;
    CentreOnCurrentLevel();
}

// The windows go at once, before the curtain moves; the main window is shown when it has shut.
void Map::SetReturnToMenu()
{
    state = kMapToTitle;
    phase = 1.0f;
    HideAllWindows();
}

// Stops play at once but keeps the level, which is still behind the closing curtain; RunState
// clears it once that has shut.
void Map::SetReturnToMenuGame()
{
    Game::SetCurrentRunning(false);
    SetMenuActive(false);
    state = kLevelToTitle;
    phase = 1.0f;
    if (PlayersManager* players = PlayersManager::Instance())
        players->iCloudLoadStart();
}

// With next true the curtain shuts and Warmup loads the level the player data holds by then;
// otherwise the level is cleared and the map window shown.
void Map::SetZoomOut(const Vector2& from, const Vector2&, bool next)
{
    state = next ? kLevelToNext : kLevelToMap;
    phase = 1.0f;
    zoomFrom = from;
    Game::SetCurrentRunning(false);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("Menu");
}

void Map::SetZoomOutEnd(const Vector2& from)
{
    state = kZoomOutToTitle;
    phase = 1.0f;
    zoomFrom = from;
    Game::SetCurrentRunning(false);
}

// The number goes into the player data because Warmup loads from there. A number past the last
// level ends back on the map.
void Map::SetLoadLevel(int level)
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SetCurLevelNum(level);
    state = kChosen;
    phase = 0.01f;
}

// The loading states count as map states, even when reached from a level, where the map then lies
// under a shut curtain. States that close over a level or the title are left out, as the map is
// not what they cover.
bool Map::MapStateDrawn() const
{
    switch (state) {
    case kMapFromLevel:
    case kLoaded:
    case kCurtainOverMap:
    case kChosen:
    case kIdle:
    case kMapToTitle:
    case kMapIn:
        return true;
    default:
        return false;
    }
}

// True when the map itself draws the window. Names other than these three give false, and the shop
// is tested with IsVisible instead of IsShow.
bool Map::DrawsOverMap(const std::string& windowName) const
{
    const Menu* menu = Menu::Instance();
    if (!menu || !MapStateDrawn())
        return false;
    if (windowName == "MapWindow" || windowName == "CoinsWindow")
        return menu->IsShow(windowName);
    return windowName == "ShopWindow" && menu->IsVisible(windowName);
}

void Map::DrawWindowsOver()
{
    Menu* menu = Menu::Instance();
    if (menu) {
        // Later names are drawn over earlier ones, so the coins window lies on top. The test comes
        // first because the result of GetWindow is used without a null check.
        for (const char* name : {"MapWindow", "ShopWindow", "CoinsWindow"})
            if (DrawsOverMap(name))
                menu->GetWindow(name)->Draw(Vector2(0.0f, 0.0f));
    }
    // The intro story plays again when the first level is entered from here.
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->intro_done = false;
}

void Map::Draw(bool)
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    if (MapStateDrawn()) {
        DrawZ();
        DrawWindowsOver();
    }
    // Restores the caller's matrix, so the curtain is not drawn under the identity set for the
    // map.
    GameEngine::PopMatrix();
    DrawCurtain();
}

// The second argument is how far the curtain is shut, the first its complement. At phase 0.25 an
// opening state passes 0.75 and 0.25, a closing one 0.25 and 0.75.
void Map::DrawCurtain()
{
    switch (state) {
    case kZoomIn:
    case kMapFromLevel:
    case kTitleFromLevel:
    case kTitleFromMap:
    case kMapIn:
        DrawClouds(1.0f - phase, phase);
        break;
    case kLevelToMap:
    case kZoomOutToTitle:
    case kLevelToTitle:
    case kMapToTitle:
    case kTitleToMap:
        DrawClouds(phase, 1.0f - phase);
        break;
    case kLevelToNext:
        // Drawn twice over.
        DrawClouds(phase, 1.0f - phase);
        DrawClouds(phase, 1.0f - phase);
        break;
    case kCurtainOverMap:
        DrawClouds(phase, 1.0f - phase);
        break;
    case kLoaded:
        DrawClouds(0.0f, 1.0f);
        break;
    default:
        break;
    }
}
