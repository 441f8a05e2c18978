#pragma once

#include <ode/ode.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "enemies/PhysicsWormCircleObject.h"
#include "enemies/PhysicsWormLineObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"

// The chain body of the worm family: a circle on every point and a segment
// between neighbouring points, hinged together, driven by a motor on the
// leading circle like a wheel. It owns its circles, segments and hinges,
// hears the contacts of every circle as one event, and gives the outline
// the worm's picture is drawn along. The worm sets the bodies' masses and
// collision bits itself.
template <class T>
class WormPhysics {
public:
    using Circle = PhysicsWormCircleObject<T>;
    using Segment = PhysicsWormLineObject<T>;
    using ContactEvent = CDelegate3<void, PhysicsObject*, PhysicsObject*, const Vector2&>;

    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;
    // Half the size of the worm box around the middle circle.
    static constexpr float kBoxHalf = 60.0f;
    static constexpr float kMaxSpeed = 500.0f;

    // Low and high are the bend stops of the spine's hinges, in radians.
    WormPhysics(T* owner_, const std::deque<Vector2>& points, float radius_, float low, float high)
        : owner(owner_), radius(radius_)
    {
        PhysicsSystem* physics = PhysicsSystem::Instance();
        for (const Vector2& p : points)
            circles.push_back(NewCircle(*physics, p));
        for (size_t i = 1; i < points.size(); ++i)
            segments.push_back(NewSegment(*physics, points[i - 1], points[i]));
        constexpr float kSpineFriction = 0.1f, kSpineErp = 0.1f;
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            dJointID hinge = physics->world.Anchor(segments[i - 1]->GetObject(), segments[i]->GetObject(),
                                                   ToVec2(points[i]), kSpineFriction, kSpineErp);
            dJointSetHingeParam(hinge, dParamLoStop, low);
            dJointSetHingeParam(hinge, dParamHiStop, high);
            hinges.push_back(hinge);
        }
        constexpr float kWheelFriction = 0.2f, kWheelErp = 0.2f;
        for (size_t i = 0; !segments.empty() && i < circles.size(); ++i) {
            Segment* segment = segments[std::min(i, segments.size() - 1)];
            hinges.push_back(physics->world.Anchor(circles[i]->GetObject(), segment->GetObject(),
                                                   ToVec2(points[i]), kWheelFriction, kWheelErp));
        }
    }

    // Hinges first, then segments, then circles with their motors.
    ~WormPhysics()
    {
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            for (dJointID hinge : hinges)
                physics->world.DeleteJoint(hinge);
        hinges.clear();
        std::deque<Segment*> oldSegments;
        oldSegments.swap(segments);
        for (Segment* segment : oldSegments)
            delete segment;
        // The circles' boxes read the chain: empty it before they go.
        std::deque<Circle*> oldCircles;
        oldCircles.swap(circles);
        for (Circle* circle : oldCircles)
            delete circle;
    }

    WormPhysics(const WormPhysics&) = delete;
    WormPhysics& operator=(const WormPhysics&) = delete;

    // Drives the chain at v units a second: the leading circle (the last
    // for v >= 0, the first for v < 0) turns under its motor, the others
    // roll freely. At 0 the last circle is held, which brakes the chain.
    void SetVelocity(float v)
    {
        if (circles.empty())
            return;
        Circle* leading = v < 0.0f ? circles.front() : circles.back();
        PhysicsSystem* physics = PhysicsSystem::Instance();
        for (Circle* circle : circles) {
            if (circle != leading) {
                circle->DeleteMotor();
                continue;
            }
            circle->AddMotor();
            physics->world.SetMotorVelocity(circle->rotationMotor, -v / radius);
        }
    }

    // The circle centres, extended one radius beyond each end, every point
    // moved by the offset across the chain (upward for a chain running left
    // to right).
    std::vector<Vector2> GetPointsExt(float offset) const
    {
        std::vector<Vector2> points;
        for (const Circle* circle : circles)
            points.push_back(circle->GetPos());
        if (points.size() >= 2) {
            const size_t last = points.size() - 1;
            const Vector2 front = points[0] + (points[0] - points[1]).Normalized() * radius;
            const Vector2 back = points[last] + (points[last] - points[last - 1]).Normalized() * radius;
            points.insert(points.begin(), front);
            points.push_back(back);
        }
        if (offset == 0.0f)
            return points;
        std::vector<Vector2> moved(points.size());
        const size_t last = points.size() - 1;
        for (size_t j = 0; j < points.size(); ++j) {
            const Vector2 a = (points[j == 0 ? 0 : j - 1] - points[j]).Normalized();
            const Vector2 b = (points[j] - points[std::min(j + 1, last)]).Normalized();
            moved[j] = points[j] + (Clockwise(a) + Clockwise(b)).Normalized() * offset;
        }
        return moved;
    }

    // Every circle's contacts reach the body's subscribers.
    void OnCollisionExt(PhysicsObject* other, PhysicsObject* own, const Vector2& point)
    {
        if (event.Count() > 0 && event.enabled)
            event.Raise(other, own, point);
    }

    // The box of half size 60 around the middle circle.
    Box2 WormBox() const
    {
        if (circles.empty())
            return Box2();
        Box2 box;
        box.Set1(circles[std::min<size_t>(1, circles.size() - 1)]->GetPos(), Vector2(kBoxHalf, kBoxHalf));
        return box;
    }

    // Velocity requests made on any member act on every member.
    void SetChainVelocity(const Vector2& v)
    {
        for (Circle* circle : circles)
            circle->PhysicsObject::SetVelocity(v);
        for (Segment* segment : segments)
            segment->PhysicsObject::SetVelocity(v);
    }
    void SetChainVelocityAng(float w)
    {
        for (Circle* circle : circles)
            circle->PhysicsObject::SetVelocityAng(w);
        for (Segment* segment : segments)
            segment->PhysicsObject::SetVelocityAng(w);
    }

    T* owner;
    std::deque<Circle*> circles;
    std::deque<Segment*> segments;
    std::deque<dJointID> hinges;
    float radius;
    DelegateProvider provider;
    ContactEvent event;

private:
    // A quarter turn clockwise.
    static Vector2 Clockwise(const Vector2& v) { return Vector2(v.y, -v.x); }

    Circle* NewCircle(PhysicsSystem& physics, const Vector2& p)
    {
        constexpr float kMass = 300.0f;
        auto* circle = new Circle(owner, this, p, radius);
        circle->AddMotor();
        circle->collisionExtEvent.Add(provider.NewDelegate(this, &WormPhysics::OnCollisionExt));
        circle->GetObject()->properties.exclusion = kAllBits;
        circle->SetMass(kMass);
        circle->SetFriction(0.0f);
        physics.Add(circle);
        circle->maxVelocity = Vector2(kMaxSpeed, kMaxSpeed);
        return circle;
    }

    Segment* NewSegment(PhysicsSystem& physics, const Vector2& a, const Vector2& b)
    {
        constexpr float kMass = 100.0f;
        auto* segment = new Segment(owner, this, a, b);
        Flatland::ObjectProperties& properties = segment->GetObject()->properties;
        properties.group = 0;
        properties.category = 0;
        properties.exclusion = kAllBits;
        segment->SetMass(kMass);
        segment->SetFriction(0.0f);
        physics.Add(segment);
        segment->maxVelocity = Vector2(kMaxSpeed, kMaxSpeed);
        return segment;
    }
};
