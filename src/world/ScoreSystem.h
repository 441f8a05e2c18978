#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"
#include "app/events/BaseManager.h"
#include "world/ScoreLabel.h"

// The level's score, a per-level manager: the absolute score, which awards
// change at once, and the visible one, which counts up toward it and is
// what the display prints. Every award with a world point leaves a rising
// label there. The score is mirrored into the player's run score every
// frame until the level's results have been shown.
class ScoreSystem : public BaseManager {
public:
    ScoreSystem();
    ~ScoreSystem() override;

    // Null while no level exists.
    static ScoreSystem* Instance();
    std::string GetClassName() const override;

    // One frame of counting and label motion; only while the world runs.
    void Update();
    // The shown labels, in world coordinates.
    void Draw();
    void PostDraw() {}

    // Points with a label sized by the award.
    void Add(const Vector2& pos, unsigned points);
    // Points with a label that is never drawn.
    void AddAmb(const Vector2& pos, unsigned points);
    // A "+Life" label and no points.
    void AddLife(const Vector2& pos);
    // Points without a label.
    void Add(unsigned points);
    // Both scores at once, without counting.
    void Set(unsigned value);
    void Reset();

    unsigned GetVisible() const { return static_cast<unsigned>(visible); }
    unsigned GetAbsolute() const { return static_cast<unsigned>(absolute); }
    // The label size of an award.
    static float LabelSize(unsigned points);

    float absolute = 0.0f;
    float visible = 0.0f;
    std::deque<ScoreLabel> labels;
    // Set once the level's results window has been shown: the score the
    // results stored stands, and the tally's bonuses are not saved.
    bool resultsShown = false;

private:
    void AddLabel(const Vector2& pos, const std::string& text, float size, bool hidden);
    void MirrorRunScore();
};
