/*
 * Runs the level's collision world and answers spatial questions about it. Each frame Update
 * splits the elapsed time into sub-steps, checks the bodies for broken numbers before each one,
 * then caps the speeds. Registered objects are reached from the world through the user pointer
 * that Register sets. Most queries work in two passes: the grid fills queryObjects with candidates
 * near the area, then the category mask and the object's own shape test decide. That set is
 * shared, so a query replaces what the one before gathered.
 */
#include "physics/PhysicsSystem.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "physics/PhysicsObject.h"
#include "physics/flatland/FatalError.h"

float PhysicsSystem::stepRemainder = 0.0f;
unsigned PhysicsSystem::stepThreads = 0;

namespace {

// The collision layer stands alone; in the game its fatal errors are ours.
void FatalFromFlatland(const char* message)
{
    // Passed as an argument, so that a percent sign in the message is not read as a format.
    AppError("%s", message);
}

Flatland::aabb ToAabb(const Box2& box)
{
    return {box.min.x, box.min.y, box.max.x, box.max.y};
}

// Point queries gather one unit around the point.
Box2 PointBox(const Vector2& p)
{
    return Box2(p + Vector2(1.0f, 1.0f), p - Vector2(1.0f, 1.0f));
}

// x - x is 0 for every finite x and NaN for a NaN or an infinity, and a sum
// with a NaN is NaN: one test for the whole vector, asked of every body's
// state each substep.
bool Finite(const dReal* v, int n)
{
    // This rests on IEEE arithmetic: a build option that lets the compiler assume finite numbers
    // would turn the test into a constant true.
    dReal sum = 0.0f;
    for (int i = 0; i < n; ++i)
        sum += v[i] - v[i];
    return sum == 0.0f;
}

bool FinitePose(dBodyID body)
{
    return Finite(dBodyGetPosition(body), 3) && Finite(dBodyGetQuaternion(body), 4);
}

bool FiniteState(dBodyID body)
{
    return FinitePose(body) && Finite(dBodyGetLinearVel(body), 3) && Finite(dBodyGetAngularVel(body), 3);
}

bool HasBody(PhysicsObject* p)
{
    return p->GetObject()->GetBody() != nullptr;
}

} // namespace

bool PhysicsSystem::BySerial::operator()(const PhysicsObject* a, const PhysicsObject* b) const
{
    // Comparing reads both objects, so a deleted one must not be left in a set that is still being
    // inserted into. Equal serials would count as one entry.
    return a->GetConstObject()->serial < b->GetConstObject()->serial;
}

PhysicsSystem::PhysicsSystem(const Box2& levelBox)
{
    Current<PhysicsSystem>::Set(this);
    Flatland::SetFatalErrorHandler(&FatalFromFlatland);
    world.SetCFM(0.0f);
    world.SetERP(0.3f);
    dWorldSetQuickStepNumIterations(world.world, 7);
    world.SetContactMaxCorrectingVel(150.0f);
    world.SetContactSurfaceLayer(0.0f);
    gravity = 1500.0f;
    // The world takes the value here; a later change of the gravity field does not reach it by
    // itself.
    world.SetGravity({0.0f, -gravity});
    dWorldSetQuickStepW(world.world, 1.3f);
    stepTime = 0.005f;
    world.initWorld(ToAabb(levelBox));
    // Read once, so a later SetStepThreads leaves this world as it is.
    world.SetStepThreads(GetStepThreads());
    fineStepA = 0;
    fineStepB = 0;
    fineStepC = 0;
}

PhysicsSystem::~PhysicsSystem()
{
    Current<PhysicsSystem>::Clear(this);
}

PhysicsSystem* PhysicsSystem::Instance()
{
    return Current<PhysicsSystem>::Get();
}

void PhysicsSystem::SetStepThreads(unsigned count)
{
    // At least 1, since 0 means that no count has been chosen yet.
    stepThreads = std::max(count, 1u);
}

unsigned PhysicsSystem::GetStepThreads()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    if (stepThreads == 0)
        stepThreads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxStepThreads);
    return stepThreads;
}

