#pragma once

#include <cstdint>
#include <deque>
#include <map>

class GameObject;
class PhysicsObject;
class SplineWater;

// The travelling waves of a water or lava surface: bodies that break the
// surface start a pair running both ways, which grows while the body bobs
// in contact and fades once it has left. Summed each frame into the wave
// height of the columns.
class WaterWaves {
public:
    static constexpr float kSpeed = 200.0f;
    static constexpr float kWidth = 40.0f;

    struct Wave {
        // Along the surface, toward larger arc positions when positive.
        float speed = kSpeed;
        // Arc position of the centre.
        float position = 0.0f;
        float width = kWidth;
        // Height added at the centre, in units of 64 world units.
        float strength = 0.0f;
        float contact = 1.0f;
        bool attached = true;
        // The serial of the body that raised it; 0 once the wave has detached.
        uint64_t owner = 0;
    };

    // The wave step of one body of the surface's box: false, with nothing
    // changed, when the body belongs to no level object or its box holds no
    // point of the resting surface.
    bool Touch(const SplineWater& water, PhysicsObject& body, float dt);
    // Moves and fades the waves and writes the wave height of every column.
    void Propagate(SplineWater& water, float dt);

    // In creation order.
    std::deque<Wave> waves;
    // Game time of each body's last arrival sound, by the body's serial; 0
    // for a body never heard.
    std::map<uint64_t, float> sound_times;

private:
    void Arrive(const SplineWater& water, PhysicsObject& body, GameObject& owner, float vy);
    static void AddHeight(SplineWater& water, const Wave& wave);
};
