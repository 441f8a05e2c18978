/*
 * Runs the game's frame loop over SDL and OpenGL ES. Run sets up signals, video and the
 * application, then in each frame hands on held touches, polled events and scripted events and,
 * while the clock runs, steps, draws and swaps the scene. Mouse, finger and scripted presses,
 * moves and releases meet in DeliverTouch, which feeds the scene's touch listener. width_ and
 * height_ hold the size the game draws for, which can differ from the real surface in headless
 * runs. quit_ and the stop signal are tested between frames, so a frame once begun is completed.
 */
#include "platform/Shell.h"

#include <SDL.h>
#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/PlatformLog.h"
#include "platform/PngWriter.h"
#include "platform/ShellApplication.h"
#include "platform/ShellScene.h"
#include "platform/ShellTouch.h"

namespace {

Shell* s_instance = nullptr;

// The software rasteriser's threads. By default it starts one a core, but
// past a few the frame's tiles are too few to share: each thread more costs
// processor time in hand-offs and cache refills and gains little wall time.
// Four keep a 1280x720 frame well inside a 60 Hz frame.
constexpr unsigned kRasteriserThreads = 4;

// Chooses the rasteriser's thread count before the driver starts, unless the
// user chose it.
void ChooseRasteriserThreads()
{
    // hardware_concurrency may answer 0 for unknown, which also leaves the driver's default. On 16
    // cores the variable becomes 4.
    if (std::getenv("LP_NUM_THREADS") || std::thread::hardware_concurrency() <= kRasteriserThreads)
        return;
    setenv("LP_NUM_THREADS", std::to_string(kRasteriserThreads).c_str(), 0);
}

} // namespace

Shell::Shell(const ShellOptions& options) : options_(options)
{
    s_instance = this;
}

Shell::~Shell()
{
    // The scene goes first, while the GL context still exists for whatever it may release; the
    // context goes before its window, and both before SDL_Quit.
    scene_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
    if (s_instance == this)
        s_instance = nullptr;
}

Shell* Shell::Instance()
{
    return s_instance;
}

