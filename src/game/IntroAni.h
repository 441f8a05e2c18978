#pragma once

#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"

// The start-up picture: the logo on white from the first frame until the
// game is built, then a fade over the game's first screen. Its state is
// also the start-up clock: the main loop builds the rest of the game at
// state 5 and starts the game proper at state 7.
class IntroAni {
public:
    enum State {
        kWaiting = -1,  // shown before Start
        kStarted = 0,
        kLogo = 5,
        kFade = 6,
        kDone = 7,
    };

    // Rates per second of the timed states.
    static constexpr float kStartedRate = 2.0f;
    static constexpr float kLogoRate = 12.3f;
    static constexpr float kFadeRate = 3.0f;

    IntroAni();
    IntroAni(const IntroAni&) = delete;
    IntroAni& operator=(const IntroAni&) = delete;

    // Loads the rest of the pictures, their frames kept through the bulk
    // texture release of the start-up.
    void Start();
    // One step of the state machine; once per drawn frame.
    void Update();
    void Draw();
    // A loading circle filled to percent, raised off screen by (1 - x) of
    // one and a half screen heights.
    void DrawLoading(int percent, float x);

    // The steps of the timed states.
    void UpdateStarted();
    void UpdateLogo();
    void UpdateFade();

    int state = kWaiting;
    float timer = 1.0f;
    Sprite white;
    Sprite logo;
    Sprite logo2;
    AnimatedSprite hero;
    Sprite circle_off;
    Sprite circle_on;

private:
    // Counts the timer down at rate; answers true when the state is over.
    bool Tick(float rate);
    void Advance(int next);
    void DrawWhite(float opacity);
    void DrawLogo(Sprite& picture, float opacity);
    void DrawSector(const Vector2& centre, int percent, float scale);
};
