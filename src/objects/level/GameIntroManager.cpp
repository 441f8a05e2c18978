/*
 * Runs the screen changes as states on one timer, which entering a state sets to 1 and the updates
 * run down to 0. What a state leads to, such as the restart or quit command, happens when its
 * timer ends. The drawing only reads the state and the timer to place the mask and set the shade.
 */
#include "objects/level/GameIntroManager.h"

#include "app/events/Current.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "world/FrameStep.h"
#include "world/LevelManager.h"
#include "world/DisplayEvents.h"
#include "world/LevelWindows.h"

namespace {

// The mask in the 800 x 600 screen it was laid out for.
constexpr float kMaskX = 400.0f;
constexpr float kMaskScale = 11.0f;
constexpr float kMaskTravel = 900.0f;
constexpr float kOpenTop = 500.0f;
constexpr float kCloseBottom = 100.0f;
constexpr float kTurned = 180.0f;
const Vector2 kShadeMin(-3.0f, -3.0f);
const Vector2 kShadeMax(803.0f, 603.0f);
constexpr float kShade = 0.5f;
// The dark screen holds twice as long.
constexpr float kDarkRate = 0.5f;
constexpr int kRestartFromCheckpoint = 2;
constexpr int kQuitToMainWindow = 6;

}  // namespace

GameIntroManager::GameIntroManager()
{
    mask.Load("screen_mask.tga");
    white.Load("white.tga");
    Current<GameIntroManager>::Set(this);
}

GameIntroManager::~GameIntroManager()
{
    Current<GameIntroManager>::Clear(this);
}

GameIntroManager* GameIntroManager::Instance()
{
    return Current<GameIntroManager>::Get();
}

void GameIntroManager::Enter(int next)
{
    state = next;
    timer = 1.0f;
}

void GameIntroManager::Update()
{
    // Closed is left only through a new lost life or game over; its timer stays at 1, which the
    // drawing relies on.
    if (state == kIdle || state == kClosed)
        return;
    const float dt = FrameDeltaTime();
    // A full timer at half the rate makes the dark state last two seconds, the others one.
    CountDown(timer, state == kDark ? kDarkRate * dt : dt);
    // The exact test relies on the countdown stopping at 0 rather than passing below it.
    if (timer != 0.0f)
        return;
    switch (state) {
    case kOpening:
        state = kIdle;
        break;
    case kClosing:
        if (LevelManager* levels = LevelManager::Instance())
            levels->SetCommad(kRestartFromCheckpoint);
        Enter(kClosed);
        break;
    case kDarkening:
        Enter(kDark);
        break;
    case kDark:
        Enter(kLeaving);
        break;
    case kLeaving:
        Enter(kLeaving);
        if (PlayersManager* players = PlayersManager::Instance())
            players->ClearCurPlayerData();
        if (LevelManager* levels = LevelManager::Instance())
            levels->SetCommad(kQuitToMainWindow);
        break;
    default:
        break;
    }
}

void GameIntroManager::SetDecLife()
{
    // Closing is entered first, so that a game over found below replaces it with the darkening
    // before anything is drawn.
    Enter(kClosing);
    DisplayEvents* display = DisplayEvents::Current();
    // No display or no answer is not the same as 0 lives: the level then closes and restarts as
    // usual.
    if (display && display->lives_asked.Raise() == std::optional<int32_t>(0))
        SetGameOver();
}

void GameIntroManager::SetGameOver()
{
    Enter(kDarkening);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur("GameOver", 1.0f, false);
    LevelWindows::Deactivate();
}

void GameIntroManager::PostPostDraw()
{
    switch (state) {
    case kOpening:
    case kClosed:
        // Opening moves the turned mask from y = 500 down to -400. Closed shares the formula, and
        // its timer of 1 holds the mask at 500.
        DrawMask(kOpenTop - kMaskTravel * (1.0f - timer), kTurned);
        break;
    case kClosing:
        // Comes down from y = 1000 to 100 as the timer runs out.
        DrawMask(kCloseBottom + kMaskTravel * timer, 0.0f);
        break;
    case kDarkening:
        // Alpha grows from 0 to 0.5, the value the dark state goes on with, so there is no jump
        // between them.
        DrawShade((1.0f - timer) * kShade);
        break;
    case kDark:
        DrawShade(kShade);
        break;
    case kLeaving:
        DrawShade(kShade);
        // The opening's path in reverse: from -400 up to 500, over the shade.
        DrawMask(kOpenTop - kMaskTravel * timer, kTurned);
        break;
    default:
        break;
    }
}

void GameIntroManager::DrawMask(float y, float angle)
{
    mask.DrawCR(Vector2(kMaskX, y), kMaskScale, angle, 1.0f, 1.0f, 1.0f, 1.0f);
}

void GameIntroManager::DrawShade(float alpha)
{
    white.DrawQuad(kShadeMin, Vector2(0.0f, 0.0f), Vector2(kShadeMax.x, kShadeMin.y), Vector2(1.0f, 0.0f), kShadeMax,
                   Vector2(1.0f, 1.0f), Vector2(kShadeMin.x, kShadeMax.y), Vector2(0.0f, 1.0f), 0.0f, 0.0f, 0.0f,
                   alpha);
}