bool Shell::InitVideo()
{
    ChooseRasteriserThreads();
    // SDL reads these hints while it starts, so they must be set before SDL_Init.
    if (options_.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL's own handlers would turn the signals into quit events it merges.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        error_ = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool Shell::HasView() const
{
    return window_ != nullptr;
}

bool Shell::CreateView(const std::string& name)
{
    // SDL applies GL attributes when it makes a window and its context, so all of them must be set
    // before MakeWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs_.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs_.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs_.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs_.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs_.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs_.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attrs_.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs_.multisamplingCount);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    title_ = name;
    width_ = options_.width;
    height_ = options_.height;
    return MakeWindow(width_, height_) && MakeContext();
}

bool Shell::MakeWindow(int width, int height)
{
    // The desktop may resize the window; the game letterboxes its picture
    // into whatever size it gets.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options_.headless ? 0 : SDL_WINDOW_SHOWN);
    // A frame nobody sees is drawn into one pixel: the game makes and submits
    // every draw of the full frame with the same projection, and the driver
    // shades almost nothing.
    const int surfaceWidth = DrawsPixels() ? width : 1;
    const int surfaceHeight = DrawsPixels() ? height : 1;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, surfaceWidth,
                               surfaceHeight, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool Shell::MakeContext()
{
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("cannot create an OpenGL ES 1.1 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (!options_.headless)
        SDL_GL_SetSwapInterval(1);
    return true;
}

bool Shell::RecreateView()
{
    if (!window_)
        return false;
    // The window stays; textures and buffers of the old context go with it. The mark is raised
    // only once a new context is current.
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (!MakeContext())
        return false;
    surfaceRecreated = 1;
    return true;
}

void Shell::GetFrameSize(float& width, float& height) const
{
    // Before CreateView the size from the options answers. With the single-pixel surface the
    // drawable would say 1 x 1, so the kept size, 1280 x 720 by default, is given instead.
    int w = width_ > 0 ? width_ : options_.width;
    int h = height_ > 0 ? height_ : options_.height;
    if (window_ && DrawsPixels())
        SDL_GL_GetDrawableSize(window_, &w, &h);
    width = static_cast<float>(w);
    height = static_cast<float>(h);
}

bool Shell::DrawsPixels() const
{
    return !options_.headless || options_.captureEvery > 0 || options_.rasterise;
}

void Shell::StartClock()
{
    clockRunning_ = true;
    // Restarting the tick keeps the time spent stopped out of the next step.
    lastTick_ = SDL_GetPerformanceCounter();
}

void Shell::RunScene(std::unique_ptr<ShellScene> scene)
{
    scene_ = std::move(scene);
}

bool Shell::Run(ShellApplication& application)
{
    if (!options_.touchScript.empty() && !script_.Load(options_.touchScript, error_))
        return false;
    signals_ = std::make_unique<ShellSignals>();
    if (!InitVideo())
        return false;
    // The attributes must be chosen before launching, since CreateView reads attrs_.
    application.InitGLContextAttrs();
    if (!application.DidFinishLaunching()) {
        if (error_.empty())
            error_ = "the game did not launch";
        return false;
    }
    // Time spent launching is left out of the first step.
    lastTick_ = SDL_GetPerformanceCounter();
    // frame_ is raised in the body, between drawing and capturing: the first pass plays the script
    // events of frame 0, while its picture counts as frame 1. With captureEvery 3, frames 3 and 6
    // are written. A negative frames sets no limit.
    for (frame_ = 0; !quit_ && !ShellSignals::StopRequested() && (options_.frames < 0 || frame_ < options_.frames);) {
        // Held touches go first, as they are older than what polling or the script brings.
        DeliverHeldTouches();
        PollEvents(application);
        PlayScript(application);
        if (clockRunning_ && scene_) {
            StepFrame();
            ++frame_;
            // Capture must come before the swap, after which the back buffer's content is
            // undefined.
            if (options_.captureEvery > 0 && frame_ % options_.captureEvery == 0)
                Capture();
            EndFrame();
        } else {
            ++frame_; // frames go on while the clock is stopped, so scripts can resume it
        }
        Pace();
    }
    if (ShellSignals::StopRequested())
        PlatformLog("Shell: stopped by a signal after frame %ld", frame_);
    return true;
}

void Shell::EndFrame()
{
    SDL_GL_SwapWindow(window_);
    // The offscreen driver's surface is a pbuffer, whose swap does nothing:
    // without this the GL driver would keep every frame's drawing queued.
    // Finishing, as a window's swap waits for the frame before, keeps one
    // frame in flight.
    if (options_.headless)
        glFinish();
}

void Shell::StepFrame()
{
    float dt = static_cast<float>(options_.fixedDt);
    // A fixed step leaves the clock and lastTick_ alone. Otherwise the step is elapsed ticks over
    // ticks a second: 20,000,000 at 1,000,000,000 gives 0.02 s. A slow frame's time is passed on
    // in full, without a cap.
    if (options_.fixedDt <= 0.0) {
        unsigned long long now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(double(now - lastTick_) / double(SDL_GetPerformanceFrequency()));
        lastTick_ = now;
    }
    if (scene_->IsUpdateScheduled())
        scene_->Update(dt);
    scene_->Draw();
}

void Shell::Pace()
{
    if (options_.headless)
        return;
    unsigned long long& next = nextTick_;
    unsigned long long freq = SDL_GetPerformanceFrequency();
    unsigned long long now = SDL_GetPerformanceCounter();
    unsigned long long interval = static_cast<unsigned long long>(frameInterval_ * double(freq));
    // Each deadline is the last one plus an interval, so small oversleeps do not add up. On the
    // first frame, or when more than one interval late, the schedule starts again from now instead
    // of rushing frames to catch up.
    if (next == 0 || now > next + interval)
        next = now;
    next += interval;
    // Whole milliseconds, rounded down: 5,700,000 ticks left at 1,000,000,000 a second ask for 5
    // ms.
    if (next > now)
        SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
}

void Shell::Capture()
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The size_t cast keeps the product out of int. A 1280 x 720 frame takes 3,686,400 bytes, and
    // the pack alignment of 1 set below makes the rows follow one another without padding, as this
    // buffer assumes.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Room for the widest long: 7 characters, 19 digits, 4 more and the terminator make 31.
    char name[32];
    std::snprintf(name, sizeof(name), "/frame-%06ld.png", frame_);
    if (!PngWriter::Write(options_.captureDir + name, w, h, pixels.data(), true))
        std::fprintf(stderr, "stupendous-tobb: cannot write %s%s\n", options_.captureDir.c_str(), name);
}

void Shell::PlayScript(ShellApplication& application)
{
    // Scripted touches take the same way as real ones, so a press and release in one frame are
    // split too. A cancel goes straight to TouchCancelled, which also empties the queue.
    for (const TouchScript::Event& event : script_.EventsAt(frame_)) {
        ShellTouch touch{event.x, event.y};
        switch (event.kind) {
        case TouchScript::Kind::Began: DeliverTouch(TouchKind::Began, touch); break;
        case TouchScript::Kind::Moved: DeliverTouch(TouchKind::Moved, touch); break;
        case TouchScript::Kind::Ended: DeliverTouch(TouchKind::Ended, touch); break;
        case TouchScript::Kind::Cancelled: TouchCancelled(touch); break;
        case TouchScript::Kind::Background: EnterBackground(application); break;
        case TouchScript::Kind::Foreground: EnterForeground(application); break;
        case TouchScript::Kind::Back:
            if (onBackKey)
                onBackKey();
            break;
        // Polling for this frame is over, so the close is seen in the next one.
        case TouchScript::Kind::Close: PushClose(); break;
        case TouchScript::Kind::Resize:
            // The window's own resize, whose size-changed event the next
            // frame's polling hands on as the desktop's would be.
            if (window_)
                SDL_SetWindowSize(window_, static_cast<int>(event.x), static_cast<int>(event.y));
            break;
        }
    }
}

void Shell::PushClose()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    SDL_PushEvent(&e);
}

void Shell::PollEvents(ShellApplication& application)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        // Minimising may bring a focus loss as well; EnterBackground and EnterForeground pass on
        // only the first of such a pair.
        case SDL_WINDOWEVENT:
            // The one window closing ends the run, as the quit it brings would.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                quit_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                EnterBackground(application);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                EnterForeground(application);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Resized(application, e.window.data1, e.window.data2);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat && onBackKey)
                onBackKey();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can make mouse events from touches; those are dropped, as the finger events
            // already bring them.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                DeliverTouch(TouchKind::Began, ShellTouch{float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                DeliverTouch(TouchKind::Moved, ShellTouch{float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                DeliverTouch(TouchKind::Ended, ShellTouch{float(e.button.x), float(e.button.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.fingerId != 0)
                break; // one touch at a time: the first finger only
            // Finger positions run from 0 to 1 across the window: x 0.5 at width 1280 becomes 640,
            // the scale of mouse positions.
            ShellTouch touch{e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)};
            if (e.type == SDL_FINGERDOWN)
                DeliverTouch(TouchKind::Began, touch);
            else if (e.type == SDL_FINGERMOTION)
                DeliverTouch(TouchKind::Moved, touch);
            else
                DeliverTouch(TouchKind::Ended, touch);
            break;
        }
        default:
            break;
        }
    }
}

