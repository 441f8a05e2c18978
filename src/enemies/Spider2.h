#pragma once

#include <ode/common.h>

#include <string>
#include <vector>

#include "enemies/Spider.h"
#include "graphics/Sprite.h"

class PhysicsLineObject;

// A spider hanging on a web thread of two hinged segments from a fixed
// point, swinging like a pendulum that never runs down. It dies as the
// spider does; its torn thread stays behind as a loose rope.
class Spider2 : public Spider {
public:
    // The thread is at least this fast each time it swings under its anchor.
    static constexpr float kSwingSpeed = 200.0f;
    static constexpr int kRopePoints = 20;

    Spider2(File& file, const std::string& key, const TiXmlElement* element);
    ~Spider2() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Spider2";
    std::string GetClassName() const override { return kClassName; }
    using Spider::KillLava;
    void KillLava() override;
    void KillExt(const Vector2& velocity) override;

    // The thread's fixed end, its middle and its lower end.
    Vector2 UpperEnd() const;
    Vector2 Middle() const;
    Vector2 LowerEnd() const;

    PhysicsLineObject* upper = nullptr;
    PhysicsLineObject* lower = nullptr;
    dJointID anchorJoint = nullptr;
    dJointID middleJoint = nullptr;
    // Between the lower segment and the spider; torn by its death.
    dJointID threadJoint = nullptr;
    Sprite threadPicture;
    float swingDirection = 1.0f;
    float swingLock = 0.0f;

private:
    PhysicsLineObject* NewSegment(const Vector2& a, const Vector2& b, float mass);
    // The torn thread: a rope hanging from the anchor to the thread's lower end.
    void LeaveRope();
};
