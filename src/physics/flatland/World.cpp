#include "physics/flatland/World.h"

#include <ode/objects.h>
#include <ode/odeinit.h>

#include <algorithm>
#include <cstdint>

#include "physics/flatland/Intersection.h"
#include "physics/flatland/JobPool.h"
#include "physics/flatland/Numeric.h"
#include "physics/flatland/StepThreads.h"

namespace Flatland {

namespace {

// ODE must be initialised once before its first world.
void InitOdeOnce()
{
    static const struct OdeLifetime {
        OdeLifetime() { dInitODE2(0); }
        ~OdeLifetime() { dCloseODE(); }
    } lifetime;
}

// Process-wide, so that no two objects share a serial even across worlds.
uint64_t nextSerial = 1;
// The work each thread of a shared-out piece must carry to pay for its
// hand-off (see StepThreads::Paying): about 100 us of it, a few times what
// waking a helper and waiting for its end cost (from bench/physics). A walk
// over the active objects checks a few numbers an object, some 50 ns.
constexpr size_t kWalkObjectsPerThread = 2048;
// The pair search gathers each object's candidates and tests them, some
// 400 ns an object.
constexpr size_t kSearchObjectsPerThread = 256;
// An island step costs about as much per body as per solver row, some
// 100 ns each, and each contact makes two rows (along the normal and the
// friction in the plane).
constexpr size_t kStepWorkPerThread = 1000;
constexpr size_t kRowsPerContact = 2;
// Active objects a thread takes at a time in a walk shared out.
constexpr size_t kActiveChunk = 64;

// Counts CalcCDObjects calls (see Object::candidateMark); process-wide, so
// that a mark left by one world never matches a pass of another.
uint64_t candidatePass = 0;

bool HasNonFinite(const dReal* v)
{
    return is_nan(v[0]) || is_nan(v[1]) || is_nan(v[2]);
}

bool SerialBefore(const Object* a, const Object* b)
{
    return a->serial < b->serial;
}

} // namespace

World::World()
{
    InitOdeOnce();
    world = dWorldCreate();
    contactGroup = dJointGroupCreate(0);
    contacts.removed = &removedInPass;
}

World::~World()
{
    if (poolAssigned)
        StepThreads::Release(world);
    dJointGroupDestroy(contactGroup);
    dWorldDestroy(world);
}

void World::initWorld(const aabb& level)
{
    grid.Init(level);
}

int World::getMinX(const aabb& box) const
{
    return grid.getMinX(box);
}

int World::getMinY(const aabb& box) const
{
    return grid.getMinY(box);
}

int World::getMaxX(const aabb& box) const
{
    return grid.getMaxX(box);
}

int World::getMaxY(const aabb& box) const
{
    return grid.getMaxY(box);
}

int World::getN(int x, int y) const
{
    return grid.getN(x, y);
}

void World::Register(Object* object)
{
    if (object->serial == 0)
        object->serial = nextSerial++;
}

void World::InsertActive(Object* object)
{
    active.insert(object);
    activeOrder.insert(std::upper_bound(activeOrder.begin(), activeOrder.end(), object, SerialBefore), object);
}

bool World::EraseActive(Object* object)
{
    if (active.erase(object) == 0)
        return false;
    const auto at = std::lower_bound(activeOrder.begin(), activeOrder.end(), object, SerialBefore);
    activeOrder.erase(at);
    return true;
}

void World::Forget(Object* object)
{
    if (inPass)
        removedInPass.push_back(object);
}

void World::Add(Object* object)
{
    if (!object || active.count(object))
        return;
    Register(object);
    InsertActive(object);
    object->cellRange = grid.RangeOf(object->GetGeometry()->bounds);
    object->previousCellRange = object->cellRange;
    object->rebin = false;
    if (object->global)
        globals.insert(object);
    else
        grid.Append(grid.dynamicCells, object->cellRange, object);
}

void World::ActivateDynamic(Object* object)
{
    Add(object);
}

void World::AddStatic(Object* object)
{
    if (!object)
        return;
    Register(object);
    object->cellRange = grid.RangeOf(object->GetGeometry()->bounds);
    object->previousCellRange = object->cellRange;
    grid.Append(grid.staticCells, object->cellRange, object);
}

void World::Del(Object* object)
{
    if (!object)
        return;
    Forget(object);
    EraseActive(object);
    // A global object may still sit in static cells: leave no entry behind.
    globals.erase(object);
    grid.Remove(grid.dynamicCells, object->cellRange, object);
    grid.Remove(grid.staticCells, object->cellRange, object);
}

void World::DeactivateDynamic(Object* object)
{
    if (!object || !EraseActive(object))
        return;
    Forget(object);
    if (object->global)
        globals.erase(object);
    else
        grid.Remove(grid.dynamicCells, object->cellRange, object);
}

void World::ClearDynamic()
{
    for (Object* object : active)
        Forget(object);
    active.clear();
    activeOrder.clear();
    globals.clear();
    for (auto& cell : grid.dynamicCells)
        cell.clear();
}

void World::ForEachActive(const std::function<void(size_t, Object*)>& work) const
{
    const unsigned threads = StepThreads::Paying(stepThreads, activeOrder.size(), kWalkObjectsPerThread);
    JobPool::ShareOut(threads, activeOrder.size(), kActiveChunk, [&](unsigned, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            work(i, activeOrder[i]);
    });
}

void World::updateDynamicObjects()
{
    // Bounds and cells are each object's own: they are found on the step's
    // threads, and the grid is changed after, in order.
    ForEachActive([this](size_t, Object* object) { FindCells(object); });
    for (Object* object : activeOrder) {
        if (!object->rebin)
            continue;
        grid.Rebin(object->previousCellRange, object->cellRange, object);
        object->rebin = false;
        object->previousCellRange = object->cellRange;
    }
}

void World::FindCells(Object* object) const
{
    if (object->global)
        return;
    object->shape->UpdateBounds();
    const CellRange range = grid.RangeOf(object->shape->bounds);
    if (range != object->cellRange) {
        object->previousCellRange = object->cellRange;
        object->rebin = true;
        object->cellRange = range;
    }
}

void World::CalcCDObjects(Object* object)
{
    candidates.clear();
    const uint64_t pass = ++candidatePass;
    GatherCandidates(object, candidates, [pass](Object* other) {
        // The pair loop reads the candidate's bounds next: fetched now,
        // they arrive while the rest of the cells are walked.
        __builtin_prefetch(other->shape);
        const bool fresh = other->candidateMark != pass;
        other->candidateMark = pass;
        return fresh;
    });
}

bool World::PassesFilter(Object* a, Object* b) const
{
    if (!b || b == a)
        return false;
    // Most candidates only share a cell: the bounds, which the pair test
    // checks first anyway, turn them away before anything else is read.
    const Geometry& ga = *a->shape;
    const Geometry& gb = *b->shape;
    if (!ga.bounds.Overlaps(gb.bounds) || (!a->moves && !b->moves))
        return false;
    const ObjectProperties& pa = a->properties;
    const ObjectProperties& pb = b->properties;
    if ((pa.category & pb.exclusion) != 0 || (pb.category & pa.exclusion) != 0)
        return false;
    if ((pa.group & pb.group) == 0)
        return false;
    return Intersection::Test(ga, gb);
}

void World::GenerateContacts()
{
    updateDynamicObjects();
    contactCount = 0;
    // Callbacks may remove (and delete) objects: walk a snapshot and pass
    // over whatever left the world meanwhile.
    inPass = true;
    removedInPass.clear();
    passObjects.assign(activeOrder.begin(), activeOrder.end());
    // Until a callback runs nothing changes: the pairs can be found ahead on
    // the helpers, while the last substep's joints go; the search reads none
    // of ODE's state.
    const unsigned threads = StepThreads::Paying(stepThreads, passObjects.size(), kSearchObjectsPerThread);
    bool searching = threads == 1;
    if (!searching)
        finder.Begin(*this, passObjects, threads);
    dJointGroupEmpty(contactGroup);
    for (size_t i = 0; i < passObjects.size(); ++i) {
        Object* a = passObjects[i];
        if (IsRemoved(a))
            continue;
        if (!searching) {
            searching = FoundPairsOf(i, a);
            continue;
        }
        CalcCDObjects(a);
        PairsFrom(a, 0);
    }
    finder.End();
    inPass = false;
    removedInPass.clear();
}

void World::PairsFrom(Object* a, size_t first)
{
    const Geometry& geometry = *a->shape;
    for (size_t i = first; i < candidates.size() && !IsRemoved(a); ++i) {
        Object* b = candidates[i];
        if (IsRemoved(b) || !PassesFilter(a, b))
            continue;
        contacts.Reset(a, b);
        Intersection::Find(geometry, *b->shape, contacts);
        contacts.Finalize();
        if (IsRemoved(a) || IsRemoved(b))
            continue;
        contacts.CreateJoints(world, contactGroup);
        contactCount += contacts.count;
    }
}

bool World::FoundPairsOf(size_t index, Object* a)
{
    const PairFinder::Found found = finder.Get(index);
    for (size_t p = 0; p < found.pairCount; ++p) {
        const PairFinder::Pair& pair = found.pairs[p];
        Object* b = found.candidates[pair.candidate];
        if (ContactList::CallsBack(*a, *b)) {
            // The callbacks may change anything the helpers read.
            candidates.assign(found.candidates, found.candidates + found.candidateCount);
            finder.End();
            PairsFrom(a, pair.candidate);
            return true;
        }
        // Found with its surfaces; without a callback nothing more is done.
        ContactList::CreateJoints(world, contactGroup, found.contacts + pair.firstContact, pair.count);
        contactCount += pair.count;
    }
    return false;
}

std::deque<Object*> World::Collect(const aabb& box, bool withStatic) const
{
    std::deque<Object*> found;
    auto append = [&found](Object* object) {
        if (std::find(found.begin(), found.end(), object) == found.end())
            found.push_back(object);
    };
    grid.ForEachCell(grid.RangeOf(box), [&](int n, int, int) {
        for (Object* object : grid.dynamicCells[n])
            append(object);
        if (withStatic) {
            for (Object* object : grid.staticCells[n])
                append(object);
        }
    });
    return found;
}

std::deque<Object*> World::findIntersection(const aabb& box) const
{
    return Collect(box, true);
}

std::deque<Object*> World::findIntersectionD(const aabb& box) const
{
    return Collect(box, false);
}

bool World::IsExistsObject(const void* user) const
{
    return std::any_of(activeOrder.begin(), activeOrder.end(),
                       [user](const Object* object) { return object->user == user; });
}

bool World::IsCorrupt() const
{
    return std::any_of(activeOrder.begin(), activeOrder.end(), [](Object* object) {
        dBodyID body = object->GetBody();
        return body && (HasNonFinite(dBodyGetLinearVel(body)) || HasNonFinite(dBodyGetAngularVel(body)));
    });
}

void World::QuickStep(float step)
{
    if (stepThreads > 1 && !StepThreads::Available())
        stepThreads = 1;
    // The contacts of the pass just made are the step's rows.
    const size_t work = activeOrder.size() + kRowsPerContact * static_cast<size_t>(contactCount);
    const unsigned threads = StepThreads::Paying(stepThreads, work, kStepWorkPerThread);
    const bool pool = threads > 1;
    if (pool != poolAssigned) {
        if (pool)
            StepThreads::Assign(world, threads);
        else
            StepThreads::Release(world);
        poolAssigned = pool;
    }
    if (pool) {
        dWorldSetStepIslandsProcessingMaxThreadCount(world, threads);
        JobPool::Shared()->SetThreads(threads);
    }
    lastStepThreads = threads;
    dWorldQuickStep(world, step);
}

unsigned World::SetStepThreads(unsigned count)
{
    // Checks that the pool starts; the world steps alone until it has
    // enough bodies for it.
    stepThreads = StepThreads::Assign(world, count);
    StepThreads::Release(world);
    poolAssigned = false;
    lastStepThreads = 1;
    return stepThreads;
}

dBodyID World::BodyCreate()
{
    return dBodyCreate(world);
}

void World::SetCFM(float cfm)
{
    dWorldSetCFM(world, cfm);
}

void World::SetERP(float erp)
{
    dWorldSetERP(world, erp);
}

void World::SetAutoDisableFlag(bool flag)
{
    dWorldSetAutoDisableFlag(world, flag ? 1 : 0);
}

void World::SetAutoDisableLinearThreshold(float threshold)
{
    dWorldSetAutoDisableLinearThreshold(world, threshold);
}

void World::SetAutoDisableAngularThreshold(float threshold)
{
    dWorldSetAutoDisableAngularThreshold(world, threshold);
}

void World::SetContactMaxCorrectingVel(float velocity)
{
    dWorldSetContactMaxCorrectingVel(world, velocity);
}

void World::SetContactSurfaceLayer(float depth)
{
    dWorldSetContactSurfaceLayer(world, depth);
}

void World::SetGravity(const vec2& g)
{
    dWorldSetGravity(world, g.x, g.y, 0.0f);
}

dJointID World::MakeMotor(dBodyID a, dBodyID b, float maxForce)
{
    dJointID motor = dJointCreateAMotor(world, nullptr);
    dJointAttach(motor, a, b);
    dJointSetAMotorNumAxes(motor, 1);
    dJointSetAMotorAxis(motor, 0, 1, 0.0f, 0.0f, 1.0f);
    dJointSetAMotorParam(motor, dParamFMax, maxForce);
    return motor;
}

dJointID World::AddMotor(Object* object)
{
    return MakeMotor(object->GetBody(), nullptr, dInfinity);
}

dJointID World::Glue(Object* object)
{
    dJointID joint = dJointCreateFixed(world, nullptr);
    dJointAttach(joint, object->GetBody(), nullptr);
    dJointSetFixed(joint);
    return joint;
}

dJointID World::Glue(Object* a, Object* b)
{
    dJointID joint = dJointCreateFixed(world, nullptr);
    dJointAttach(joint, a->GetBody(), b->GetBody());
    dJointSetFixed(joint);
    return joint;
}

dJointID World::AnchorAxis(Object* object, const vec2& axis)
{
    dJointID joint = dJointCreateSlider(world, nullptr);
    dJointAttach(joint, object->GetBody(), nullptr);
    dJointSetSliderAxis(joint, axis.x, axis.y, 0.0f);
    return joint;
}

dJointID World::Anchor(Object* a, Object* b, const vec2& point, float motorForce, float erp)
{
    dBodyID first = a->GetBody();
    dBodyID second = b ? b->GetBody() : nullptr;
    dJointID hinge = dJointCreateHinge(world, nullptr);
    dJointAttach(hinge, first, second);
    dJointSetHingeAnchor(hinge, point.x, point.y, 0.0f);
    dJointSetHingeAxis(hinge, 0.0f, 0.0f, 1.0f);
    dJointSetErp(hinge, erp);
    if (motorForce != 0.0f)
        dJointSetAMotorParam(MakeMotor(first, second, motorForce), dParamVel, 0.0f);
    return hinge;
}

dJointID World::Anchor(Object* object, const vec2& point, float motorForce, float erp)
{
    return Anchor(object, nullptr, point, motorForce, erp);
}

void World::DeleteJoint(dJointID joint)
{
    dJointDestroy(joint);
}

void World::SetMotorVelocity(dJointID joint, float v)
{
    dJointSetAMotorParam(joint, dParamVel, v);
}

float World::GetMotorVelocity(dJointID joint)
{
    return dJointGetAMotorParam(joint, dParamVel);
}

} // namespace Flatland