void Shell::Resized(ShellApplication& application, int width, int height)
{
    if (width < 1 || height < 1 || (width == width_ && height == height_))
        return;
    // A headless surface is a buffer of the size it was made with: the
    // context moves to one of the new size.
    if (options_.headless && DrawsPixels() && context_) {
        // The old window is kept until the context is current on the new one, so a failure can put
        // it back with the old size still in force.
        SDL_Window* old = window_;
        if (!MakeWindow(width, height)) {
            PlatformLog("Shell: %s", error_.c_str());
            window_ = old;
            return;
        }
        SDL_GL_MakeCurrent(window_, context_);
        SDL_DestroyWindow(old);
    }
    if (DrawsPixels() && context_) {
        int w = width;
        int h = height;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        glViewport(0, 0, w, h);
    }
    // Stored before the application is told, so that it already finds the new size when it asks
    // from DidResize.
    width_ = width;
    height_ = height;
    PlatformLog("Shell: the window is now %d x %d", width, height);
    application.DidResize(width, height);
}

void Shell::EnterBackground(ShellApplication& application)
{
    if (inBackground_)
        return;
    inBackground_ = true;
    // A release may never arrive once focus is gone, so a claimed touch is cancelled, and before
    // the game hears that it is in the background.
    if (touchClaimed_)
        TouchCancelled(lastTouch_);
    application.DidEnterBackground();
}

