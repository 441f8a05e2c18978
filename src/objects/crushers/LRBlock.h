#pragma once

#include <string>

#include "objects/crushers/UDBlock.h"

class File;
class PhysicsObject;

// An up-down block turned on its side: it shuttles left and right on the
// world's clock, thumps with a sound and a puff of dust at each end, carries
// the hero standing on it and kills the hero it squeezes against a wall.
class LRBlock : public UDBlock {
public:
    // An end latch: armed, just reached, or done for this visit.
    enum Latch { kArmed = 0, kDone = 1, kReached = 2 };

    LRBlock(File& file, const std::string& key);

    void Update() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "LRBlock";
    std::string GetClassName() const override { return kClassName; }
    void FinishRestore() override;
    void OnCollision(PhysicsObject* other, const Vector2& point);
    void BuildLeftParticles();
    void BuildRightParticles();

private:
    // Back at the point on a new horizontal slider, at rest, with a fresh
    // contact handler.
    void Rejoin(const Vector2& at);
    void BuildSideParticles(float x);
    // Stops at an end of the travel and latches it.
    void Stop(const Vector2& at, int& latch);
    void Fire(int& latch, void (LRBlock::*particles)());
    void Halt();

    int left_latch = kArmed;
    int right_latch = kArmed;
};