float PhysicsSystem::GetFrameTime()
{
    return GameEngine::GetDeltaTime();
}

std::string PhysicsSystem::GetClassName() const
{
    return "PhysicsSystem";
}

void PhysicsSystem::Update()
{
    // The divisor aims at two sub-steps a frame: at 1/60 s the step is about 0.00833 s, and 2.001
    // steps round to 2.
    float s = GameEngine::GetDeltaTime() / 2.001f;
    // The countdowns drop before they are tested and stop at 0: a value of 2 becomes 1 and refines
    // this frame, while a value of 1 becomes 0 and refines none.
    fineStepA = std::max(fineStepA, 1) - 1;
    fineStepB = std::max(fineStepB, 1) - 1;
    fineStepC = std::max(fineStepC, 1) - 1;
    if (fineStepA != 0 || fineStepB != 0)
        s /= 1.5f;
    // Above 0.015 s a long frame gets more sub-steps, not longer ones: 0.05 s runs 3 steps of
    // 0.015 and carries 0.005 over. A NaN passes through the clamp and is caught below.
    stepTime = std::clamp(s, 0.0001f, 0.015f);
    const float t = GetFrameTime() + stepRemainder;
    if (!std::isfinite(t) || !std::isfinite(stepTime)) {
        // A broken frame time must neither step nor poison later frames.
        stepRemainder = 0.0f;
        return;
    }
    // Rounded to the nearest count, so the remainder may be negative: the frame then ran slightly
    // ahead and the next one makes up for it.
    const int n = static_cast<int>(t / stepTime + 0.5f);
    stepRemainder = t - static_cast<float>(n) * stepTime;
    for (int i = 0; i < n; ++i) {
        // Checked before the contacts are made, so that a broken body does not pass its numbers on
        // to those it touches.
        StopBrokenBodies();
        world.GenerateContacts();
        world.QuickStep(stepTime);
    }
    LimitSpeeds();
    // Catches what the last sub-step broke. LimitSpeeds cannot do it, as every comparison with a
    // NaN is false.
    StopBrokenBodies();
}

void PhysicsSystem::LimitSpeeds()
{
    // A copy, so the loop stays valid even if a setter changes the active list.
    const std::vector<Flatland::Object*> snapshot(world.ActiveInOrder());
    for (Flatland::Object* object : snapshot) {
        auto* p = static_cast<PhysicsObject*>(object->user);
        if (!p || !object->GetBody())
            continue;
        Vector2 v = p->GetVelocity();
        const Vector2 max = p->maxVelocity;
        // A floor on falling speed that holds whatever maxVelocity says. It matters only when
        // max.y is above 2000: with 3000 a fall of -2500 ends at -2000, with the default 1000 it
        // goes on to -1000. Each axis is limited by itself, not the length of the vector.
        if (v.y < -2000.0f) {
            p->SetVelocityV(-2000.0f);
            v.y = -2000.0f;
        }
        if (v.x > max.x)
            p->SetVelocityH(max.x);
        else if (v.x < -max.x)
            p->SetVelocityH(-max.x);
        if (v.y > max.y)
            p->SetVelocityV(max.y);
        else if (v.y < -max.y)
            p->SetVelocityV(-max.y);
    }
}

void PhysicsSystem::StopBrokenBodies()
{
    // Gathered first, as stopping a body may take it out of the active list;
    // there is rarely one, so nothing is copied or allocated most substeps.
    const std::vector<Flatland::Object*>& active = world.ActiveInOrder();
    // Bytes rather than packed bools, because several threads may write neighbouring marks at
    // once. The index handed to the callback must match the position in ActiveInOrder, as the loop
    // below pairs them.
    brokenMarks.assign(active.size(), 0);
    world.ForEachActive([this](size_t index, Flatland::Object* object) {
        dBodyID body = object->GetBody();
        brokenMarks[index] = body && !FiniteState(body);
    });
    std::vector<Flatland::Object*> broken;
    for (size_t i = 0; i < active.size(); ++i) {
        if (brokenMarks[i])
            broken.push_back(active[i]);
    }
    for (Flatland::Object* object : broken) {
        dBodyID body = object->GetBody();
        auto* p = static_cast<PhysicsObject*>(object->user);
        AddToLog("PhysicsSystem: stopped a %s whose state is not finite\n",
                 p ? p->GetClassName().c_str() : "body");
        dBodySetLinearVel(body, 0.0f, 0.0f, 0.0f);
        dBodySetAngularVel(body, 0.0f, 0.0f, 0.0f);
        // With a finite position and rotation only the speeds were bad, so the body stays awake,
        // now at rest.
        if (FinitePose(body))
            continue;
        // Nowhere to put it: it sleeps until something wakes it.
        dBodyDisable(body);
        world.DeactivateDynamic(object);
        if (p)
            p->awake = false;
    }
}

