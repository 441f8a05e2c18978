/*
 * Keeps the waves that bodies raise on a surface and turns them into column heights. Touch feeds
 * the waves a body already owns, or has Arrive start a pair; Propagate moves, fades and sums them.
 * The two work together through the attached flag: Touch sets it and Propagate clears it, so a
 * wave not touched again before the next Propagate loses its owner and begins to fade.
 */
#include "effects/water/WaterWaves.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/water/SplineWater.h"
#include "physics/PhysicsObject.h"
#include "world/GameObject.h"

namespace {

constexpr float kHalfPi = 1.57079633f;
constexpr float kGrowth = 0.007f;
constexpr float kContactRate = 4.0f;
constexpr float kLoudSpeed = 800.0f;
constexpr float kQuietVolume = 0.1f;
constexpr float kSoundInterval = 1.0f;

}  // namespace

bool WaterWaves::Touch(const SplineWater& water, PhysicsObject& body, float dt)
{
    GameObject* owner = dynamic_cast<GameObject*>(&body);
    if (!owner || !water.TestUpIntersection(body.GetAABB()))
        return false;
    const float vy = body.GetVelocity().y;
    bool known = false;
    for (Wave& wave : waves) {
        if (wave.owner != body.body_serial)
            continue;
        known = true;
        wave.position = water.GetT(owner->GetCameraBox().GetCentre());
        // Contact falls from 1 at 4 a second, so a wave lets go after a quarter second of
        // touching. A body that stays longer is then unknown again and raises a new pair.
        CountDown(wave.contact, kContactRate * dt);
        wave.attached = true;
        wave.strength = std::min(wave.strength + dt * std::fabs(vy) * kGrowth, 1.0f);
        if (wave.contact == 0.0f)
            wave.attached = false;
    }
    if (!known)
        Arrive(water, body, *owner, vy);
    return true;
}

void WaterWaves::Arrive(const SplineWater& water, PhysicsObject& body, GameObject& owner, float vy)
{
    const Box2 box = body.GetAABB();
    const float loudness = std::min(std::fabs(vy) / kLoudSpeed, 1.0f);
    const float now = GameEngine::GetGameTime();
    float& heard = sound_times[body.body_serial];
    // Loudness grows with vertical speed: 400 gives half volume, and 80 or less is silent.
    if (loudness > kQuietVolume && std::fabs(now - heard) > kSoundInterval) {
        heard = now;
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayID("WaterBulk", box.GetCentre(), loudness);
    }
    const float s = water.GetT(owner.GetCameraBox().GetCentre());
    const float hw = box.GetHalfSize().x;
    Wave right;
    right.speed = kSpeed;
    right.position = s + hw;
    right.owner = body.body_serial;
    Wave left = right;
    left.speed = -kSpeed;
    left.position = s - hw;
    waves.push_back(right);
    waves.push_back(left);
}

void WaterWaves::Propagate(SplineWater& water, float dt)
{
    for (SplineWater::Column& column : water.columns)
        column.wave = 0.0f;
    for (size_t i = 0; i < waves.size();) {
        Wave& wave = waves[i];
        // A new wave has strength 0; it starts attached, so its first pass skips the removal
        // below.
        if (!wave.attached) {
            wave.owner = 0;
            if (IsFinished(wave.strength)) {
                // The next wave slides into index i, so i must not advance here.
                waves.erase(waves.begin() + static_cast<long>(i));
                continue;
            }
            CountDown(wave.strength, dt);
        }
        wave.attached = false;
        wave.position += wave.speed * dt;
        AddHeight(water, wave);
        ++i;
    }
}

void WaterWaves::AddHeight(SplineWater& water, const Wave& wave)
{
    const float hw = wave.width * (1.0f + wave.strength) * 0.5f;
    const int count = static_cast<int>(water.columns.size());
    // The two spare columns on each side only widen the search; the arc test in the loop decides.
    // Without columns, last is -1 and nothing runs.
    const int first = std::max(std::max(SplineWater::ColumnIndex(wave.position - hw), 2) - 2, 0);
    const int last = std::min(std::max(SplineWater::ColumnIndex(wave.position + hw), -2) + 2, count - 1);
    for (int k = first; k <= last; ++k) {
        SplineWater::Column& column = water.columns[static_cast<size_t>(k)];
        const float a = column.arc;
        if (a <= wave.position - hw || a >= wave.position + hw)
            continue;
        const float rel = std::clamp((a - wave.position) / hw, -1.0f, 1.0f);
        // A cosine hump, full at the centre and 0 at the edges; overlapping waves add up to at
        // most 1.
        column.wave = std::min(column.wave + wave.strength * std::cos(kHalfPi * rel), 1.0f);
    }
}
