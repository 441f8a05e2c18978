/*
 * Connects the shell to the game: create makes the scene and runs Init, which starts the game
 * through mInit and registers the touch listener, after which frames and touches go straight to
 * the entry functions.
 */
#include "game/HostScene.h"

#include <new>

#include "game/EntryFunctions.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "platform/Shell.h"
#include "platform/ShellTouch.h"

namespace {

// Packs the touch as one (x, y) pair and hands it to an entry function.
template <void (*Entry)(const float*, int)>
void Forward(const ShellTouch* touch)
{
    if (!touch)
        return;
    // The pair lives on the stack, so the entry function must use it before returning; the 1
    // counts pairs, not floats.
    float point[2] = {touch->x, touch->y};
    Entry(point, 1);
}

} // namespace

std::unique_ptr<HostScene> HostScene::create(Shell& shell)
{
    // The constructor is private, which rules out std::make_unique; nothrow turns a failed
    // allocation into the null tested next.
    std::unique_ptr<HostScene> scene(new (std::nothrow) HostScene(shell));
    if (scene && !scene->Init())
        scene.reset();
    return scene;
}

bool HostScene::Init()
{
    if (!ShellScene::Init())
        return false;
    float w = 0.0f;
    float h = 0.0f;
    shell_.GetFrameSize(w, h);
    // The sound kit is ready before any game object exists.
    JNIMetods::initCK();
    AddToLog("*** INIT WS %f %f", w, h);
    mInit(static_cast<int>(w), static_cast<int>(h), static_cast<int>(w), static_cast<int>(h));
    ScheduleUpdate();

    auto listener = std::make_unique<ShellTouchListener>();
    listener->onTouchBegan = [](const ShellTouch* touch) {
        Forward<mMultiTouchBeg>(touch);
        return true;
    };
    listener->onTouchMoved = Forward<mMultiTouchMov>;
    listener->onTouchEnded = Forward<mMultiTouchEnd>;
    listener->onTouchCancelled = Forward<mMultiTouchCancel>;
    SetTouchListener(std::move(listener));
    return true;
}

void HostScene::Update(float dt)
{
    mUpdate(dt);
}

void HostScene::Draw()
{
    mRender();
}
