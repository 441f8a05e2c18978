#pragma once

// The game's side of the shell: the callbacks the shell makes at launch and
// when the program leaves or returns to the foreground.
class ShellApplication {
public:
    virtual ~ShellApplication() = default;

    // Called before any view exists, to choose the GL context attributes.
    virtual void InitGLContextAttrs() = 0;
    // Called once the shell is ready; answers whether launching succeeded.
    virtual bool DidFinishLaunching() = 0;
    virtual void DidEnterBackground() = 0;
    virtual void WillEnterForeground() = 0;
    // The desktop resized the window to width x height pixels.
    virtual void DidResize(int /*width*/, int /*height*/) {}
};
