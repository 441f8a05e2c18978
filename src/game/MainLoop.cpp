#include "game/MainLoop.h"

#include <algorithm>

#include "game/EntryFunctions.h"
#include "game/FrameDrawing.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "app/log/Globals.h"
#include "game/IntroAni.h"
#include "player/JNIMetods.h"
#include "app/engine/MyInput.h"
#include "player/PlayersManager.h"
#include "game/TouchInput.h"
#include "app/engine/TouchPads.h"
#include "audio/SoundManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/FontHelper.h"
#include "graphics/FontProvider.h"
#include "graphics/SimpleSpriteManager.h"
#include "graphics/Sprite.h"
#include "platform/ck/Ck.h"
#include "text/Lexicon.h"
#include "ui/DialogManager.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "world/Angel.h"
#include "world/Game.h"
#include "world/LevelManager.h"

std::unique_ptr<IntroAni> iani;
std::unique_ptr<PlayersManager> player_manager;
std::unique_ptr<Map> pmap;
std::unique_ptr<SoundManager> psm;
std::unique_ptr<Lexicon> lex;
std::unique_ptr<FontProvider> pfonts;
std::unique_ptr<LevelManager> plm;
std::unique_ptr<Menu> pmenu;
std::unique_ptr<MyInput> pinput;
std::unique_ptr<DialogManager> dialog_manager;
std::unique_ptr<Angel> pangel;

namespace {
std::string start_level;
} // namespace

void SetStartLevel(const std::string& fileName)
{
    start_level = fileName;
}

int draw_intro_c = 30;
int skip_c = 10;

namespace {

constexpr float kMaxStep = 0.05f;
constexpr float kNeutralFactor = 0.5f;
constexpr float kMinStep = 0.001f;

// The level is entered as a tap on its button of the world map enters it:
// stored as the player's current level, then loaded behind the curtain.
void EnterStartLevel()
{
    const int index = LevelManager::FindLevel(start_level);
    if (index < 0)
        return;
    pmenu->ClearWindowStatck();
    pmenu->ShowWindow("MapWindow");
    pmap->TapLevel(index);
    // Straight on: the logo's fade belongs to the title screen.
    iani->state = IntroAni::kDone;
}

// Tells the loading screen, and the log, how far the start-up has come.
void Progress(int percent)
{
    AddToLog("Intro progress %d", percent);
    JNIMetods::updateIntroProgress(percent);
}

float ClampStep(float dt)
{
    // Not "dt > kMaxStep": a broken clock's NaN counts as a long frame.
    if (!(dt <= kMaxStep))
        dt = kMaxStep;
    return std::max(dt, kMinStep);
}

void SetSoundVolume()
{
    psm->SetSoundVolume(player_manager->sound_on ? 1.0f : 0.0f);
}

void SetMusicVolume()
{
    psm->SetMusicVolume(player_manager->music_on ? 1.0f : 0.0f);
}

// The player data, the animation and alias tables, the intro's pictures
// and the world map.
void StageA()
{
    Progress(20);
    player_manager = std::make_unique<PlayersManager>();
    if (player_manager->terms_accepted)
        JNIMetods::setNoTerms();
    player_manager->iCloudLoadStart();
    Progress(25);
    AnimatedSprite::LoadAniList();
    Progress(30);
    Sprite::LoadTgiFils();
    Progress(35);
    iani->Start();
    Progress(40);
    pmap = std::make_unique<Map>();
}

// Everything else, in one frame while the intro shows its logo.
void StageB()
{
    Progress(50);
    psm = std::make_unique<SoundManager>(GetAppDir() + "/sounds.xml");
    SetSoundVolume();
    SetMusicVolume();
    Progress(80);
    SimpleSpriteManager::Instance()->Delete(true);
    Progress(85);
    pmap->ReloadSprites();
    Progress(86);
    lex = std::make_unique<Lexicon>(GetAppDir() + "/eng.xml");
    Progress(87);
    pfonts = std::make_unique<FontProvider>(GetAppDir() + "/fonts_eng.xml");
    Progress(88);
    plm = std::make_unique<LevelManager>(GetAppDir() + "/levels.xml");
    Progress(90);
    pmenu = std::make_unique<Menu>();
    Progress(97);
    pmap->ReloadSprites();
    Progress(98);
    pinput = std::make_unique<MyInput>();
    dialog_manager = std::make_unique<DialogManager>();
    Progress(99);
    pangel = std::make_unique<Angel>();
    SetMusicVolume();
    SetSoundVolume();
    Progress(100);
    psm->PlayBackground("Menu");
    AddToLog("Init End\n");
    JNIMetods::hideIntroProgress();
    AddToLog("Init End2\n");
    EnterStartLevel();
}

bool LevelLoaded()
{
    return plm->GetCurlevel() != nullptr;
}

// While the intro fades only the windows and the sound run.
void FadingFrame()
{
    pmenu->Update();
    render_ids.push_back(kDrawMenu);
    render_ids.push_back(kDrawMenuPost);
    psm->Update();
}

void MainFrame()
{
    // The head-up display's drawing ends the held controls of a frame; the
    // steering factor starts every frame neutral.
    pinput->factor = kNeutralFactor;
    updatePass();
    if (LevelLoaded()) {
        UpdateMyInput();
        plm->GetCurlevel()->Update();
        psm->Update();
        render_ids.push_back(kDrawGame);
        render_ids.push_back(kDrawGamePost);
        pmenu->Update();
    } else {
        pmenu->Update();
        psm->Update();
    }
    render_ids.push_back(kDrawMenu);
    render_ids.push_back(kDrawMenuPost);
    pmap->Update();
    render_ids.push_back(kDrawMap);
    dialog_manager->Update();
    render_ids.push_back(kDrawDialogs);
    pangel->Update();
    render_ids.push_back(kDrawAngel);
    if (LevelLoaded())
        render_ids.push_back(kDrawGamePostPost);
    // Commands queued by this frame's updates run before anything is drawn.
    plm->CallCommand();
    FontHelper* text = FontHelper::Instance();
    if (text->hold_off > 0)
        --text->hold_off;
    CkResume();
}

// The key handlers' common start: nothing before start-up has finished
// and settled.
bool KeysAccepted()
{
    return isLoaded() && skip_c <= 0;
}

// How many objects the start-up makes.
constexpr int kStartUpObjects = 11;

template <typename T>
void LetGo(std::unique_ptr<T>& owner, void*& kept)
{
    kept = owner.release();
}

// A fatal error ends the process from inside whatever call it struck, where
// the start-up objects may be in use: they are let go rather than deleted,
// and kept reachable for the process's end to take.
void LetGoOfStartUpObjects(const char*)
{
    static void* kept[kStartUpObjects] = {};
    int i = 0;
    LetGo(pinput, kept[i++]);
    LetGo(iani, kept[i++]);
    LetGo(pmap, kept[i++]);
    LetGo(pmenu, kept[i++]);
    LetGo(plm, kept[i++]);
    LetGo(player_manager, kept[i++]);
    LetGo(dialog_manager, kept[i++]);
    LetGo(psm, kept[i++]);
    LetGo(pangel, kept[i++]);
    LetGo(lex, kept[i++]);
    LetGo(pfonts, kept[i++]);
}

void ForgetTouches()
{
    touchs.clear();
    pinput->Reset();
}

// The common start of both device keys: none during start-up, and in a
// running level a key pauses it. Answers whether the key goes on to the windows.
bool DeviceKeyReachesWindows()
{
    if (!KeysAccepted())
        return false;
    ForgetTouches();
    if (iani->state != IntroAni::kDone)
        return false;
    if (IsLevelRunning()) {
        PauseLevel(false);
        return false;
    }
    return true;
}

} // namespace

