/*
 * Fills two tables with functions that reach the effects and the windows, and hands them to the
 * level world together with the class factory. Functions that need a singleton look it up on every
 * call, so a window or manager may be made after Install or be gone again by the time of a call.
 * Where it is missing, actions do nothing and questions answer false or zero, except for
 * MapInLoop.
 */
#include "game/LevelHooks.h"

#include "effects/decoration/GrassManager.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "game/GameFactory.h"
#include "ui/DialogManager.h"
#include "ui/LevelCompleteWindow.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/RestoreWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "world/LevelEffects.h"
#include "world/LevelWindows.h"

namespace {

void UpdateEffects()
{
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->Update();
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Update();
}

void DrawParticles(int z)
{
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Draw(z);
}

void DrawEffects(int z)
{
    if (GrassManager* grass = GrassManager::Instance())
        grass->Draw(z);
    // The table also offers DrawParticles by itself, for a caller that wants a layer's particles
    // without its grass.
    DrawParticles(z);
}

void ClearParticles()
{
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Clear();
}

void AddGrass(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
              const Vector2& parallaxFactor, const Vector2& parallaxOrigin)
{
    if (GrassManager* grass = GrassManager::Instance())
        grass->AddGrass(points, type, zLevel, upright, widthScale, parallaxFactor, parallaxOrigin);
}

void Smoke(const std::string& picture, const Vector2& position, float life, int z, const Vector2& velocity,
           const Vector2& acceleration, float alpha, float size, float sizeSpeed, float spin, int blend)
{
    ParticleEffectsFactory::Smoke(picture, position, life, z, velocity, acceleration, alpha, size, sizeSpeed, spin,
                                  blend);
}

// Entries match the table's members by position alone. UpdateEffects and ClearParticles share a
// signature, as do DrawEffects and DrawParticles, so swapping either pair would still compile. The
// casts make each lambda return BaseManager* instead of a pointer to the class it makes.
const LevelEffects::Table kEffects = {
    [] { return static_cast<BaseManager*>(new ParticleSystem()); },
    [] { return static_cast<BaseManager*>(new ParticleManager()); },
    [] { return static_cast<BaseManager*>(new GrassManager()); },
    UpdateEffects,
    DrawEffects,
    DrawParticles,
    ClearParticles,
    AddGrass,
    Smoke,
};

bool IsShow(const std::string& name)
{
    const Menu* menu = Menu::Instance();
    return menu && menu->IsShow(name);
}

bool IsVisible(const std::string& name)
{
    const Menu* menu = Menu::Instance();
    return menu && menu->IsVisible(name);
}

void ShowWindow(const std::string& name)
{
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow(name);
}

void HideAll()
{
    if (Menu* menu = Menu::Instance())
        menu->HideAll();
}

void Activate()
{
    if (Menu* menu = Menu::Instance())
        menu->active = true;
}

void HoldInput(int updates)
{
    // The count replaces the delay still left and is not added to it.
    if (Menu* menu = Menu::Instance())
        menu->inputDelay = updates;
}

void FocusDialogButtons()
{
    if (DialogWindow* window = DialogWindow::Instance())
        window->LoadButtonFocus();
}

bool MapInLoop()
{
    const Map* map = Map::Instance();
    // Without a map the answer is true, so false means that a map exists and is out of its loop.
    return !map || map->IsLoop();
}

bool IntroDialogPending()
{
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs && dialogs->IsUsedIntroDialog();
}

int IntroPage()
{
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs ? dialogs->GetIntroNum() : 0;
}

void ShowIntroDialog()
{
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->ShowIntroDialog();
}

void Deactivate()
{
    if (Menu* menu = Menu::Instance())
        menu->active = false;
}

// The results window flies in from above.
const Vector2 kResultsFrom(0.0f, 900.0f);

void ShowResults()
{
    Menu* menu = Menu::Instance();
    if (!menu)
        return;
    // The window is shown before it is looked up and set flying, and the menu goes active last; a
    // missing LevelCompleteWindow skips only the flight.
    menu->ShowWindow("LevelCompleteWindow");
    if (LevelCompleteWindow* window = LevelCompleteWindow::Instance())
        window->BeginFly(kResultsFrom);
    menu->active = true;
}

void ZoomOutMap(const Vector2& from)
{
    if (Map* map = Map::Instance())
        map->SetZoomOut(from, Vector2(0.0f, 0.0f), false);
}

bool DialogShown()
{
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs && dialogs->isShowDialog();
}

void ShowBossDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor)
{
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->ShowBossDialog(heroAnchor, speakerAnchor);
}

bool ShowSoonDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor)
{
    DialogManager* dialogs = DialogManager::Instance();
    // False comes back both when there is no manager and when the manager itself answers false.
    return dialogs && dialogs->ShowSoonDialog(heroAnchor, speakerAnchor);
}

void ForgetVideoContinue()
{
    if (RestoreWindow* restore = RestoreWindow::Instance())
        restore->resetVideo();
}

// Order matters here too: IsShow and IsVisible, or HideAll and Activate, could change places
// without a compile error. BossDialogUsed and IntroDialogUsed are static functions of
// DialogManager, entered directly because they need no instance.
const LevelWindows::Table kWindows = {
    IsShow,
    IsVisible,
    ShowWindow,
    HideAll,
    Activate,
    HoldInput,
    FocusDialogButtons,
    MapInLoop,
    DialogManager::BossDialogUsed,
    DialogManager::IntroDialogUsed,
    IntroDialogPending,
    IntroPage,
    ShowIntroDialog,
    ForgetVideoContinue,
    Deactivate,
    ShowResults,
    ZoomOutMap,
    DialogShown,
    ShowBossDialog,
    ShowSoonDialog,
};

} // namespace

void LevelHooks::Install()
{
    GameFactory::Install();
    // Addresses are passed, not copies; both tables have static storage, so a pointer kept from
    // here stays valid after Install returns.
    LevelEffects::Install(&kEffects);
    LevelWindows::Install(&kWindows);
}
