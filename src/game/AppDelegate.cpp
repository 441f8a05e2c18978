/*
 * Ties the shell's lifecycle calls to the game: launch makes the view and hands a HostScene to the
 * shell, resizing records the window size, and the background pair stops and restarts the frame
 * clock and the sounds. A static pointer gives other code the current delegate; Create sets it and
 * the destructor clears it.
 */
#include "game/AppDelegate.h"

#include "app/engine/TouchPads.h"
#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "game/HostScene.h"
#include "game/MainLoop.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/Shell.h"

namespace {

AppDelegate* s_delegate = nullptr;

} // namespace

AppDelegate* AppDelegate::Create(Shell& shell)
{
    delete s_delegate;
    s_delegate = new AppDelegate(shell);
    return s_delegate;
}

AppDelegate* AppDelegate::Instance()
{
    return s_delegate;
}

AppDelegate::~AppDelegate()
{
    if (s_delegate == this)
        s_delegate = nullptr;
}

void AppDelegate::InitGLContextAttrs()
{
    shell_.SetGLContextAttrs(GLContextAttrs{8, 8, 8, 8, 24, 8, 0});
}

bool AppDelegate::DidFinishLaunching()
{
    if (!shell_.HasView() && !shell_.CreateView("StupendousTobb"))
        return false;
    shell_.SetFrameInterval(1.0 / 60.0);
    float w = 0.0f;
    float h = 0.0f;
    shell_.GetFrameSize(w, h);
    AddToLog("*** frameSize %f %f", w, h);
    std::unique_ptr<HostScene> scene = HostScene::create(shell_);
    if (!scene)
        return false;
    shell_.RunScene(std::move(scene));
    shell_.onBackKey = onBackButton;
    return true;
}

void AppDelegate::DidResize(int width, int height)
{
    AddToLog("*** resized %d %d", width, height);
    // mRender's letterbox functions read these two values, so the bands follow the new size with
    // no further call.
    s_width = width;
    s_height = height;
}

void AppDelegate::DidEnterBackground()
{
    shell_.StopClock();
    if (SoundManager::Instance())
        SoundManager::Instance()->PauseAll();
}

void AppDelegate::WillEnterForeground()
{
    shell_.StartClock();
    if (SoundManager::Instance())
        SoundManager::Instance()->ResumeAll();
    // The flag is cleared after the reload request, so one recreated surface leads to one request
    // and not to another at each later return.
    if (shell_.surfaceRecreated == 1) {
        if (SimpleSpriteManager* registry = SimpleSpriteManager::Instance())
            registry->setAndroidNeedReload();
        shell_.surfaceRecreated = 0;
    }
}