void mUpdate(float dt)
{
    const bool skip = JNIMetods::isSkipUpdate();
    dt = ClampStep(dt);
    if (skip) {
        GameEngine::SetDeltaTime(dt);
        CkSuspend();
        return;
    }
    if (skip_c > 0)
        --skip_c;
    render_ids.clear();
    GameEngine::SetDeltaTime(dt);
    if (!iani) {
        Progress(1);
        SetStartUpQuery(isLoaded);
        Game::SetLoadingScreen(mDrawLoading);
        SetAppErrorHandler(LetGoOfStartUpObjects);
        iani = std::make_unique<IntroAni>();
    }
    if (draw_intro_c != 0)
        return;
    if (!player_manager) {
        StageA();
        return;
    }
    if (game_system.update_event.Count() > 0)
        game_system.update_event.Raise();
    if (iani->state == IntroAni::kLogo && !lex) {
        StageB();
        return;
    }
    if (!plm)
        return;
    if (iani->state != IntroAni::kDone) {
        FadingFrame();
        return;
    }
    MainFrame();
}

bool isLoaded()
{
    return pangel != nullptr;
}

void onBackButton()
{
    if (!DeviceKeyReachesWindows())
        return;
    if (Window* window = pmenu->GetActiveWindow())
        window->OnBackButton();
}

void onMenuButton()
{
    if (!DeviceKeyReachesWindows())
        return;
    Window* window = pmenu->GetActiveWindow();
    if (window && window->GetClassName() == "GameMenuWindow")
        window->OnBackButton();
}

void mOnBackground()
{
    if (!isLoaded())
        return;
    if (IsLevelRunning() && !pmenu->IsShow("GameMenuWindow"))
        PauseLevel(true);
    ForgetTouches();
}

void mRotateDevice()
{
    if (pinput)
        pinput->Reset();
}

void mDestroy()
{
    if (SimpleSpriteManager* registry = SimpleSpriteManager::Instance())
        registry->Delete(false);
    pinput.reset();
    iani.reset();
    pmap.reset();
    pmenu.reset();
    plm.reset();
    player_manager.reset();
    dialog_manager.reset();
    psm.reset();
    pangel.reset();
    lex.reset();
    pfonts.reset();
    AnimatedSprite::ClearAniList();
}

bool isRated()
{
    return player_manager && player_manager->rated != 0;
}

void setRated()
{
    if (player_manager)
        player_manager->rated = 1;
}
