#pragma once

#include <deque>
#include <string>

#include <ode/common.h>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class PhysicsCapsuleObject;

// A soft, jelly-like ring in the collision world: sixteen capsules joined end
// to end by limited hinges around a point, sized from a picture. It moves
// only through physics and draws nothing of its own.
class SoftBody : public LoadedGameObject {
public:
    static constexpr int kCapsules = 16;

    // The angle and the last two arguments have no effect on the ring.
    SoftBody(Sprite& picture, const Vector2& position, float angle, int zLevel, const Vector2&, float);
    ~SoftBody() override;
    SoftBody(const SoftBody&) = delete;
    SoftBody& operator=(const SoftBody&) = delete;

    void Update() override {}
    void Draw() override {}
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override { return "SoftBody"; }

    std::deque<PhysicsCapsuleObject*> capsules;
    // Prepared for a drawing that does not exist.
    std::deque<Vector2> uvs;
    std::deque<dJointID> hinges;

private:
    void BuildRing(const Vector2& centre, float radius);
};
