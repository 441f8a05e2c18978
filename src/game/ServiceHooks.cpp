/*
 * Joins the engine to the graphics classes and the host through plain function pointers. Install
 * hands over a table that creates, drives and drops the renderer and the sprite registry, then the
 * functions for pad layout, low memory and loading progress. The engine calls back through these.
 */
#include "game/ServiceHooks.h"

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameSystem.h"
#include "app/engine/TouchPads.h"
#include "player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSpriteManager.h"

namespace {

void Make(GameSystem& system, int w, int h)
{
    system.render = new DXRenderSystem();
    system.render->Init(w, h);
    system.sprite_manager = new SimpleSpriteManager();
}

// Undoes the first half of Make; Destroy needs a live object, so it comes before the delete.
void DropRender(DXRenderSystem* render)
{
    render->Destroy();
    delete render;
}

void FreeUnkept(SimpleSpriteManager& registry)
{
    registry.Delete(false);
    registry.Reload();
}

// Entries fill the fields of GameSystem::Graphics by position. Translate and Scale have the same
// signature, so swapping them would still compile. The table is static because the engine is given
// its address.
const GameSystem::Graphics kGraphics = {
    Make,
    DropRender,
    [](SimpleSpriteManager* registry) { delete registry; },
    [](DXRenderSystem& render) { render.LoadIdentity(); },
    [](DXRenderSystem& render) { render.PushMatrix(); },
    [](DXRenderSystem& render) { render.PopMatrix(); },
    [](DXRenderSystem& render, float x, float y) { render.Translate(x, y); },
    [](DXRenderSystem& render, float x, float y) { render.Scale(x, y); },
    [](DXRenderSystem& render) { return render.GetMaxAspectRatio(); },
    [](DXRenderSystem& render, float r, float g, float b) { render.ClearScreen(r, g, b); },
    [](DXRenderSystem& render, float w, float h) { render.SetWorkScreen(w, h); },
    [](DXRenderSystem& render) { render.EndDraw(); },
    FreeUnkept,
    [](SimpleSpriteManager& registry) { registry.Clear(); },
    [](SimpleSpriteManager& registry) { registry.Filter(); },
};

// Read afresh at each call, so places moved by SetDisplaySize show in the next query.
PadLayout RendererPadLayout()
{
    PadLayout layout;
    layout.screen_size = DXRenderSystem::screen_size;
    layout.left = DXRenderSystem::pl;
    layout.right = DXRenderSystem::pr;
    layout.jump = DXRenderSystem::pu;
    layout.pause = DXRenderSystem::pp;
    layout.steer_left = DXRenderSystem::psl;
    layout.steer_right = DXRenderSystem::psr;
    return layout;
}

} // namespace

void ServiceHooks::Install()
{
    GameSystem::SetGraphics(&kGraphics);
    SetPadLayoutQuery(RendererPadLayout);
    SetLowMemoryQuery(JNIMetods::isLowMemory);
    SetLoadingProgressReport(JNIMetods::updateLoadingProgress2);
}
