/*
 * Drops rings built from capsules into small levels and checks which of them collide, how round a
 * resting one stays and how many solver iterations their world uses. Each test loads its level
 * through the DecorWorld fixture, advances it by steps and then reads the ring's points back.
 * Sizes are compared as fractions of the ring picture's width. The physics world is reached
 * through a singleton, so solver settings are read from it directly after a load and again after
 * stepping.
 */
#include <cmath>
#include <deque>
#include <vector>

#include <ode/objects.h>

#include "objects/props/Bacila.h"
#include "objects/DecorWorld.h"
#include "physics/PhysicsSystem.h"
#include "physics/PhysicsCapsuleObject.h"
#include "physics/flatland/Object.h"

namespace {

constexpr const char* kRing = "bacila_bubble.tga";

class BacilaTest : public DecorWorld {
protected:
    // The mean of the loop's points is its middle even when the ring is squashed. The ring must
    // have points, since their count is the divisor.
    static Vector2 CentreOf(const Bacila& ring)
    {
        Vector2 centre;
        const std::deque<Vector2> points = ring.RingPoints();
        for (const Vector2& p : points)
            centre += p;
        return centre / static_cast<float>(points.size());
    }

    static int Iterations() { return dWorldGetQuickStepNumIterations(PhysicsSystem::Instance()->world.world); }
};

TEST_F(BacilaTest, RingsBuiltOneAfterAnotherCollideAndRingsThreeApartPassThroughEachOther)
{
    const float side = PictureSize(kRing).x;
    const struct {
        const char* name;
        // Rings built between the lower and the upper one, far away.
        int between;
        bool collide;
    } cases[] = {
        {"built one after the other", 0, true},
        {"the next but one", 1, true},
        {"three apart", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LevelWriter::Object> rings = {At(kRing, {Vector2(600, kGround)})};
        // The fillers at x 2000 and 2300 never meet the pair; they only put 0, 1 or 2 rings
        // between the two in build order.
        for (int i = 0; i < c.between; ++i)
            rings.push_back(At(kRing, {Vector2(2000.0f + 300.0f * static_cast<float>(i), kGround)}));
        rings.push_back(At(kRing, {Vector2(600, kGround + 1.5f * side)}));
        LoadDecor(200.0f, rings);
        const std::deque<GameObject*> built = game->GetObjects("Bacila");
        ASSERT_EQ(built.size(), rings.size());
        const auto* lower = static_cast<Bacila*>(built.front());
        const auto* upper = static_cast<Bacila*>(built.back());
        // Long enough for the upper ring to land, not for it to roll off.
        Steps(60);
        // Stacked rings have middles about one width apart, while rings that pass through each
        // other both settle on the ground with a rise near zero. The limits 0.6 and 0.3 leave room
        // for squashing.
        const float rise = CentreOf(*upper).y - CentreOf(*lower).y;
        if (c.collide) {
            EXPECT_GT(rise, 0.6f * side);
        } else {
            EXPECT_LT(std::fabs(rise), 0.3f * side);
        }
    }
}

TEST_F(BacilaTest, ARingAtRestStaysAClosedRoundLoopWithinItsHingeLimitsAndAsksForFinerSteps)
{
    const float side = PictureSize(kRing).x;
    LoadDecor(200.0f, {At(kRing, {Vector2(600, kGround + 20.0f)})});
    const auto* ring = First<Bacila>("Bacila");
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->GetCapsules().size(), static_cast<size_t>(Bacila::kCapsules));
    Steps(180);
    EXPECT_GT(PhysicsSystem::Instance()->fineStepA, 0);
    // Every joint bends by the loop's own turn, give or take its limit, so
    // the loop squashes under its weight but stays convex and closed.
    const std::deque<Vector2> points = ring->RingPoints();
    const float turn = 2.0f * 3.14159265f / Bacila::kCapsules;
    // The stops give a little under the ring's weight.
    const float slack = 0.05f;
    for (size_t i = 0; i < points.size(); ++i) {
        // The indices wrap round, so the joint between the last and the first capsule is tested
        // too.
        const Vector2 a = points[(i + 1) % points.size()] - points[i];
        const Vector2 b = points[(i + 2) % points.size()] - points[(i + 1) % points.size()];
        // Cross and dot product give the signed turn: from (1, 0) to (0, 1) it is atan2(1, 0), a
        // quarter turn anticlockwise. A dent would make it negative.
        const float bend = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
        EXPECT_GT(bend, turn - 0.15f - slack) << i;
        EXPECT_LT(bend, turn + 0.15f + slack) << i;
    }
    const float r = side / 2.0f - Bacila::kCapsuleRadius;
    const Vector2 centre = CentreOf(*ring);
    for (const Vector2& p : points) {
        EXPECT_GT((p - centre).Length(), 0.5f * r);
        EXPECT_LT((p - centre).Length(), 1.5f * r);
    }
    // Resting on the ground, not sunk into it.
    for (const Vector2& p : points)
        EXPECT_GT(p.y, kGround + Bacila::kCapsuleRadius - 4.0f);
}

TEST_F(BacilaTest, EveryWorldThatShowsARingSolvesWithTenIterationsAndOthersWithSeven)
{
    const struct {
        const char* name;
        bool ring;
        int iterations;
    } levels[] = {
        {"the first level with a ring", true, Bacila::kSolverIterations},
        {"a level without one", false, 7},
        {"a later level with a ring", true, Bacila::kSolverIterations},
    };
    // The level without a ring stands between two with one, so a raised count that outlived its
    // level would show, as would one raised only the first time.
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        std::vector<LevelWriter::Object> objects;
        if (l.ring)
            objects.push_back(At(kRing, {Vector2(600, kGround)}));
        LoadDecor(200.0f, objects);
        EXPECT_EQ(Iterations(), 7);
        Steps(2);
        EXPECT_EQ(Iterations(), l.iterations);
    }
}

}  // namespace
