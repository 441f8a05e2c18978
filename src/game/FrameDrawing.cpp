#include "game/FrameDrawing.h"

#include <algorithm>

#include "ui/Bonus2000.h"
#include "game/EntryFunctions.h"
#include "app/engine/GameSystem.h"
#include "game/IntroAni.h"
#include "player/JNIMetods.h"
#include "game/MainLoop.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/Sprite.h"
#include "ui/ADManager.h"
#include "ui/DialogManager.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/shop/CoinsWindow.h"
#include "ui/shop/ShopWindow.h"
#include "world/Angel.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// A level command of this frame's update may have deleted the world since
// its ids were listed.
Game* CurrentWorld()
{
    return plm ? plm->GetCurlevel() : nullptr;
}

void DrawById(int id)
{
    Game* game = CurrentWorld();
    switch (id) {
    case kDrawMenu: pmenu->Draw(); break;
    case kDrawMenuPost: pmenu->PostDraw(); break;
    case kDrawGame: if (game) game->Draw(); break;
    case kDrawGamePost: if (game) game->PostDraw(); break;
    case kDrawGamePostPost: if (game) game->PostPostDraw(); break;
    case kDrawAngel: pangel->Draw(0.0f); break;
    case kDrawMap: pmap->Draw(false); break;
    case kDrawDialogs: dialog_manager->Draw(); break;
    default: break;
    }
}

// The welcome popup is reached only over the title and the map.
void DrawBonus()
{
    if (pmenu && (pmenu->IsShow("MainWindow") || pmenu->IsShow("MapWindow")))
        Bonus2000::Instance()->Draw();
}

// Black over the parts of a wide window that lie beside the virtual screen,
// and of a narrow one above and below it, a unit beyond the visible edge.
void CoverStrips(float g, float v)
{
    Sprite white;
    white.Load("white.tga");
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float w = g + 1.0f;
    const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 0.99f),
                            Vector2(0.0f, 0.99f)};
    if (g > 1.0f) {
        const Vector2 left[4] = {Vector2(0.0f, 0.0f), Vector2(-w, 0.0f), Vector2(-w, H), Vector2(0.0f, H)};
        const Vector2 right[4] = {Vector2(W, 0.0f), Vector2(W + w, 0.0f), Vector2(W + w, H), Vector2(W, H)};
        white.DrawQuad(left, rel, 0.0f, 0.0f, 0.0f, 1.0f);
        white.DrawQuad(right, rel, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    if (v > 1.0f) {
        const float h = v + 1.0f;
        const Vector2 below[4] = {Vector2(-w, -h), Vector2(W + w, -h), Vector2(W + w, 0.0f), Vector2(-w, 0.0f)};
        const Vector2 above[4] = {Vector2(-w, H), Vector2(W + w, H), Vector2(W + w, H + h), Vector2(-w, H + h)};
        white.DrawQuad(below, rel, 0.0f, 0.0f, 0.0f, 1.0f);
        white.DrawQuad(above, rel, 0.0f, 0.0f, 0.0f, 1.0f);
    }
}

// The shop and the coins window keep a last pass at the end of every
// frame; it draws nothing.
void DrawShopsLast()
{
    if (ShopWindow* shop = ShopWindow::Instance())
        shop->DrawNoM();
    if (CoinsWindow* coins = CoinsWindow::Instance())
        coins->DrawNoM();
}

} // namespace

float LetterboxWidening()
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float aspect = static_cast<float>(s_width) / (static_cast<float>(s_height) + 0.001f);
    return std::max(0.0f, H * (aspect - W / (H + 0.001f))) * 0.5f;
}

float LetterboxHeightening()
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float tallness = static_cast<float>(s_height) / (static_cast<float>(s_width) + 0.001f);
    const float v = std::max(0.0f, W * tallness - H) * 0.5f;
    // The virtual screen's height is rounded to a unit: a window of the
    // screen's own shape has no bands.
    return v > 0.5f ? v : 0.0f;
}

void mRender()
{
    if (JNIMetods::isSkipUpdate())
        return;
    // Before the first update has made the intro: the frame's own clear,
    // then the start-up's, and nothing else.
    if (!iani) {
        DXRenderSystem::ClearFrame();
        DXRenderSystem::ClearFrame();
        return;
    }
    const float g = LetterboxWidening();
    const float v = LetterboxHeightening();
    DXRenderSystem::BeginFrameView(g, v);
    // Cleared within the view, so that a frame whose drawing covers the
    // whole screen is not cleared first.
    DXRenderSystem::ClearFrame();
    for (int id : render_ids)
        DrawById(id);
    DrawBonus();
    iani->Update();
    iani->Draw();
    if (draw_intro_c > 0)
        --draw_intro_c;
    if (player_manager && pmenu)
        ADManager::Instance()->Draw();
    DrawShopsLast();
    game_system.render->RenderCommands();
    if (g > 1.0f || v > 1.0f)
        CoverStrips(g, v);
    DXRenderSystem::EndFrameView();
}
