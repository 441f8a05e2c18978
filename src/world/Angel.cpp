/*
 * Runs the restart transition as a small state machine driven by Update. SetFlyAngel starts the
 * closing, and the timer falls from 1 to 0 as the clouds come in. The level is then reloaded
 * within a single call, and the timer runs down again while the clouds part. Update works out the
 * cloud positions and the camera zoom, and Draw shows the positions it left.
 */
#include "world/Angel.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "app/engine/MyInput.h"
#include "app/engine/TouchPads.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/LevelWindows.h"
#include "world/Messager.h"

namespace {

constexpr float kSpacing = 50.0f;
// The candidate that meets this many rejections is taken anyway.
constexpr int kMaxRejections = 1000;
constexpr float kTimerSpeed = 1.5f;
constexpr float kCloudScale = 2.5f;

// Halving dx makes the forbidden zone an ellipse, 100 units to each side but 50 up and down. A
// point 80 across and 20 up measures about 44.7, so it is crowded.
bool Crowded(const std::deque<Vector2>& placed, const Vector2& p)
{
    for (const Vector2& q : placed) {
        const float dx = (q.x - p.x) * 0.5f;
        const float dy = q.y - p.y;
        if (std::sqrt(dx * dx + dy * dy) < kSpacing)
            return true;
    }
    return false;
}

Vector2 FrameCentre()
{
    return Vector2(Angel::kFrameWidth, Angel::kFrameHeight) * 0.5f;
}

void NeutralInput()
{
    if (MyInput* input = MyInput::Instance())
        input->Reset();
}

void Zoom(float zoom)
{
    if (Camera* camera = Camera::Instance())
        camera->Scale(zoom, camera->GetBox().GetCentre());
}

} // namespace

Angel::Angel()
{
    Current<Angel>::Set(this);
    clouds[0].Load("angel_cloud1.tga.32");
    clouds[1].Load("angel_cloud2.tga.32");
    // The layout is made once, here, so every transition uses the same clouds. Both lists are
    // filled in step, since PlaceCurrent pairs them by index.
    for (const Vector2& p : PlaceClouds()) {
        const Vector2 o = p - FrameCentre();
        // A point almost at the centre has no usable direction, so it is sent off along the
        // diagonal.
        const Vector2 away = o.Length() < 0.1f ? Vector2(1.0f, 1.0f) : o;
        // Every cloud opens to the same distance from the centre, whatever its closed offset:
        // (300, 400) becomes (614.4, 819.2).
        open.push_back(away.Normalized() * kFrameWidth);
        closed.push_back(o);
    }
    angel.Load("pako_angel.anm");
}

Angel::~Angel()
{
    Current<Angel>::Clear(this);
}

Angel* Angel::Instance()
{
    return Current<Angel>::Get();
}

std::deque<Vector2> Angel::PlaceClouds()
{
    std::deque<Vector2> points;
    for (int i = 0; i < kRandomClouds; ++i) {
        // These two draws are not used, but they advance the random sequence; without them a
        // seeded run would give another layout.
        fRandom(kFrameWidth);
        fRandom(kFrameHeight);
        Vector2 p(fRandom(kFrameWidth), fRandom(kFrameHeight));
        // The count goes up only when a candidate is crowded. The limit is what ends the loop once
        // no free spot can be found.
        for (int rejected = 0; Crowded(points, p) && ++rejected < kMaxRejections;)
            p = Vector2(fRandom(kFrameWidth), fRandom(kFrameHeight));
        points.push_back(p);
    }
    points.push_back(Vector2(0.0f, 0.0f));
    points.push_back(Vector2(kFrameWidth, 0.0f));
    points.push_back(Vector2(kFrameWidth, kFrameHeight));
    points.push_back(Vector2(0.0f, kFrameHeight));
    return points;
}

void Angel::SetFlyAngel(const Vector2&, bool restart_)
{
    // The state is overwritten whatever it was, so a call during a transition starts the closing
    // afresh.
    state = kClosing;
    timer = 1.0f;
    restart = restart_;
    if (restart) {
        JNIMetods::addEvent("restart_level_angel");
    } else if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayBackground("Angel");
    }
}

// Each cloud t of the way from its closed to its open position.
void Angel::PlaceCurrent(float t)
{
    current.clear();
    for (size_t i = 0; i < closed.size(); ++i)
        current.push_back(closed[i] + (open[i] - closed[i]) * t);
}

