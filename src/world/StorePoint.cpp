/*
 * Runs the intro as a state machine stepped by Update. A page turn goes through kClosingPage,
 * kMovingToStop and kOpeningPage back to kPageShown; OnSkipButton leads through kClosingEnd,
 * kMovingToHero and kOpeningOnHero to kInactive. The timer falls from 1 to 0 in each closing or
 * opening phase and sets both the cloud positions and their cover. OnLoadLevel pauses the hero
 * when an intro dialog is pending, and FinishStory releases it.
 */
#include "world/StorePoint.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "app/events/Current.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "physics/PhysicsHeroObject.h"
#include "world/Angel.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelHero.h"
#include "world/LevelWindows.h"
#include "world/Messager.h"

namespace {

// The timer starts at 1, so a closing or opening phase takes half a unit of frame time.
constexpr float kTimerSpeed = 2.0f;
constexpr float kCloudScale = 2.5f;
constexpr float kOpenDistance = 1024.0f;
constexpr int kInputDelay = 2;

struct Breath {
    float base;
    float amplitude;
};

// Zoom breathing by stop; stops past the table use its last row.
const Breath kBreaths[] = {{0.5f, 0.03f}, {1.0f, 0.05f}, {0.75f, 0.05f}, {0.7f, 0.05f}, {0.5f, 0.03f}, {1.0f, 0.05f}};
constexpr int kBreathRows = static_cast<int>(sizeof kBreaths / sizeof kBreaths[0]);

Vector2 HalfScreen()
{
    return DXRenderSystem::screen_size * 0.5f;
}

void Rerun()
{
    if (Game* game = Game::Instance())
        game->rerun = true;
}

void NeutralInput()
{
    if (MyInput* input = MyInput::Instance())
        input->Reset();
}

} // namespace

StorePoint::StorePoint(File& file, const std::string& key) : LoadedGameObject(file, key, true)
{
    Current<StorePoint>::Set(this);
    // Adds a last stop 64 below the one before it. The base constructor must have left at least
    // one point for back() to read.
    points.push_back(points.back() - Vector2(0.0f, 64.0f));
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegates.NewDelegate(this, &StorePoint::OnLoadLevel));
    clouds[0].Load("angel_cloud1.tga.32");
    clouds[1].Load("angel_cloud2.tga.32");
    // Cloud places are kept relative to the middle of the Angel frame, so PostPostDraw can centre
    // them on the screen.
    const Vector2 centre(Angel::kFrameWidth * 0.5f, Angel::kFrameHeight * 0.5f);
    for (const Vector2& p : Angel::PlaceClouds()) {
        const Vector2 c = p - centre;
        // A cloud almost at the centre has no usable direction and is sent along the diagonal. One
        // at (30, 40) has direction (0.6, 0.8) and opens to (644.4, 859.2).
        const Vector2 away = c.Length() < 0.1f ? Vector2(1.0f, 1.0f) : c;
        closed.push_back(c);
        open.push_back(c + away.Normalized() * kOpenDistance);
    }
}

StorePoint::~StorePoint()
{
    Current<StorePoint>::Clear(this);
}

StorePoint* StorePoint::Instance()
{
    return Current<StorePoint>::Get();
}

int StorePoint::ClampedIndex() const
{
    // With three stops, index 5 gives 2 and -1 gives 0. The list must not be empty, which the
    // constructor's push ensures.
    return std::clamp(stop_index, 0, static_cast<int>(points.size()) - 1);
}

Vector2 StorePoint::GetStop() const
{
    return points[static_cast<size_t>(ClampedIndex())];
}

void StorePoint::OnLoadLevel()
{
    // With no intro dialog to show, the object has no work and ends before it touches the hero or
    // the camera.
    if (!LevelWindows::IntroDialogPending()) {
        alive = false;
        return;
    }
    if (LevelHero* hero = LevelHero::Instance())
        hero->Pause();
    if (Camera* camera = Camera::Instance())
        camera->SetCameraPos(GetStop() + HalfScreen());
    LevelWindows::ShowIntroDialog();
}

void StorePoint::OnSkipButton()
{
    state = kClosingEnd;
    timer = 1.0f;
}

void StorePoint::Sway()
{
    sway_time += 0.3f * FrameDeltaTime();
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    const Vector2 centre = GetStop() + Vector2(20.0f * std::sin(sway_time), 0.0f);
    camera->SetCameraPos(centre);
    const Breath& b = kBreaths[std::clamp(stop_index, 0, kBreathRows - 1)];
    // Zoom moves at half the rate of the sideways drift, around the same centre. At stop 0 it
    // stays between 0.47 and 0.53.
    camera->Scale(b.base + b.amplitude * std::sin(sway_time / 2.0f), centre);
}

void StorePoint::PlaceCurrent(float t)
{
    current.clear();
    // 0 puts the clouds at their closed places, 1 at their open ones.
    for (size_t i = 0; i < closed.size(); ++i)
        current.push_back(closed[i] + (open[i] - closed[i]) * t);
}

