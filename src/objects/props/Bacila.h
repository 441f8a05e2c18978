#pragma once

#include <deque>
#include <string>

#include <ode/common.h>

#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsCapsuleObject;

// A soft, wobbling ring: capsules joined in a closed loop by limited hinges,
// so that it squashes when it lands or is stood on and springs back, with
// its picture stretched over the deformed ring as a fan of triangles. Each
// ring takes the next of three soft-chain categories, so that rings built
// one after another collide while the capsules of one ring never meet.
class Bacila : public LoadedGameObject {
public:
    static constexpr int kCapsules = 32;
    static constexpr float kCapsuleRadius = 20.0f;
    // The solver iterations of every world that shows a ring (7 otherwise).
    static constexpr int kSolverIterations = 10;

    Bacila(File& file, const std::string& key);
    ~Bacila() override;
    Bacila(const Bacila&) = delete;
    Bacila& operator=(const Bacila&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Bacila";
    std::string GetClassName() const override { return kClassName; }

    // The category (and exclusion) of the ring built with the counter value.
    static uint32_t CategoryOf(int counter);
    // The rings built so far in the run.
    static int GetCounter() { return counter; }

    // The first end-circle centres of the capsules, in ring order.
    std::deque<Vector2> RingPoints() const;
    const std::deque<PhysicsCapsuleObject*>& GetCapsules() const { return capsules; }

private:
    void BuildRing(const std::deque<Vector2>& ring);

    // One per ring point, fixed at construction.
    std::deque<Vector2> uvs;
    std::deque<PhysicsCapsuleObject*> capsules;
    std::deque<dJointID> hinges;
    float capsule_radius = kCapsuleRadius;

    static int counter;
};