void Angel::Update()
{
    // Without a camera the state and timer stay as they are, and the transition goes on once there
    // is one.
    if (!Camera::Instance())
        return;
    switch (state) {
    case kIdle: current.clear(); break;
    case kClosing: UpdateClosing(); break;
    case kOpening: UpdateOpening(); break;
    default: break;
    }
}

void Angel::UpdateClosing()
{
    CountDown(timer, kTimerSpeed * GameEngine::GetDeltaTime());
    cover = 1.0f - timer;
    PlaceCurrent(timer);
    // The view zooms out as the clouds close: 1 at timer 1, 0.875 at 0.5 and 0.75 at 0.
    Zoom(0.75f + 0.25f * timer);
    if (timer == 0.0f)
        Reload();
}

// The level is rebuilt behind the closed clouds and run for a moment, so
// that it opens on settled bodies and a placed camera.
void Angel::Reload()
{
    // This state lasts only for the length of this call, so only code that runs during the reload
    // can see it.
    state = kReloading;
    // A video continue of the old world does not carry over to the new one.
    LevelWindows::ForgetVideoContinue();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetCommad(restart ? LevelManager::kRestartLevel : LevelManager::kRestartCheckpoint);
        levels->CallCommand();
    }
    // Has to come after the command, so that it is the rebuilt level that gets run.
    if (Game* game = Game::Instance())
        game->WarmUp();
    NeutralInput();
    state = kOpening;
    // The closing left the timer at 0; without a new start the first opening step would go
    // straight to Finish.
    timer = 1.0f;
}

void Angel::UpdateOpening()
{
    mClearTouch();
    // The frame that brings the timer down to 0 still draws the clouds fully open; Finish runs on
    // the next update.
    if (timer > 1e-6f)
        CountDown(timer, kTimerSpeed * GameEngine::GetDeltaTime());
    else
        Finish();
    // Starts from the 0.75 the closing ended on and returns to 1, unless an intro dialog is used,
    // which keeps the view zoomed out. Finish sets the timer to exactly 0, so the last zoom is
    // exactly 1.
    Zoom(LevelWindows::IntroDialogUsed() ? 0.75f : 1.0f - 0.25f * timer);
    PlaceCurrent(1.0f - timer);
}

void Angel::Finish()
{
    timer = 0.0f;
    state = kIdle;
    Game::SetCurrentRunning(true);
    // The start message and its sound are left out when a boss or intro dialog is used.
    if (!LevelWindows::BossDialogUsed() && !LevelWindows::IntroDialogUsed()) {
        if (Messager* messages = Messager::Instance())
            messages->ShowMessage("LG", false, 0, 1.0f);
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlayIDSur("M_LetsGo", 1.0f, false);
        mClearTouch();
    }
    if (Game* game = Game::Instance())
        game->freeze = true;
}

void Angel::Draw(float)
{
    if (state == kIdle)
        return;
    const Vector2 centre = DXRenderSystem::screen_size * 0.5f;
    // The two cloud pictures alternate by index. The cover rises only during the closing and keeps
    // its value through the opening, so the clouds then leave by moving and do not fade.
    for (size_t i = 0; i < current.size(); ++i)
        clouds[i % 2].DrawCR(current[i] + centre, kCloudScale, 0.0f, 0.0f, 0.0f, 0.0f, cover);
    if (FontHelper* texts = FontHelper::Instance())
        texts->PrintC(2, centre, TR("Loading..."), cover * cover, -1);
    if (!restart)
        DrawAngel(centre);
}

void Angel::DrawAngel(const Vector2& centre)
{
    switch (state) {
    // The angel grows from half to full size as it fades in: at timer 0.4 the scale is 0.8 and the
    // alpha 0.6.
    case kClosing: angel.DrawCR(centre, 1.0f - 0.5f * timer, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f - timer); break;
    case kReloading: angel.DrawCR(centre, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f); break;
    case kOpening:
        // It leaves upwards, shrinking and fading: at timer 0.25 it is 600 units up, at scale
        // 0.625 and alpha 0.25.
        angel.DrawCR(centre + Vector2(0.0f, 800.0f * (1.0f - timer)), 0.5f + 0.5f * timer, 0.0f, 1.0f, 1.0f, 1.0f,
                     timer);
        break;
    default: break;
    }
}
