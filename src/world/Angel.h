#pragma once

#include <deque>

#include "app/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"

// The restart transition: dark clouds close over the screen, the level is
// reloaded behind them, and they open again. Made last in the start-up, so
// its existence means the start-up has finished.
class Angel {
public:
    enum State { kIdle = 0, kClosing = 1, kReloading = 2, kOpening = 3 };

    static constexpr int kRandomClouds = 50;

    Angel();
    ~Angel();
    Angel(const Angel&) = delete;
    Angel& operator=(const Angel&) = delete;

    static Angel* Instance();

    // Nothing while no level is loaded.
    void Update();
    // Nothing while idle.
    void Draw(float);

    // Relative to the screen centre.
    std::deque<Vector2> closed;
    std::deque<Vector2> open;
    std::deque<Vector2> current;
    float cover = 1.0f;
    Sprite clouds[2];
    int state = kIdle;
    float timer = 1.0f;
    AnimatedSprite angel;
    bool restart = false;

private:
    void PlaceClouds();

    static Angel* instance;
};
