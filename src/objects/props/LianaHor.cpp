/*
 * Simulates a chain of points held at both ends. Lay spreads the points along the record's
 * polyline, and Step moves the inner ones by sway, pushes and sag before KeepLengths restores the
 * spacing. Update makes one such step with the frame's time, while the constructor makes many with
 * a fixed time to settle the chain. The point walk, the sway and the reach come from Liana.
 */
#include "objects/props/LianaHor.h"

#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "objects/props/Liana.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"
#include "world/FrameStep.h"

namespace {

constexpr float kPushShare = 0.9f;
constexpr float kSag = 30.0f;
// The ends lie just inside the polyline.
constexpr float kSpan = 0.999f;
constexpr float kSizeCurve = 0.7f;

}  // namespace

LianaHor::LianaHor(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    const float w = static_cast<float>(sprite.GetXSize());
    // A picture without width gives no links to lay.
    if (w > 0.0f)
        Lay(static_cast<int>(PolylineLength() / (w / 2.0f)), Vector2(0.0f, 0.0f));
    // Lay leaves the chain empty when fewer than two points fit, and there is nothing to simulate
    // then.
    if (chain.empty()) {
        alive = false;
        return;
    }
    LianaHor::Update();
    if (!isHQ()) {
        alive = false;
        return;
    }
    // Runs 100 steps of 0.05 s, five seconds of motion, so the liana does not start from its bare
    // polyline.
    for (int i = 0; i < kSettleSteps; ++i)
        Step(kSettleStep);
}

float LianaHor::PolylineLength() const
{
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).Length();
    return length;
}

void LianaHor::Lay(int n, const Vector2& offset)
{
    chain.clear();
    links.clear();
    // Also protects the division by n - 1 below.
    if (n < 2)
        return;
    const float length = PolylineLength();
    for (int j = 0; j < n; ++j) {
        // For a length of 300 and 10 points, the last lies at 299.7 and every link gets 300 / 10 +
        // 1 = 31.
        const float t = std::max(0.0f, length * static_cast<float>(j) / static_cast<float>(n - 1) * kSpan);
        chain.push_back(Liana::PointAt(points, t) + offset);
        links.push_back(length / static_cast<float>(n) + 1.0f);
    }
}

Box2 LianaHor::GetCameraBox() const
{
    Box2 box;
    box.Set4(chain, Vector2(Liana::kViewMargin, Liana::kViewMargin));
    return box;
}

void LianaHor::Update()
{
    Step(FrameDeltaTime());
}

void LianaHor::Step(float dt)
{
    const size_t n = chain.size();
    const float time = GameEngine::GetGameTime();
    // The two points at either end get no sway. The bound is written as j + 3 <= n because n - 3
    // would wrap around for a short unsigned n.
    for (size_t j = 2; j + 3 <= n; ++j)
        chain[j].y += Liana::Sway(static_cast<float>(j) / static_cast<float>(n), time, position.x) * dt;
    // Below three points nothing lies between the fixed ends, and KeepLengths counts on at least
    // one inner point.
    if (n < 3)
        return;
    Push(dt);
    KeepLengths();
}

void LianaHor::Push(float dt)
{
    PhysicsSystem::ObjectList bodies;
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // Without bodies the list stays empty, and the loop below still applies the sag.
    if (physics && z_level >= 0)
        bodies = physics->FindIntersectionD(GetCameraBox().GetExtBos(Vector2(Liana::kReach, Liana::kReach)),
                                            Liana::kPushers);
    for (size_t j = 1; j + 1 < chain.size(); ++j) {
        for (PhysicsObject* body : bodies) {
            if (body->GetAABB().TestIntersection(chain[j])) {
                chain[j] += body->GetVelocity() * (dt * kPushShare);
                break;
            }
        }
        chain[j].y -= kSag * dt;
    }
}

void LianaHor::KeepLengths()
{
    // The first sweep measures from the start, the second from the far end, and neither writes the
    // end points. The second has the final say, so any length that does not fit is left in the
    // first link.
    const size_t last = chain.size() - 1;
    for (size_t i = 1; i < last; ++i)
        chain[i] = chain[i - 1] + (chain[i] - chain[i - 1]).Normalized() * links[i];
    for (size_t i = last - 1; i >= 1; --i)
        chain[i] = chain[i + 1] + (chain[i] - chain[i + 1]).Normalized() * links[i];
}

void LianaHor::Draw()
{
    const Vector2 shift = GetXOfs();
    const float n = static_cast<float>(chain.size());
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        // Leaves are largest in the middle. With n = 10, m = 5 gives s = 1 and a size of 1.0,
        // while m = 1 gives s of about 0.70 and a size of about 0.66.
        const float s = std::pow(1.0f - std::fabs(n / 2.0f - static_cast<float>(m)) / n, kSizeCurve);
        const float size = 0.8f * s + 0.1f * static_cast<float>(m % 3);
        const float angle = (chain[i] - chain[i + 1]).GetAxisAngle();
        sprite.DrawCR((chain[i] + chain[i + 1]) * 0.5f + shift, size, angle, colour[0], colour[1], colour[2],
                      colour[3]);
    }
}
