#pragma once

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/ImgFont.h"
#include "graphics/Sprite.h"
#include "ui/map/MBack.h"
#include "world/LevelManager.h"

// The front end's state machine and the world map. One state number and a
// phase timer lead from the title over the world map into a level and back
// out, every change of scene running through timed states under a cloud
// curtain; windows and the level world move it only through its setters.
// The map screen shows the seven world pages with their backgrounds and
// level buttons, which the player drags, flicks and taps.
class Map {
public:
    // States; the numbers are the machine's own.
    enum State {
        kTitle = 0,
        kZoomIn = 2,           // zoom into the loaded level
        kLevelToMap = 3,       // curtain closes over a finished level
        kMapFromLevel = 4,     // map comes into view after a level
        kZoomOutToTitle = 5,   // zoom out of a level toward the title
        kLevelToTitle = 7,     // curtain closes over a level left for the title
        kLevelToNext = 8,      // curtain closes over a level, the next follows
        kTitleFromLevel = 9,   // title comes into view after a level
        kLoaded = 10,          // level loaded behind the shut curtain
        kPlay = 11,
        kCurtainOverMap = 12,  // curtain closes over the map, then the load
        kChosen = 15,          // a level was chosen
        kIdle = 16,            // the map takes touches
        kMapToTitle = 17,      // curtain closes over the map
        kTitleFromMap = 18,    // title comes into view after the map
        kTitleToMap = 19,      // curtain closes over the title
        kMapIn = 20,           // map comes into view
    };

    static constexpr int kLevels = LevelManager::kLevelCount;
    static constexpr int kPages = 7;
    // Frames the map stays inert after the shop or coins window updated.
    static constexpr int kWindowInputLock = 3;

    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    static Map* Instance();

    // One step of the state machine.
    void Update();
    // The map screen and its windows in the map states, then the curtain.
    void Draw(bool);
    // A level is being played.
    bool IsLoop() const { return state == kPlay; }
    // Whether the map draws the window over itself in this frame, so that
    // the window stack leaves it out.
    bool DrawsOverMap(const std::string& windowName) const;

    // The entries of the machine.
    void SetMenuZoomOut(bool);
    void SetReturnToMenu();
    void SetReturnToMenuGame();
    void SetZoomOut(const Vector2& from, const Vector2& to, bool next);
    void SetZoomOutEnd(const Vector2& from);
    void SetLoadLevel(int level);

    // Loads the map's pictures, its font and the world backgrounds.
    void InitZ();
    void InitBack(bool);
    // Loads the curtain's clouds and seeds their places again.
    void ReloadSprites();
    void DrawZ();
    void DrawZaplatki() { DrawZ(); }
    // One page's buttons, shifted left by x.
    void DrawGUI(int page, float x, float alpha);
    // open 0 is fully shut, 1 fully open.
    void DrawClouds(float open, float alpha);
    // The first world's background, then the vignette.
    void DrawBack(int, float x, float alpha);
    void DrawWorldBack(float x);

    // Touches and keys act on the idle map only.
    void OnMouseDown(const Vector2& point);
    void OnMoveTouch(const Vector2& point);
    void OnEndTouch(const Vector2& point);
    // What a tap on the level's button does: the level is stored and the
    // curtain closes to load it.
    void TapLevel(int level);
    bool OnLU();
    bool OnRD();
    void OnADown();
    void OnAUp();

    // The page that holds the level's button.
    static int PageOfLevel(int level);
    // The world page width.
    static float PageWidth();

    int state = kTitle;
    float phase = 1.0f;
    Vector2 zoomFrom;
    int inputLock = 0;
    bool dragging = false;

    Sprite cloudPictures[2];
    std::deque<Vector2> cloudsClosed;
    std::deque<Vector2> cloudsOpen;
    std::deque<Vector2> cloudsNow;
    Sprite dotPicture;
    Sprite starEarned;
    Sprite starEmpty;
    Sprite buttonOn;
    Sprite buttonOff;
    Sprite glowPicture;
    Sprite shadowPicture;
    Sprite bandPicture;
    Sprite vignette;
    Box2 levelBoxes[kLevels + 1];
    float levelGlow[kLevels + 1] = {};
    bool levelPressed[kLevels + 1] = {};
    Sprite keyHintPicture;
    ImgFont digitFont;
    MBack worlds[MBack::kWorlds];
    float scroll = 0.0f;
    float scrollTarget = 0.0f;
    // Positive while the finger moved left.
    float dragDistance = 0.0f;
    float lastTouchX = 0.0f;
    // Game time at the touch start; at its end, the touch's duration.
    float touchTime = 0.0f;
    Sprite portraits[8];

    // The idle map's poll timer, shared by all visits.
    static float syncPollTimer;
    // Alpha of everything drawn over the backgrounds.
    static float mapAlpha;

private:
    bool TakesInput() const { return state == kIdle && inputLock == 0; }
    // Counts the phase down at the rate; true when the state is over.
    bool Wait(float rate);
    // The next phase of an animated state.
    float Step(float rate);
    void IdleStep();
    void Warmup();
    void ZoomIn(float p);
    void EndZoomIn();
    void ZoomOut(float p);
    // Runs the current state for this frame.
    void RunState();
    void DrawWindowsOver();
    void DrawCurtain();
    bool MapStateDrawn() const;
    // Scroll on the current level's page, every button off-screen.
    void CentreOnCurrentLevel();
    // Every level button unpressed and unlit.
    void ClearPresses();
    // The same, with every button's box off-screen.
    void ParkButtons(const Box2& parked);
    void EaseScroll(float dt);
    // Moves the target a page toward the drag when that page is near.
    void TurnPage();
    void LevelChosen(int level);
    // The key's move to the previous or next level; whether it moved.
    bool StepLevel(int delta);
    void DrawButton(int page, int index, const Vector2& p, float g, float alpha);
    void DrawPortrait(int j, const Vector2& p, float a, float u, float alpha);
    // The level's button position on its page, shifted left by x.
    Vector2 ButtonPosition(int page, int index, float x) const;
};
