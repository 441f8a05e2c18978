/*
 * Moves a platform box along a spline and carries the hero on it. Advance moves a distance along
 * the path, and Update steers the box towards that point by setting its velocity, so the box
 * trails the point instead of jumping to it. The distance stands still while wait_timer runs or
 * wait_for_hero is set; a landing hero clears wait_for_hero in OnCollisionAdv. The path must be
 * built before its length, the ride box and the start position are taken from it.
 */
#include "objects/rides/PathElevator.h"

#include <algorithm>
#include <cmath>

#include <ode/ode.h>

#include "app/log/Globals.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

// The speed along the path in units a second, the wait at each end in seconds.
constexpr FloatRange kSpeeds{0.0f, 10000.0f};
constexpr FloatRange kWaits{0.0f, 600.0f};

constexpr float kMass = 20000.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kMasks = 926;
constexpr uint32_t kCategory = 32;
constexpr uint32_t kExclusion = 33;
constexpr uint32_t kEnemyCategory = 2;
constexpr int kBottomSide = 1;
constexpr float kDefaultSpeed = 200.0f;
constexpr float kDefaultEndWait = 1.0f;
// The long first stop of "[StopEnd]".
constexpr float kFirstStop = 5.0f;
// Samples per control point span of the smoothed path.
constexpr float kSampleStep = 0.125f;
// The drive eases in over the last 50 units to the chased point.
constexpr float kNearSpeed = 5.0f;
constexpr float kNear = 10.0f;
constexpr float kFar = 50.0f;

bool Has(const std::string& text, const char* tag)
{
    return text.find(tag) != std::string::npos;
}

Vector2 Truncated(const Vector2& v)
{
    return Vector2(std::trunc(v.x), std::trunc(v.y));
}

}  // namespace

// The second base can take its box from GetSpriteBox because LoadedGameObject is initialised
// first.
PathElevator::PathElevator(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsBoxObject(GetSpriteBox().min, GetSpriteBox().max)
{
    track.Load("epath.tga");
    track.SetRepeat(false, true);
    track_end.Load("epath_end.tga");
    // BuildPath reads the second point, so this check must come before it.
    if (points.size() < 2)
        AppError("Elevetor frames size < 2");
    ReadFlags();
    BuildPath();
    const Vector2 size(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize()));
    ride_box.Set4(path, size);
    SetMass(kMass);
    SetFriction(kFriction);
    SetContactMasks(0.0f, kMasks, kMasks, kCategory, kExclusion);
    vetoEvent.Add(delegates.NewDelegate(this, &PathElevator::OnCollisionAdv));
    // With gravity on, the box would be pulled off the path between velocity updates.
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        physics->world.AddMotor(GetObject());
        physics->Add(this);
    }
    position = path.front();
    for (size_t i = 0; i + 1 < path.size(); ++i)
        length += (path[i + 1] - path[i]).Length();
    MoveTo(path.front());
    RecordFloatOr(*this, 0, kDefaultSpeed, kSpeeds);
    RecordFloatOr(*this, 1, kDefaultEndWait, kWaits);
    hideEvent.Add(delegates.NewDelegate(this, &PathElevator::OnHideObject));
    portal = true;
}

float PathElevator::GetSpeed() const
{
    return RecordFloat(*this, 0, kSpeeds);
}

float PathElevator::GetEndWait() const
{
    return RecordFloat(*this, 1, kWaits);
}

void PathElevator::ReadFlags()
{
    wait_for_hero = Has(tag, "[WaitCM]");
    stop_end = Has(tag, "[StopEnd]");
}

// A uniform cubic B-spline through the control points, each end extended
// by its mirror so that the path starts and ends at the end points.
void PathElevator::BuildPath()
{
    const Vector2 half(static_cast<float>(sprite.GetXSize()) * 0.5f, static_cast<float>(sprite.GetYSize()) * 0.5f);
    std::vector<Vector2> e;
    for (const Vector2& p : points)
        e.push_back(p + half);
    const size_t n = e.size();
    const Vector2 first = e.front(), last = e.back();
    // The mirrored point makes the curve start at the end point: at h = 0 the weights 1, 4, 1 give
    // (2 * first - e[1] + 4 * first + e[1]) / 6 = first.
    e.insert(e.begin(), first * 2.0f - e[1]);
    // The insert moved everything up by one, so e[n - 1] is the second to last control point.
    e.push_back(last * 2.0f - e[n - 1]);
    for (size_t k = 1; k + 2 < e.size(); ++k) {
        // Eight samples a span, h = 0 to 0.875, since h = 1 is the next span's first point. Two
        // control points at x 0 and 100 give 0, 12, 25, 37 and so on, cut to whole units.
        for (float h = 0.0f; h < 0.99f; h += kSampleStep) {
            const float h2 = h * h, h3 = h2 * h;
            const Vector2 point = (e[k - 1] * ((1.0f - h) * (1.0f - h) * (1.0f - h)) +
                                   e[k] * (3.0f * h3 - 6.0f * h2 + 4.0f) +
                                   e[k + 1] * (-3.0f * h3 + 3.0f * h2 + 3.0f * h + 1.0f) + e[k + 2] * h3) /
                                  6.0f;
            path.push_back(Truncated(point));
        }
    }
    if ((first - last).LengthSq() >= 1e-4f)
        path.push_back(last);
}