// Awake must be set before the speeds are reset, because the setters ignore a sleeping object. A
// speed given before registration is lost here.
void PhysicsSystem::Register(PhysicsObject* p)
{
    Flatland::Object* object = p->GetObject();
    object->user = p;
    p->awake = true;
    p->registered = true;
    object->GetGeometry()->UpdateBounds();
    if (p->HasContactSubscribers())
        object->properties.callback = &PhysicsObject::callBack;
    if (object->GetBody()) {
        p->SetVelocity(Vector2(0.0f, 0.0f));
        p->SetVelocityAng(0.0f);
    }
}

void PhysicsSystem::Add(PhysicsObject* p)
{
    // A null object is logged and skipped; Del, AddFast and DelFast make no such check and need a
    // valid one.
    if (!p || !p->GetObject()) {
        AddToLog("PhysicsSystem::Add: an object without a collision object\n");
        return;
    }
    Register(p);
    world.Add(p->GetObject());
}

void PhysicsSystem::AddCollider(PhysicsObject* p)
{
    if (!p || !p->GetObject()) {
        AddToLog("PhysicsSystem::AddCollider: an object without a collision object\n");
        return;
    }
    // Drops the room hook first, so that no room change can put the line to sleep.
    p->delPostUpdate();
    Register(p);
    world.AddStatic(p->GetObject());
}

void PhysicsSystem::Del(PhysicsObject* p)
{
    p->awake = false;
    p->registered = false;
    world.Del(p->GetObject());
}

void PhysicsSystem::AddFast(PhysicsObject* p)
{
    // The awake flag and the world's active list must change together, as the velocity setters go
    // by the flag.
    world.ActivateDynamic(p->GetObject());
    p->awake = true;
}

void PhysicsSystem::DelFast(PhysicsObject* p)
{
    world.DeactivateDynamic(p->GetObject());
    p->awake = false;
}

bool PhysicsSystem::Matches(const PhysicsObject* p, unsigned int mask)
{
    return (p->GetConstObject()->properties.category & mask) != 0;
}

// Gathers candidates only; the exact tests are the callers' work. The set keeps each object once,
// in serial order, and objects without a user pointer are left out.
void PhysicsSystem::CalcObjectsArray(const Box2& box)
{
    queryObjects.clear();
    for (Flatland::Object* object : world.findIntersection(ToAabb(box))) {
        if (object->user)
            queryObjects.insert(static_cast<PhysicsObject*>(object->user));
    }
}

void PhysicsSystem::CalcObjectsArrayD(const Box2& box)
{
    queryObjects.clear();
    for (Flatland::Object* object : world.findIntersectionD(ToAabb(box))) {
        if (object->user)
            queryObjects.insert(static_cast<PhysicsObject*>(object->user));
    }
}

bool PhysicsSystem::TestIntersection(const Box2& box, unsigned int mask)
{
    CalcObjectsArray(box);
    return std::any_of(queryObjects.begin(), queryObjects.end(),
                       [&](PhysicsObject* p) { return Matches(p, mask) && p->TestIntersection(box); });
}

bool PhysicsSystem::TestIntersection(const Line2& s, unsigned int mask)
{
    return TestIntersectionIO(s, mask, {});
}

