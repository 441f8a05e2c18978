#pragma once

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

private:
    static Game* instance;
};
