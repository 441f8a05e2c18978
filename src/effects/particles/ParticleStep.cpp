/*
 * Builds a ribbon from recorded positions: AddStep() appends at the back, Update() ages the steps,
 * and Draw() joins neighbours with textured quads and puts a sprite on the newest step. Width and
 * opacity both follow LifeFraction(), so the older end tapers off.
 */
#include "effects/particles/ParticleStep.h"

#include <algorithm>

#include "world/FrameStep.h"

namespace {

// The unit direction from a to b turned by a right angle, (0, 0) when they meet.
Vector2 TurnedDirection(const Vector2& a, const Vector2& b)
{
    return (b - a).LeftNormal();
}

}  // namespace

ParticleStep::ParticleStep(float stepLife, float interval_, float unused_, const std::string& picture)
    : interval(interval_), countdown(interval_), step_life(stepLife), unused(unused_)
{
    sprite.Load(picture, 0);
}

void ParticleStep::AddStep(const Vector2& position, float width)
{
    // The distance is taken from the step before the head, so the head slides until it is over 20
    // away. With steps at x = 0 and 10, a position at 15 replaces the head, while 25 then becomes
    // a new step after 15. A moved head gets its full life back.
    if (steps.size() >= 2 && (steps[steps.size() - 2].position - position).Length() <= 20.0f) {
        steps.back() = Step{position, step_life, width};
        return;
    }
    countdown = interval;
    steps.push_back(Step{position, step_life, width});
}

void ParticleStep::Update()
{
    const float dt = FrameDeltaTime();
    countdown = std::max(countdown - dt, 0.0f);
    for (size_t i = 0; i < steps.size();) {
        steps[i].life -= dt;
        if (steps[i].life < 0.0f)
            steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void ParticleStep::Draw(int blend, float r, float g, float b, float alpha)
{
    sprite.blend = static_cast<unsigned>(blend);
    if (steps.size() < 2)
        return;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const Step& s0 = steps[i];
        const Step& s1 = steps[i + 1];
        // The next quad computes the same normal and width for the shared step, so the quads meet
        // without gaps.
        const Vector2 n0 = NormalAt(i) * HalfWidth(s0);
        const Vector2 n1 = NormalAt(i + 1) * HalfWidth(s1);
        const float a0 = alpha * LifeFraction(s0);
        const float a1 = alpha * LifeFraction(s1);
        sprite.DrawQuadAdv(s0.position + n0, Vector2(0.5f, 0.0f), r, g, b, a0,
                           s1.position + n1, Vector2(0.5f, 0.0f), r, g, b, a1,
                           s1.position - n1, Vector2(0.5f, 1.0f), r, g, b, a1,
                           s0.position - n0, Vector2(0.5f, 1.0f), r, g, b, a0);
    }
    const Step& head = steps.back();
    sprite.DrawCR(head.position, LifeFraction(head) * head.width, 0.0f, r, g, b, alpha * LifeFraction(head));
}

Vector2 ParticleStep::NormalAt(size_t i) const
{
    const Vector2& here = steps[i].position;
    // An end step stands in for its missing neighbour; that direction is (0, 0), leaving the one
    // real segment to set the normal.
    const Vector2& before = i > 0 ? steps[i - 1].position : here;
    const Vector2& after = i + 1 < steps.size() ? steps[i + 1].position : here;
    return (TurnedDirection(before, here) + TurnedDirection(here, after)).Normalized();
}

float ParticleStep::HalfWidth(const Step& step) const
{
    // A half-aged step of width 1 with a sprite 32 high gives 32 * 0.5 * 1 * 0.5 = 8 to each side.
    return sprite.height * LifeFraction(step) * step.width * 0.5f;
}

float ParticleStep::LifeFraction(const Step& step) const
{
    // A trail whose steps are born without life shows nothing.
    return step_life > 0.0f ? step.life / step_life : 0.0f;
}
