#pragma once

#include "app/CDelegate.h"
#include "app/ManagerForManagers.h"

// The level world: the one object that exists while a level is played.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The world of the loaded level; null between levels.
    static Game* Instance();
    static bool IsSet();

    // The frame step in seconds.
    float GetDeltaTime() const;

    // One frame of the level: the time scale follows the pause flag, and a
    // freeze lasts exactly one frame.
    void Update();
    // The world by z-level, its screen-space pass and its last pass.
    void Draw();
    void PostDraw();
    void PostPostDraw();

    // Owns the level's managers and deletes them in creation order.
    ManagerForManagers managers;
    // Raised once every object of the level exists; subscribers run in
    // subscription order, so managers made before the objects go first.
    CDelegate0<void> level_loaded;

    // Set by the pause corner, the pause keys and the pause window.
    bool pause = false;
    // Stops one frame; cleared by every update.
    bool freeze = false;
    // 0 means the world is stopped; eases toward 0 or 1 after the pause flag.
    float time_scale = 1.0f;
    // Seconds played in this level while not paused.
    float level_time = 0.0f;

private:
    static Game* instance;
};
