/*
 * Simulates a hanging chain of points by moving them directly, with no stored velocities. The
 * constructor samples the points along the record's line and gives each link a slightly random
 * length. Each update adds the sway, then the push of nearby bodies, and lets ChainStep pull the
 * points back to their link lengths, so that step has to come last. Draw places one leaf on each
 * link.
 */
#include "objects/props/Liana.h"

#include <algorithm>
#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"
#include "world/FrameStep.h"

namespace {

constexpr float kSwayWidth = 10.0f;
constexpr float kPushShare = 0.8f;
// Links are half a picture high, give or take two units.
constexpr float kLinkSpread = 4.0f;
// A steady falling speed in units per second, since no velocity builds up: a step of 0.02 s lowers
// a point by 2.56.
constexpr float kGravity = 128.0f;

}  // namespace

Vector2 Liana::PointAt(const std::vector<Vector2>& line, float t)
{
    t = std::max(t, 0.0f);
    float before = 0.0f;
    for (size_t i = 1; i < line.size(); ++i) {
        const float after = before + (line[i] - line[i - 1]).Length();
        // On segments of 100 and 50, t = 120 falls in the second one, 0.4 of the way along. The
        // small term in the divisor covers segments of zero length.
        if (before <= t + 0.01f && after >= t - 0.01f)
            return line[i - 1] + (line[i] - line[i - 1]) * (std::fabs(t - before) / (std::fabs(after - before) + 1e-5f));
        before = after;
    }
    return line.empty() ? Vector2() : line.back();
}

void Liana::ChainStep(std::vector<Vector2>& chain, const std::vector<float>& links, float dt)
{
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        Vector2& next = chain[i + 1];
        next.y -= kGravity * dt;
        const Vector2 d = next - chain[i];
        // Uses the point above after its own correction, so one pass is enough for all links.
        // links must be at least as long as chain.
        next = chain[i] + d / (d.Length() + 1e-7f) * links[i + 1];
    }
}

float Liana::Sway(float k, float gameTime, float x)
{
    // The share k is 0 at the top, so that point gets no sway. Inside the sine, k bends the chain
    // into a wave and x sets neighbouring lianas out of step.
    return k * kSwayWidth * std::sin(4.0f * gameTime + 9.9f * k + x / 30.0f);
}

Liana::Liana(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    const float e = 0.5f * static_cast<float>(sprite.GetYSize());
    // Without a second point or a picture height there is no chain to hang.
    if (points.size() < 2 || e <= 0.0f) {
        alive = false;
        return;
    }
    // A line of 200 with a picture 64 high gives e = 32 and 6 points, from 0 to 160. A line
    // shorter than e gives none, which Update and Draw accept.
    const int n = static_cast<int>((points[1] - points[0]).Length() / e);
    for (int i = 0; i < n; ++i) {
        chain.push_back(PointAt(points, static_cast<float>(i) * e));
        links.push_back(e - 2.0f + fRandom(kLinkSpread));
    }
    Update();
    if (!isHQ())
        alive = false;
}

Box2 Liana::GetCameraBox() const
{
    Box2 box;
    box.Set4(chain, Vector2(kViewMargin, kViewMargin));
    return box;
}

void Liana::Update()
{
    if (!drawn || chain.empty())
        return;
    const float dt = FrameDeltaTime();
    const float n = static_cast<float>(chain.size());
    const float time = GameEngine::GetGameTime();
    for (size_t j = 0; j < chain.size(); ++j)
        chain[j].x += Sway(static_cast<float>(j) / n, time, position.x) * dt;
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        const PhysicsSystem::ObjectList bodies =
            physics->FindIntersectionD(GetCameraBox().GetExtBos(Vector2(kReach, kReach)), kPushers);
        // Starts at 1 to keep the top fixed. The first body found over a point moves it and the
        // rest are skipped, so overlapping bodies do not add up.
        for (size_t j = 1; j < chain.size(); ++j) {
            for (PhysicsObject* body : bodies) {
                if (body->GetAABB().TestIntersection(chain[j])) {
                    chain[j] += body->GetVelocity() * (dt * kPushShare);
                    break;
                }
            }
        }
    }
    ChainStep(chain, links, dt);
}

void Liana::Draw()
{
    const Vector2 shift = GetXOfs();
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        // Sizes repeat as 0.9, 1.0, 0.8 down the chain.
        const float size = 0.8f + 0.1f * static_cast<float>((i + 1) % 3);
        const float angle = (chain[i] - chain[i + 1]).GetAxisAngle() - 90.0f;
        sprite.DrawCR((chain[i] + chain[i + 1]) * 0.5f + shift, size, angle, colour[0], colour[1], colour[2],
                      colour[3]);
    }
}
