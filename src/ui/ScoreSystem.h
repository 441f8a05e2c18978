#pragma once

#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"

// The level's score: the absolute value and the one the display shows.
// A per-level manager.
class ScoreSystem : public BaseManager {
public:
    ScoreSystem();
    ~ScoreSystem() override;

    // Null while no level exists.
    static ScoreSystem* Instance();
    std::string GetClassName() const override;

    void Update() {}
    void Draw() {}
    void PostDraw() {}

    // Sets the absolute and the shown score at once.
    void Set(unsigned score);
    unsigned GetAbsolute() const { return absolute; }
    unsigned GetVisible() const { return visible; }
    void Add(const Vector2& position, unsigned value);

private:
    unsigned absolute = 0;
    unsigned visible = 0;

    static ScoreSystem* instance;
};