void StorePoint::Update()
{
    if (state == kInactive)
        return;
    // MoveToHero has already placed the camera on the hero; swaying would pull it back to the
    // stop.
    if (state != kOpeningOnHero)
        Sway();
    if (state != kPageShown)
        LevelWindows::HoldInput(kInputDelay);
    switch (state) {
    case kPageShown:
        // stop_index keeps the old page until Close finishes, so the camera stays at the old stop
        // while the clouds come in.
        if (stop_index != LevelWindows::IntroPage()) {
            state = kClosingPage;
            timer = 1.0f;
            Rerun();
            Sway();
            LevelWindows::HoldInput(kInputDelay);
        }
        break;
    case kClosingPage:
    case kClosingEnd: Close(); break;
    case kMovingToStop:
        // This state lasts one update. A zero sway time makes the drift at the new stop start from
        // its centre.
        sway_time = 0.0f;
        timer = 1.0f;
        state = kOpeningPage;
        LevelWindows::Activate();
        break;
    case kMovingToHero: MoveToHero(); break;
    case kOpeningPage:
    case kOpeningOnHero: Open(); break;
    default: break;
    }
}

void StorePoint::Close()
{
    CountDown(timer, kTimerSpeed * FrameDeltaTime());
    cover = 1.0f - timer;
    // While closing, the timer is the share still open: at 0.25 the cover is 0.75 and the clouds
    // are a quarter of the way out. Open uses the reverse.
    PlaceCurrent(timer);
    // The exact comparison relies on CountDown ending at exactly 0.
    if (timer != 0.0f)
        return;
    timer = 1.0f;
    state = state == kClosingPage ? kMovingToStop : kMovingToHero;
    const int page = LevelWindows::IntroPage();
    // The stop changes only now, with the cover at 1, so the jump of the camera happens behind
    // closed clouds.
    if (page != stop_index) {
        stop_index = page;
        Rerun();
    }
}

void StorePoint::MoveToHero()
{
    sway_time = 0.0f;
    timer = 1.0f;
    // Set before the camera check, so the story still goes on to its end without a camera.
    state = kOpeningOnHero;
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    LevelHero* hero = LevelHero::Instance();
    if (hero) {
        const Vector2 centre = hero->GetAABB().GetCentre();
        camera->SetCameraPos(centre);
        camera->SetHeroPos(centre, false);
        const Box2 sprite = hero->GetSpriteBox();
        camera->SetDownCDPosFast(Vector2(sprite.GetCentre().x, sprite.min.y));
        camera->Update();
    }
    // Undoes the zoom left by Sway, and does so even when there is no hero.
    camera->Scale(1.0f, camera->GetBox().GetCentre());
}

void StorePoint::Open()
{
    CountDown(timer, kTimerSpeed * FrameDeltaTime());
    cover = timer;
    PlaceCurrent(1.0f - timer);
    if (timer != 0.0f)
        return;
    if (state == kOpeningPage)
        FinishPage();
    else
        FinishStory();
}

void StorePoint::FinishPage()
{
    state = kPageShown;
    timer = 1.0f;
    LevelWindows::FocusDialogButtons();
    LevelWindows::Activate();
    Game::SetCurrentRunning(true);
}

void StorePoint::FinishStory()
{
    // Update returns at once in kInactive, so this ending runs once.
    alive = false;
    state = kInactive;
    timer = 1.0f;
    if (Messager* messages = Messager::Instance())
        messages->ShowMessage("LG", false, 0, 1.0f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur("M_LetsGo", 1.0f, false);
    NeutralInput();
    LevelWindows::HideAll();
    // Matches the Pause in OnLoadLevel.
    if (LevelHero* hero = LevelHero::Instance())
        hero->Unpause();
    LevelWindows::Activate();
    if (DisplayEvents* display = DisplayEvents::Current())
        display->show.Raise(true);
    Game::SetCurrentRunning(true);
}

void StorePoint::PostPostDraw()
{
    GameEngine::PushMatrix();
    // Without the camera's transform, the offsets count from the middle of the screen. The list is
    // empty until the first Close or Open, so the first page shows no clouds.
    GameEngine::LoadIdentity();
    const Vector2 centre = HalfScreen();
    for (size_t i = 0; i < current.size(); ++i)
        clouds[i % 2].DrawCR(current[i] + centre, kCloudScale, 0.0f, 0.0f, 0.0f, 0.0f, cover);
    GameEngine::PopMatrix();
}

Box2 StorePoint::GetCameraBox() const
{
    const Camera* camera = Camera::Instance();
    if (!camera)
        return GetSpriteBox();
    // The clouds cover the screen wherever the camera stands, so the box is built from the level's
    // limits and not from the sprite.
    return Box2(camera->level_max, camera->level_min).GetExtBos(Vector2(4000.0f, 4000.0f));
}
