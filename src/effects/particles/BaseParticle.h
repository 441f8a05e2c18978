#pragma once

// Base of every short-lived particle of a level. The particle manager owns a
// particle once it is added; pool particles go back to their pool instead of
// being deleted.
class BaseParticle {
public:
    // Pool states.
    static constexpr int kHeap = 0;
    static constexpr int kPoolFree = 1;
    static constexpr int kPoolUsed = 2;

    BaseParticle() = default;
    BaseParticle(const BaseParticle&) = default;
    BaseParticle& operator=(const BaseParticle&) = default;
    // Hands a pool slot in use back to its pool.
    virtual ~BaseParticle();

    virtual void Update() = 0;
    virtual void Draw() = 0;
    virtual bool IsEndOfLife() = 0;

    // Drawn in the world's pass of this z-level (17: the post-draw pass).
    int z = 0;
    int pool_state = kHeap;
};