bool PhysicsSystem::TestIntersection(const Vector2& point, unsigned int mask)
{
    CalcObjectsArray(PointBox(point));
    return std::any_of(queryObjects.begin(), queryObjects.end(),
                       [&](PhysicsObject* p) { return Matches(p, mask) && p->TestIntersection(point); });
}

// The ignored objects are dropped before the shape test; the list is searched in full for each
// candidate, so it should stay short.
bool PhysicsSystem::TestIntersectionIO(const Line2& s, unsigned int mask,
                                       const std::vector<PhysicsObject*>& ignored)
{
    CalcObjectsArray(s.GetBox());
    return std::any_of(queryObjects.begin(), queryObjects.end(), [&](PhysicsObject* p) {
        return Matches(p, mask) && std::find(ignored.begin(), ignored.end(), p) == ignored.end() &&
               p->TestIntersection(s);
    });
}

PhysicsSystem::ObjectList PhysicsSystem::FindIntersection(const Box2& box, unsigned int mask)
{
    CalcObjectsArray(box);
    ObjectList found;
    for (PhysicsObject* p : queryObjects) {
        if (Matches(p, mask) && p->TestIntersection(box))
            found.push_back(p);
    }
    return found;
}

PhysicsSystem::ObjectList PhysicsSystem::FindIntersection(const Line2& s, unsigned int mask)
{
    CalcObjectsArray(s.GetBox());
    ObjectList found;
    for (PhysicsObject* p : queryObjects) {
        if (Matches(p, mask) && p->TestIntersection(s))
            found.push_back(p);
    }
    return found;
}

PhysicsSystem::ObjectList PhysicsSystem::FindIntersection(const Vector2& point, unsigned int mask)
{
    CalcObjectsArray(PointBox(point));
    ObjectList found;
    for (PhysicsObject* p : queryObjects) {
        if (Matches(p, mask) && p->TestIntersection(point))
            found.push_back(p);
    }
    return found;
}

// Walks the active list instead of the grid, so sleeping bodies are not found, and queryObjects
// and its counts stay as they were.
PhysicsSystem::ObjectList PhysicsSystem::FindIntersectionD(const Box2& box, unsigned int mask)
{
    ObjectList found;
    for (Flatland::Object* object : world.ActiveInOrder()) {
        auto* p = static_cast<PhysicsObject*>(object->user);
        if (p && object->GetBody() && Matches(p, mask) && p->GetAABB().TestIntersection(box))
            found.push_back(p);
    }
    return found;
}

// On a segment from (0, 0) to (100, 0) with hits at 70 and 30, out ends as the hit at 30. A hit
// exactly at the far end is written to out but returns false, as does a segment of zero length, so
// callers must go by the result.
bool PhysicsSystem::FindIntersection(const Line2& s, Vector2& out, unsigned int mask)
{
    CalcObjectsArray(s.GetBox());
    float best = 1e11f;
    for (PhysicsObject* p : queryObjects) {
        if (!Matches(p, mask))
            continue;
        Vector2 hit(0.0f, 0.0f);
        if (!p->FindIntersection(s, hit))
            continue;
        const float d = (hit - s.a).Length();
        if (d < best) {
            out = hit;
            best = d;
        }
    }
    return best < (s.b - s.a).Length();
}

void PhysicsSystem::GetIntersectedObjects(const Box2& box, std::deque<PhysicsObject*>& out)
{
    CalcObjectsArray(box);
    for (PhysicsObject* p : queryObjects) {
        // Bounding boxes are compared, not shapes, and objects without a body are passed over.
        if (HasBody(p) && p->GetAABB().TestIntersection(box))
            out.push_back(p);
    }
}

// Counts the gathered objects that have a body, awake or not. It reads each of them, so none may
// have been deleted since the gathering.
int PhysicsSystem::GetActiveObjectsCount() const
{
    return static_cast<int>(std::count_if(queryObjects.begin(), queryObjects.end(), HasBody));
}

int PhysicsSystem::GetAllObjectsCount() const
{
    return static_cast<int>(queryObjects.size());
}

bool PhysicsSystem::IsExistObject(PhysicsObject* p) const
{
    return world.IsExistsObject(p);
}