void Shell::EnterForeground(ShellApplication& application)
{
    if (!inBackground_)
        return;
    inBackground_ = false;
    application.WillEnterForeground();
}

// A press, release, press and release polled in one frame take three: the first press goes now,
// the release and the second press in the next frame, and the last release in the one after.
void Shell::DeliverTouch(TouchKind kind, const ShellTouch& touch)
{
    // Once one touch waits, the ones after it wait too, so that they stay in order.
    if (!heldTouches_.empty() || (kind == TouchKind::Ended && pressedThisFrame_)) {
        heldTouches_.push_back(HeldTouch{kind, touch});
        return;
    }
    switch (kind) {
    case TouchKind::Began:
        pressedThisFrame_ = true;
        TouchBegan(touch);
        break;
    case TouchKind::Moved: TouchMoved(touch); break;
    case TouchKind::Ended: TouchEnded(touch); break;
    }
}

void Shell::DeliverHeldTouches()
{
    pressedThisFrame_ = false;
    std::vector<HeldTouch> held;
    // Swapped out first: DeliverTouch queues behind a non-empty heldTouches_, and may hold some of
    // these again.
    held.swap(heldTouches_);
    for (const HeldTouch& h : held)
        DeliverTouch(h.kind, h.touch);
}

void Shell::TouchBegan(const ShellTouch& touch)
{
    ShellTouchListener* listener = scene_ ? scene_->GetTouchListener() : nullptr;
    lastTouch_ = touch;
    // The listener's answer decides whether it gets the moves and the release of this touch.
    if (listener && listener->onTouchBegan)
        touchClaimed_ = listener->onTouchBegan(&touch);
}

void Shell::TouchMoved(const ShellTouch& touch)
{
    ShellTouchListener* listener = scene_ ? scene_->GetTouchListener() : nullptr;
    // Kept so that EnterBackground can cancel at the last known place.
    lastTouch_ = touch;
    if (touchClaimed_ && listener && listener->onTouchMoved)
        listener->onTouchMoved(&touch);
}

void Shell::TouchEnded(const ShellTouch& touch)
{
    ShellTouchListener* listener = scene_ ? scene_->GetTouchListener() : nullptr;
    if (touchClaimed_ && listener && listener->onTouchEnded)
        listener->onTouchEnded(&touch);
    touchClaimed_ = false;
}

void Shell::TouchCancelled(const ShellTouch& touch)
{
    ShellTouchListener* listener = scene_ ? scene_->GetTouchListener() : nullptr;
    if (listener && listener->onTouchCancelled)
        listener->onTouchCancelled(&touch);
    touchClaimed_ = false;
    heldTouches_.clear(); // a cancelled touch has no release to come
}
