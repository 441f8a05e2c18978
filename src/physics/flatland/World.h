#pragma once

#include <ode/common.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "physics/flatland/ContactList.h"
#include "physics/flatland/Grid.h"
#include "physics/flatland/Object.h"
#include "physics/flatland/PairFinder.h"

namespace Flatland {

// The 2D collision world: owns the ODE world and the contact joint group,
// keeps a uniform grid over the level as broad phase and the set of active
// objects, and once per substep turns every touching pair into contact
// joints. It does not own the objects.
class World {
public:
    // Orders the object sets by registration, so that runs repeat.
    struct BySerial {
        bool operator()(const Object* a, const Object* b) const { return a->serial < b->serial; }
    };
    using ObjectSet = std::set<Object*, BySerial>;

    Grid grid;
    ObjectSet active;
    ObjectSet globals;
    std::vector<Object*> candidates;
    int contactCount = 0;
    dWorldID world = nullptr;
    dJointGroupID contactGroup = nullptr;
    ContactList contacts;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Sizes the grid over the level box before any object is added.
    void initWorld(const aabb& level);

    void Add(Object* object);
    void ActivateDynamic(Object* object);
    void AddStatic(Object* object);
    void Del(Object* object);
    // Static entries are kept.
    void DeactivateDynamic(Object* object);
    void ClearDynamic();
    // The contact pass of one substep; contact callbacks may remove objects.
    void GenerateContacts();

    // Objects registered in the cells of the box (globals not included).
    std::deque<Object*> findIntersection(const aabb& box) const;
    std::deque<Object*> findIntersectionD(const aabb& box) const;
    bool IsExistsObject(const void* user) const;
    // Some active body has a non-finite velocity.
    bool IsCorrupt() const;
    // The members of active in the same order, in a vector that is quicker
    // to walk than the set.
    const std::vector<Object*>& ActiveInOrder() const { return activeOrder; }

    // The grid's cell coordinates and index (see Grid).
    int getMinX(const aabb& box) const;
    int getMinY(const aabb& box) const;
    int getMaxX(const aabb& box) const;
    int getMaxY(const aabb& box) const;
    int getN(int x, int y) const;
    void CalcCDObjects(Object* object);
    // The candidates of the object in the order the contact pass takes
    // them; firstTime(other) answers whether other is not taken yet (and
    // takes it).
    template <class FirstTime>
    void GatherCandidates(Object* object, std::vector<Object*>& out, FirstTime firstTime) const
    {
        if (object->testAll) {
            out.insert(out.end(), activeOrder.begin(), activeOrder.end());
            return;
        }
        // Room for every entry of the cells first: each entry is then
        // written without a branch on whether it is new, which is hard to
        // predict, and only the new ones are kept.
        const size_t start = out.size();
        out.resize(start + grid.FetchEntries(object->cellRange));
        Object** next = out.data() + start;
        grid.ForEachCell(object->cellRange, [&](int n, int, int) {
            next = Take(grid.dynamicCells[n], next, [&](Object* other) { return other != object && firstTime(other); });
            next = Take(grid.staticCells[n], next, firstTime);
        });
        out.resize(static_cast<size_t>(next - out.data()));
        out.insert(out.end(), globals.begin(), globals.end());
    }
    // Whether the pass makes contacts for the pair; pure, but leaves the
    // pair test's record for a Find that follows on the same thread.
    bool PassesFilter(Object* a, Object* b) const;
    void updateDynamicObjects();
    // Runs work(index, object) for every active object, in activeOrder's
    // indices, on the step's threads where there are enough objects: work
    // may change only the object's own state.
    void ForEachActive(const std::function<void(size_t, Object*)>& work) const;

    void QuickStep(float step);
    // Independent islands are stepped on up to count threads; the results
    // are the same for any count. Answers the count in use (1 where threads
    // cannot start).
    unsigned SetStepThreads(unsigned count);
    unsigned GetStepThreads() const { return stepThreads; }
    // The threads the last step's islands were shared out on, as many as
    // its bodies and contacts pay for: 1 when it stepped alone, as a world
    // of few active objects does whatever count it was given.
    unsigned GetLastStepThreads() const { return lastStepThreads; }
    dBodyID BodyCreate();
    void SetCFM(float cfm);
    // Also the error reduction that joints made afterwards start with.
    void SetERP(float erp);
    void SetAutoDisableFlag(bool flag);
    void SetAutoDisableLinearThreshold(float threshold);
    void SetAutoDisableAngularThreshold(float threshold);
    void SetContactMaxCorrectingVel(float velocity);
    void SetContactSurfaceLayer(float depth);
    void SetGravity(const vec2& g);

    // Locks the body's rotation (unlimited torque, target velocity 0);
    // SetMotorVelocity turns it into a drive.
    dJointID AddMotor(Object* object);
    dJointID Glue(Object* object);
    dJointID Glue(Object* a, Object* b);
    // The body may only move along the axis.
    dJointID AnchorAxis(Object* object, const vec2& axis);
    // A hinge about z at the point with its own error reduction; a non-zero
    // motor force adds a motor that brakes the hinge with at most that
    // torque (not returned).
    dJointID Anchor(Object* a, Object* b, const vec2& point, float motorForce, float erp);
    dJointID Anchor(Object* object, const vec2& point, float motorForce, float erp);
    void DeleteJoint(dJointID joint);
    // Radians per second.
    void SetMotorVelocity(dJointID joint, float v);
    float GetMotorVelocity(dJointID joint);

private:
    // Writes the members of the list that take(member) admits from next on;
    // answers the end of what it kept.
    template <class Admits>
    static Object** Take(const std::vector<Object*>& list, Object** next, Admits take)
    {
        for (Object* other : list) {
            *next = other;
            next += take(other) ? 1 : 0;
        }
        return next;
    }
    void Register(Object* object);
    // The object's bounds and cells from its shape's place; marks it for
    // rebinning when the cells changed.
    void FindCells(Object* object) const;
    // Keep active and activeOrder alike.
    void InsertActive(Object* object);
    bool EraseActive(Object* object);
    void Forget(Object* object);
    // Asked for every candidate; the list is almost always empty.
    bool IsRemoved(const Object* object) const
    {
        return !removedInPass.empty() &&
               std::find(removedInPass.begin(), removedInPass.end(), object) != removedInPass.end();
    }
    // The pass's own search of a's candidates from the first given one on.
    void PairsFrom(Object* a, size_t first);
    // a's joints from what was found ahead, up to a pair whose callbacks
    // would run, from which the pass searches itself: answers whether it
    // had to.
    bool FoundPairsOf(size_t index, Object* a);
    std::deque<Object*> Collect(const aabb& box, bool withStatic) const;
    dJointID MakeMotor(dBodyID a, dBodyID b, float maxForce);

    unsigned stepThreads = 1;
    // The world steps on the pool now (see QuickStep).
    bool poolAssigned = false;
    unsigned lastStepThreads = 1;
    PairFinder finder;
    std::vector<Object*> activeOrder;
    // The contact pass walks this copy of activeOrder, reused every substep.
    std::vector<Object*> passObjects;
    bool inPass = false;
    // Objects taken out of the world during the running contact pass.
    std::vector<const Object*> removedInPass;
};

} // namespace Flatland
