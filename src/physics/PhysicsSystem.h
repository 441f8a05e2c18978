#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "physics/flatland/StepThreads.h"
#include "physics/flatland/World.h"

class PhysicsObject;

// The level's physics manager: owns the collision world, steps it once a
// frame in sub-steps, keeps speeds inside their limits, registers physics
// objects and answers area, segment and point queries about them.
class PhysicsSystem : public BaseManager {
public:
    // Orders query results by registration, so that runs repeat.
    struct BySerial {
        bool operator()(const PhysicsObject* a, const PhysicsObject* b) const;
    };
    using ObjectSet = std::set<PhysicsObject*, BySerial>;
    using ObjectList = std::deque<PhysicsObject*>;

    explicit PhysicsSystem(const Box2& levelBox);
    ~PhysicsSystem() override;

    // The most threads a level's solver may use; without a request, the
    // machine's cores up to this. Each step itself uses only the threads
    // its bodies and contacts pay for, so a level of few bodies steps alone.
    static constexpr unsigned kMaxStepThreads = Flatland::StepThreads::kMaxThreads;

    // Null while no level exists.
    static PhysicsSystem* Instance();
    // The threads the solver steps independent islands on, for every level
    // made from now on (the results do not depend on it).
    static void SetStepThreads(unsigned count);
    static unsigned GetStepThreads();
    // The frame time: the level world's while one exists, else the engine's.
    static float GetFrameTime();

    void Update();
    void Draw() {}
    std::string GetClassName() const override;

    // Contact subscriptions must exist before Add: only then is the contact
    // callback installed.
    void Add(PhysicsObject* p);
    // For the static collision lines: never sleeps by room.
    void AddCollider(PhysicsObject* p);
    void Del(PhysicsObject* p);
    // Wake or put to sleep an object that stays registered.
    void AddFast(PhysicsObject* p);
    void DelFast(PhysicsObject* p);

    // An object takes part when its category shares a bit with the mask.
    bool TestIntersection(const Box2& box, unsigned int mask);
    bool TestIntersection(const Line2& s, unsigned int mask);
    bool TestIntersection(const Vector2& p, unsigned int mask);
    bool TestIntersectionIO(const Line2& s, unsigned int mask, const std::vector<PhysicsObject*>& ignored);
    ObjectList FindIntersection(const Box2& box, unsigned int mask);
    ObjectList FindIntersection(const Line2& s, unsigned int mask);
    ObjectList FindIntersection(const Vector2& p, unsigned int mask);
    // Objects with a body whose bounding box meets the box, from the active set.
    ObjectList FindIntersectionD(const Box2& box, unsigned int mask);
    // The hit nearest to the segment's start; out is written only when a
    // nearer hit is found.
    bool FindIntersection(const Line2& s, Vector2& out, unsigned int mask);
    // Appends, without clearing; no mask.
    void GetIntersectedObjects(const Box2& box, std::deque<PhysicsObject*>& out);
    // Fill queryObjects from the grid cells of the box (D: dynamic cells only).
    void CalcObjectsArray(const Box2& box);
    void CalcObjectsArrayD(const Box2& box);
    // Counts over the last gathering.
    int GetActiveObjectsCount() const;
    int GetAllObjectsCount() const;
    bool IsExistObject(PhysicsObject* p) const;

    Flatland::World world;
    // Scratch result of the last area query, refilled by every query.
    ObjectSet queryObjects;
    float stepTime = 0.005f;
    // Fine-step countdowns: the next frame after one is set to 2 runs finer
    // sub-steps (the third is counted down but does not refine).
    int fineStepA = 0;
    int fineStepB = 0;
    int fineStepC = 0;
    float gravity = 1500.0f;

    // Carried from frame to frame and from level to level.
    static float stepRemainder;

private:
    // 0 until asked or set: then the default.
    static unsigned stepThreads;

    void Register(PhysicsObject* p);
    void LimitSpeeds();
    // A body whose state is no longer finite is stopped and logged, so that
    // one bad value cannot spread through the contacts.
    void StopBrokenBodies();
    // Per active object, whether the check found its body broken; filled on
    // the step's threads, kept to spare an allocation each substep.
    std::vector<char> brokenMarks;
    static bool Matches(const PhysicsObject* p, unsigned int mask);
};
