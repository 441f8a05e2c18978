#pragma once

#include <string>

#include "app/events/BaseManager.h"
#include "graphics/Sprite.h"

// Screen changes of a level with an iris-like mask: opening at the start,
// closing after a lost life (then the level restarts from the checkpoint),
// and the darkening of a game over that ends in the main window. Nothing in
// the game makes one.
class GameIntroManager : public BaseManager {
public:
    enum State { kIdle = 0, kOpening = 1, kClosing = 3, kClosed = 4, kDarkening = 5, kDark = 6, kLeaving = 7 };

    GameIntroManager();
    ~GameIntroManager() override;

    static GameIntroManager* Instance();
    std::string GetClassName() const override { return "GameIntroManager"; }

    void Update();
    // Over everything else.
    void PostPostDraw();

    // A life was lost: closes, and ends the game when no life is left.
    void SetDecLife();
    void SetGameOver();

    int GetState() const { return state; }
    float GetTimer() const { return timer; }

private:
    void Enter(int next);
    void DrawMask(float y, float angle);
    void DrawShade(float alpha);

    Sprite mask;
    Sprite white;
    int state = kOpening;
    float timer = 1.0f;
};
