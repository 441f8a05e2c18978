#pragma once

#include <algorithm>
#include <deque>

#include <ode/ode.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "objects/rides/PhysicsMatrsaObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"

// A chain of capsules hinged end to end, each capsule from one point to the
// next, the hinges limited to a bend range: the body of a spring mat. It
// owns its capsules and their hinges and forwards every contact of any
// capsule as one event (other body, capsule, point).
template <class T>
class MatrasPhysics {
public:
    // Needs at least two points for a capsule; fewer give an empty chain.
    MatrasPhysics(const T* owner_, const std::deque<Vector2>& points, float radius_, float lowStop, float highStop)
        : owner(owner_), radius(radius_)
    {
        constexpr uint32_t kChainFlag = 1;
        PhysicsSystem* physics = PhysicsSystem::Instance();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            auto* capsule = new PhysicsMatrsaObject<T>(owner, points[i], points[i + 1], radius);
            capsule->userFlags |= kChainFlag;
            capsule->collisionExtEvent.Add(provider.NewDelegate(this, &MatrasPhysics::OnCollisionExt));
            if (physics)
                physics->Add(capsule);
            capsules.push_back(capsule);
        }
        constexpr float kHingeErp = 0.8f;
        for (size_t i = 0; physics && i + 1 < capsules.size(); ++i) {
            dJointID hinge = physics->world.Anchor(capsules[i]->GetObject(), capsules[i + 1]->GetObject(),
                                                   ToVec2(points[i + 1]), 0.0f, kHingeErp);
            dJointSetHingeParam(hinge, dParamLoStop, lowStop);
            dJointSetHingeParam(hinge, dParamHiStop, highStop);
            hinges.push_back(hinge);
        }
    }

    ~MatrasPhysics()
    {
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            for (dJointID hinge : hinges)
                physics->world.DeleteJoint(hinge);
        for (PhysicsMatrsaObject<T>* capsule : capsules)
            delete capsule;
    }

    MatrasPhysics(const MatrasPhysics&) = delete;
    MatrasPhysics& operator=(const MatrasPhysics&) = delete;

    void OnCollisionExt(PhysicsObject* other, PhysicsObject* capsule, const Vector2& point)
    {
        if (event.Count() > 0 && event.enabled)
            event.Raise(other, capsule, point);
    }

    // The union of the capsules' boxes; an empty box for an empty chain.
    Box2 GetAABB() const
    {
        if (capsules.empty())
            return Box2();
        Box2 box = capsules.front()->GetAABB();
        for (const PhysicsMatrsaObject<T>* capsule : capsules) {
            const Box2 b = capsule->GetAABB();
            box.max = Vector2(std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y));
            box.min = Vector2(std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y));
        }
        return box;
    }

    // The centre line: each capsule's first end, the last capsule's second
    // end, and one point a radius beyond each end of the chain.
    std::deque<Vector2> GetPointsExt() const
    {
        std::deque<Vector2> line;
        if (capsules.empty())
            return line;
        for (const PhysicsMatrsaObject<T>* capsule : capsules)
            line.push_back(capsule->GetPos1());
        line.push_back(capsules.back()->GetPos2());
        const Vector2 front = line[0] + (line[0] - line[1]).Normalized() * radius;
        const size_t n = line.size();
        const Vector2 back = line[n - 1] + (line[n - 1] - line[n - 2]).Normalized() * radius;
        line.push_front(front);
        line.push_back(back);
        return line;
    }

    const T* owner;
    std::deque<PhysicsMatrsaObject<T>*> capsules;
    float radius;
    DelegateProvider provider;
    CDelegate3<void, PhysicsObject*, PhysicsObject*, const Vector2&> event;

private:
    std::deque<dJointID> hinges;
};
