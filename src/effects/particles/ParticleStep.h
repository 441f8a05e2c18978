#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// A trail of steps drawn as a ribbon that narrows and fades as the steps age.
class ParticleStep {
public:
    struct Step {
        Vector2 position;
        // Seconds left.
        float life = 0.0f;
        float width = 0.0f;
    };

    // The fourth value is kept and not read.
    ParticleStep(float stepLife, float interval, float unused, const std::string& picture);

    // A new head step, or the head moved when the step before it is near.
    void AddStep(const Vector2& position, float width);
    // Ages the steps and drops those past their life.
    void Update();
    void Draw(int blend, float r, float g, float b, float alpha);

    const std::deque<Step>& GetSteps() const { return steps; }

private:
    // The ribbon's unit normal at step i.
    Vector2 NormalAt(size_t i) const;
    float HalfWidth(const Step& step) const;
    float LifeFraction(const Step& step) const;

    std::deque<Step> steps;
    float interval = 0.0f;
    float countdown = 0.0f;
    float step_life = 0.0f;
    float unused = 0.0f;
    Sprite sprite;
};
