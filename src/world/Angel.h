#pragma once

#include <deque>

#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"

// The restart transition: dark clouds close over the screen, the level is
// reloaded behind them and warmed up, and they open again. Made last in the
// start-up, so its existence means the start-up has finished; it lives until
// the application ends.
class Angel {
public:
    enum State { kIdle = 0, kClosing = 1, kReloading = 2, kOpening = 3 };

    static constexpr int kRandomClouds = 50;
    // The clouds are laid out in a frame of this size, around its centre.
    static constexpr float kFrameWidth = 1024.0f;
    static constexpr float kFrameHeight = 600.0f;

    Angel();
    ~Angel();
    Angel(const Angel&) = delete;
    Angel& operator=(const Angel&) = delete;

    static Angel* Instance();
    // Scattered cloud points in the frame, then its four corners; the level
    // intro shares the layout.
    static std::deque<Vector2> PlaceClouds();

    // Starts the closing; the position is not used. Without restart the
    // level reloads from its checkpoint and the angel flies.
    void SetFlyAngel(const Vector2& position, bool restart);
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
    void UpdateClosing();
    void Reload();
    void UpdateOpening();
    void Finish();
    void PlaceCurrent(float t);
    void DrawAngel(const Vector2& centre);
};