// Walks the segments until one contains t: with lengths 12 and 13, t = 18 lies 6/13 along the
// second. The 0.01 slack absorbs rounding at the joints. A t further outside gives the last point,
// even when negative, hence the clamp to 0 in Update.
Vector2 PathElevator::PointAt(float t) const
{
    float before = 0.0f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const float after = before + (path[i + 1] - path[i]).Length();
        if (before <= t + 0.01f && after >= t - 0.01f)
            return path[i] + (path[i + 1] - path[i]) * (std::fabs(t - before) / (std::fabs(after - before) + 1e-5f));
        before = after;
    }
    return path.back();
}

void PathElevator::Advance(float dt)
{
    distance += direction * GetSpeed() * dt;
    const bool pastEnd = direction > 0.0f ? distance > length : distance < 0.0f;
    if (!pastEnd)
        return;
    distance = direction > 0.0f ? length : 0.0f;
    direction = -direction;
    ++legs;
    wait_timer = stop_end ? kFirstStop : GetEndWait();
    stop_end = false;
    PlayAt("PlatformStop", GetAABB().GetCentre(), 1.0f);
    sound.Stop();
}

void PathElevator::Update()
{
    const float dt = FrameDeltaTime();
    if (wait_timer > 1e-6f) {
        wait_timer -= dt;
        // The wait ends in the next update, which then starts moving.
        if (wait_timer <= 0.0f)
            wait_timer = 1e-8f;
    } else {
        wait_timer = 0.0f;
    }
    if (wait_timer == 0.0f && !wait_for_hero) {
        Advance(dt);
        // A nonzero timer here means that Advance has just reached an end and stopped the sound.
        if (!sound.isPlay() && wait_timer == 0.0f && drawn_once)
            sound.PlayPos(GetAABB().GetCentre(), 1.0f, true);
    }
    sound.MoveTo(GetAABB().GetCentre(), 1.0f);
    if (legs == 2 && Has(tag, "[MoveBack]")) {
        legs = 0;
        // Two legs make a round trip, so the chased point is back at the start; the hero's next
        // landing restarts the count in OnCollisionAdv.
        wait_for_hero = true;
    }
    position = GetAABB().GetCentre();
    const Vector2 v = PointAt(std::max(distance, 0.0f)) - GetAABB().GetCentre();
    const float r = v.Length();
    const float speed = GetSpeed();
    // At speed 200 the drive is 5 up to 10 units away, 102.5 at 30 and 200 from 50 on. At r = 0
    // the vector is zero and the box rests.
    const float drive =
        r < kNear ? kNearSpeed : (r > kFar ? speed : (speed - kNearSpeed) * (r - kNear) / (kFar - kNear) + kNearSpeed);
    SetVelocity(v / (r + 1e-7f) * drive);
}

// Enemies collide from any side. Other bodies pass unless the contact is on their own bottom side,
// so they can rise through the platform and then land on it.
bool PathElevator::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    if (CategoryOf(other) & kEnemyCategory)
        return false;
    if (other->GetAABB().GetPartOfBox(point) != kBottomSide)
        return true;
    Hero* hero = HeroOf(other);
    if (hero && hero->TestDownIntersection(point)) {
        if (wait_for_hero)
            legs = 0;
        wait_for_hero = false;
        dVector3 v;
        dBodyGetPointVel(GetObject()->GetBody(), point.x, point.y, 0.0f, v);
        hero->carrier_velocity = Vector2(v[0], v[1]);
    }
    return false;
}

void PathElevator::OnHideObject(bool)
{
    sound.Stop();
}

void PathElevator::RemCam()
{
    sound.Stop();
}

void PathElevator::UpdatePaused()
{
    sound.Stop();
}

void PathElevator::Draw()
{
    const Game* game = Game::Instance();
    if (game && (game->pause || game->freeze))
        sound.Stop();
    track.DrawPathedY(path, 1, length, true, colour[0], colour[1], colour[2], colour[3]);
    track_end.DrawCR(path.front(), 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    track_end.DrawCR(path.back(), 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    sprite.DrawCR(position, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
    drawn_once = true;
}

void PathElevator::FinishRestore()
{
    // Play clears these flags, so they are read from the tag again. The box, distance and
    // direction must go back together, or the box would chase a point elsewhere on the path.
    ReadFlags();
    wait_timer = 0.0f;
    MoveTo(path.front());
    legs = 0;
    distance = 0.0f;
    direction = 1.0f;
    SetVelocity(Vector2(0.0f, 0.0f));
    SetVelocityAng(0.0f);
}
