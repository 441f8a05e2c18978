#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GLContextAttrs.h"
#include "platform/ShellOptions.h"
#include "platform/ShellSignals.h"
#include "platform/ShellTouch.h"
#include "platform/TouchScript.h"

class ShellApplication;
class ShellScene;
struct SDL_Window;

// Our engine shell over SDL2: one window (or SDL's offscreen driver when
// headless) with an OpenGL ES 1.1 context, a frame clock, one touch at a time
// from the left mouse button or the first finger, and the background and
// foreground callbacks from minimising or focus changes. A press and its
// release never reach the game in one frame: a release arriving in its
// press's frame waits, with every touch after it, for the next frame, so that
// the game sees the press for at least one update and a click of any speed
// is a tap. Closing the window,
// Ctrl-C and SIGTERM all end the run the same way: the loop stops after the
// frame and Run returns.
class Shell {
public:
    explicit Shell(const ShellOptions& options);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    static Shell* Instance();

    // Runs the application until the frame limit, a quit request, the
    // window closing or a stop signal. Answers false when the shell itself could not start;
    // error() then tells why.
    bool Run(ShellApplication& application);
    const std::string& error() const { return error_; }

    void SetGLContextAttrs(const GLContextAttrs& attrs) { attrs_ = attrs; }
    const GLContextAttrs& GetGLContextAttrs() const { return attrs_; }

    bool HasView() const;
    bool CreateView(const std::string& name);
    // Drops the GL context and makes a new one, as when a surface is lost
    // while the program is away; raises the surface-recreated mark.
    bool RecreateView();
    // The size the game draws for, in pixels, also when the surface is
    // smaller because nothing reads it; it follows the window's resizes.
    void GetFrameSize(float& width, float& height) const;
    // A window, or a headless run that captures frames or is asked to
    // rasterise, has a surface of the frame's size; any other headless run
    // draws into a single pixel.
    bool DrawsPixels() const;

    void SetFrameInterval(double seconds) { frameInterval_ = seconds; }
    double GetFrameInterval() const { return frameInterval_; }
    void StopClock() { clockRunning_ = false; }
    void StartClock();
    bool IsClockRunning() const { return clockRunning_; }

    // Takes the scene and runs it from the next frame on.
    void RunScene(std::unique_ptr<ShellScene> scene);
    ShellScene* GetRunningScene() const { return scene_.get(); }

    // Set to 1 when the GL surface of an existing view was re-created; the
    // game reads and clears it.
    unsigned char surfaceRecreated = 0;

    // Called when the Escape key goes down: the device's back key.
    std::function<void()> onBackKey;

    void Quit() { quit_ = true; }
    long GetFrameNumber() const { return frame_; }

private:
    bool InitVideo();
    bool MakeContext();
    void PollEvents(ShellApplication& application);
    void PlayScript(ShellApplication& application);
    // Queues the window's close as the window manager would.
    void PushClose();
    // The window now has the size given: the game learns it, and an
    // offscreen surface, which keeps the size it was made with, is made anew.
    void Resized(ShellApplication& application, int width, int height);
    bool MakeWindow(int width, int height);
    void EnterBackground(ShellApplication& application);
    void EnterForeground(ShellApplication& application);
    void TouchBegan(const ShellTouch& touch);
    void TouchMoved(const ShellTouch& touch);
    void TouchEnded(const ShellTouch& touch);
    void TouchCancelled(const ShellTouch& touch);
    enum class TouchKind { Began, Moved, Ended };
    // Hands a touch to the game now, or keeps it for the next frame.
    void DeliverTouch(TouchKind kind, const ShellTouch& touch);
    // Starts a frame's touches with those kept from the frame before.
    void DeliverHeldTouches();
    void StepFrame();
    // Shows the frame; a headless frame is handed to the driver all the same.
    void EndFrame();
    void Capture();
    void Pace();

    ShellOptions options_;
    GLContextAttrs attrs_;
    TouchScript script_;
    std::unique_ptr<ShellSignals> signals_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    std::string title_;
    int width_ = 0;
    int height_ = 0;
    void* context_ = nullptr;
    std::unique_ptr<ShellScene> scene_;
    double frameInterval_ = 1.0 / 60.0;
    bool clockRunning_ = true;
    bool inBackground_ = false;
    bool touchClaimed_ = false;
    ShellTouch lastTouch_;
    struct HeldTouch {
        TouchKind kind;
        ShellTouch touch;
    };
    std::vector<HeldTouch> heldTouches_;
    bool pressedThisFrame_ = false;
    bool quit_ = false;
    long frame_ = 0;
    unsigned long long lastTick_ = 0;
    unsigned long long nextTick_ = 0;
};
