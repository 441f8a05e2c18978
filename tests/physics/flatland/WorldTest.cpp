// The collision world: grid, registration, pair filter, contact pass and
// queries, and the link between bodies and their collision objects.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "WorldFixture.h"
#include "physics/flatland/Circle.h"
#include "physics/flatland/FatalError.h"

namespace {

using Flatland::aabb;
using Flatland::CellRange;
using Flatland::ContactList;
using Flatland::Object;
using Flatland::vec2;

constexpr float kInf = std::numeric_limits<float>::infinity();
// NaN fails each ordered comparison, so limits written as plain less-than or greater-than tests
// may not stop it. It is fed in below as object bounds, as a level edge and as a body velocity.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectRange(const CellRange& actual, const CellRange& expected)
{
    EXPECT_EQ(actual.minX, expected.minX);
    EXPECT_EQ(actual.maxX, expected.maxX);
    EXPECT_EQ(actual.minY, expected.minY);
    EXPECT_EQ(actual.maxY, expected.maxY);
}

// Adds up the entries over the whole table, so an object spanning two cells counts 2, and one
// entered twice in the same cell shows up as one too many. Only pointers are compared; the object
// itself is not read.
size_t Entries(const std::vector<std::vector<Object*>>& cells, const Object* object)
{
    size_t n = 0;
    for (const auto& cell : cells)
        n += std::count(cell.begin(), cell.end(), object);
    return n;
}

using WorldGridTest = WorldFixture;

TEST_F(WorldGridTest, LevelBoxSizesTheGridTwoCellsBeyondItsEdges)
{
    // The level spans 0 to 1000 in x, which touches cells 0 to 10 at 100 units each, 11 columns;
    // two more on either side make 15. In y, cells 0 to 5 plus four make 10. Columns therefore run
    // from -2 to 12 and rows from -2 to 7, and each table holds 15 * 10 = 150 cells.
    EXPECT_EQ(world->grid.width, 15);
    EXPECT_EQ(world->grid.height, 10);
    EXPECT_EQ(world->grid.minCellX, -2);
    EXPECT_EQ(world->grid.minCellY, -2);
    EXPECT_EQ(world->grid.cellSize, 100);
    EXPECT_EQ(world->grid.staticCells.size(), 150u);
    EXPECT_EQ(world->grid.dynamicCells.size(), 150u);
}

TEST_F(WorldGridTest, CellRangesWidenByOneUnitAndStayOnTheGrid)
{
    struct Case {
        const char* name;
        aabb box;
        CellRange range;
    };
    // Each side moves out by one unit before the division by 100. So 199.5 becomes 200.5 and
    // reaches cell 2, while 0.5 becomes -0.5 and truncates to cell 0, not -1. Likewise -150
    // becomes -151, and -1.51 truncates to -1 where rounding down would give -2. Values beyond the
    // table end at its border cells, and NaN ends at the lowest one.
    const Case cases[] = {
        {"inside one cell", {150, 150, 160, 160}, {1, 1, 1, 1}},
        {"widening reaches the next cell", {150, 10, 199.5f, 20}, {1, 2, 0, 0}},
        {"near the origin", {0.5f, 0.5f, 2, 2}, {0, 0, 0, 0}},
        {"below zero truncates toward zero", {-150, -150, -120, -120}, {-1, -1, -1, -1}},
        {"far off to the upper right", {1e9f, 1e9f, 2e9f, 2e9f}, {12, 12, 7, 7}},
        {"far off to the lower left", {-1e30f, -1e30f, -1e29f, -1e29f}, {-2, -2, -2, -2}},
        {"everything", {-kInf, -kInf, kInf, kInf}, {-2, 12, -2, 7}},
        {"not a number", {kNaN, kNaN, kNaN, kNaN}, {-2, -2, -2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = MakeStatic(new Flatland::Block(vec2(0, 0), 1, 1));
        // The bounds are overwritten directly, so the block's own size and place have no part in
        // the result: AddStatic bins by whatever bounds the geometry holds at that moment.
        object->GetGeometry()->bounds = c.box;
        world->AddStatic(object);
        ExpectRange(object->cellRange, c.range);
        // Ranges include both ends, hence the + 1. The infinite box covers 15 * 10 = 150 cells and
        // must be entered in each of them exactly once.
        const size_t cells = size_t(c.range.maxX - c.range.minX + 1) * (c.range.maxY - c.range.minY + 1);
        EXPECT_EQ(Entries(world->grid.staticCells, object), cells);
        Destroy(object);
    }
}

// The index runs along x first: (x + 2) + (y + 2) * 15. One step in x adds 1, one step in y adds
// 15, and (12, 7) gives 14 + 9 * 15 = 149, the last slot. Coordinates far outside must still give
// an index within the table.
TEST_F(WorldGridTest, CellIndexIsClampedToTheTable)
{
    EXPECT_EQ(world->getN(-2, -2), 0);
    EXPECT_EQ(world->getN(12, 7), 149);
    EXPECT_EQ(world->getN(-1, -2), 1);
    EXPECT_EQ(world->getN(-2, -1), 15);
    EXPECT_EQ(world->getN(-50, -50), 0);
    EXPECT_EQ(world->getN(50, 50), 149);
}

using WorldDeathTest = WorldFixture;

TEST_F(WorldDeathTest, BrokenLevelBoxIsFatal)
{
    // Besides NaN and infinite edges, the list has a finite side of 1e30, a box whose minX exceeds
    // its maxX, and one that is finite and ordered but 2e8 units wide, which would need about two
    // million cells along each axis.
    const aabb boxes[] = {
        {kNaN, 0, 1000, 500},  {0, 0, kInf, 500},   {-kInf, -kInf, kInf, kInf},
        {0, 0, 1e30f, 500},    {1000, 0, 0, 500},   {-1e8f, -1e8f, 1e8f, 1e8f},
    };
    for (const aabb& box : boxes) {
        SCOPED_TRACE(testing::Message() << box.minX << "," << box.minY << "," << box.maxX << "," << box.maxY);
        // The fixture's world already has a grid, so each box gets an uninitialised one.
        // EXPECT_EXIT runs the call in a child process, which lets the loop go on after the fatal
        // exit.
        Flatland::World fresh;
        EXPECT_EXIT(fresh.initWorld(box), testing::ExitedWithCode(1), "flatland: level bounds .* collision");
    }
}

TEST(FatalErrorDeathTest, HandlerReceivesTheMessage)
{
    // The handler is shared by the whole process, so the one it replaces is kept and put back.
    // Exit code 3 tells this handler from the default one, which exits with 1, and stderr is where
    // EXPECT_EXIT looks for the message.
    Flatland::FatalErrorHandler previous = Flatland::SetFatalErrorHandler([](const char* message) {
        std::fprintf(stderr, "handled: %s\n", message);
        std::exit(3);
    });
    EXPECT_EXIT(Flatland::FatalError("bad %d", 7), testing::ExitedWithCode(3), "handled: bad 7");
    Flatland::SetFatalErrorHandler(previous);
    // A handler that returns still ends the process.
    Flatland::SetFatalErrorHandler([](const char*) {});
    // EXPECT_DEATH accepts a signal or a nonzero exit code, so this leaves open how the process
    // ends after the handler returns.
    EXPECT_DEATH(Flatland::FatalError("returns"), "");
    // Passing null brings back the default handler, which writes the message after "flatland: "
    // and exits with 1. That is also the state left for later tests.
    Flatland::SetFatalErrorHandler(nullptr);
    EXPECT_EXIT(Flatland::FatalError("default %s", "handler"), testing::ExitedWithCode(1),
                "flatland: default handler");
}

using WorldRegistrationTest = WorldFixture;

TEST_F(WorldRegistrationTest, AddDelAndDeactivateKeepTheListsConsistent)
{
    auto* box = MakeBox({150, 150}, 20, 20);
    auto* wall = MakeStaticBox({350, 150}, 20, 20);
    // All four calls accept null and do nothing with it; the later size check would show an extra
    // member of the active set.
    world->Add(nullptr);
    world->AddStatic(nullptr);
    world->DeactivateDynamic(nullptr);
    world->Del(nullptr);

    world->Add(box);
    world->Add(box); // already active: nothing changes
    world->ActivateDynamic(box);
    EXPECT_EQ(world->active.size(), 1u);
    // The box spans 140 to 160 on both axes, 139 to 161 once widened, so it lies in cell (1, 1)
    // alone and a single entry is right even after three registrations.
    EXPECT_EQ(Entries(world->grid.dynamicCells, box), 1u);

    world->AddStatic(wall);
    world->DeactivateDynamic(wall); // never active: nothing changes
    EXPECT_EQ(Entries(world->grid.staticCells, wall), 1u);
    EXPECT_EQ(world->active.size(), 1u);
    EXPECT_EQ(world->active.count(wall), 0u);

    world->DeactivateDynamic(box);
    EXPECT_TRUE(world->active.empty());
    EXPECT_EQ(Entries(world->grid.dynamicCells, box), 0u);
    world->ActivateDynamic(box);
    EXPECT_EQ(Entries(world->grid.dynamicCells, box), 1u);

    // Del takes the object out of the world's lists but does not delete it. The fixture still owns
    // both objects; Destroy is the helper that does both steps.
    world->Del(box);
    world->Del(wall);
    EXPECT_TRUE(world->active.empty());
    EXPECT_EQ(Entries(world->grid.dynamicCells, box), 0u);
    EXPECT_EQ(Entries(world->grid.staticCells, wall), 0u);
}

TEST_F(WorldRegistrationTest, GlobalObjectsStayOutOfTheGrid)
{
    auto* everywhere = MakeBox({150, 150}, 20, 20);
    // The flag is set before Add because registration is where an object goes to the globals
    // instead of the cells. Cell queries then miss it even when its box lies inside the queried
    // area; CalcCDObjects is the search that picks up globals.
    everywhere->global = true;
    world->Add(everywhere);
    EXPECT_EQ(world->globals.size(), 1u);
    EXPECT_EQ(Entries(world->grid.dynamicCells, everywhere), 0u);
    EXPECT_TRUE(world->findIntersection({0, 0, 1000, 500}).empty());
    world->DeactivateDynamic(everywhere);
    EXPECT_TRUE(world->globals.empty());
    world->Add(everywhere);
    // ClearDynamic has to empty the globals along with the active set, or a global object would
    // stay a candidate after the clear.
    world->ClearDynamic();
    EXPECT_TRUE(world->active.empty());
    EXPECT_TRUE(world->globals.empty());
}

// The objects are registered in an order unlike that of their creation, so iteration in creation
// order would fail the check. Object 4, registered first, must still be first after it was taken
// out and put back.
TEST_F(WorldRegistrationTest, ActiveObjectsAreOrderedByFirstRegistration)
{
    std::vector<Object*> made;
    for (int i = 0; i < 6; ++i)
        made.push_back(MakeBox({100.0f + 50 * i, 100}, 10, 10));
    const std::vector<int> order = {4, 1, 5, 0, 3, 2};
    for (int i : order)
        world->Add(made[i]);
    // Sleeping and waking keeps an object's place.
    world->DeactivateDynamic(made[4]);
    world->ActivateDynamic(made[4]);
    std::vector<Object*> expected;
    for (int i : order)
        expected.push_back(made[i]);
    EXPECT_EQ(std::vector<Object*>(world->active.begin(), world->active.end()), expected);
}

TEST_F(WorldRegistrationTest, MovedObjectsAreRebinnedIntoTheirNewCells)
{
    auto* box = MakeBox({150, 150}, 20, 20);
    world->Add(box);
    EXPECT_EQ(world->findIntersectionD({120, 120, 180, 180}).size(), 1u);
    box->SetCenter({450, 350}); // through the body: the bounds follow at once
    // Moving the body changes the bounds but not the cells; this call moves the entries. The box
    // now spans 440 to 460 and 340 to 360, giving column 4 and row 3. Afterwards the previous
    // range equals the current one and the rebin flag is down, so the move counts as handled.
    world->updateDynamicObjects();
    ExpectRange(box->cellRange, {4, 4, 3, 3});
    ExpectRange(box->previousCellRange, {4, 4, 3, 3});
    EXPECT_FALSE(box->rebin);
    EXPECT_TRUE(world->findIntersectionD({120, 120, 180, 180}).empty());
    EXPECT_EQ(world->findIntersectionD({420, 320, 480, 380}).size(), 1u);
    EXPECT_EQ(Entries(world->grid.dynamicCells, box), 1u);

    // The box spans 485 to 505 in x, so it lies in columns 4 and 5 and needs two entries, with
    // none left from the earlier place.
    box->SetCenter({495, 350}); // now across two columns
    world->updateDynamicObjects();
    ExpectRange(box->cellRange, {4, 5, 3, 3});
    EXPECT_EQ(Entries(world->grid.dynamicCells, box), 2u);
}

// Both objects lie in columns 1 and 2, and the query reaches both columns, so a plain walk over
// the cells would list each twice. Moving objects come before static ones, and findIntersectionD
// leaves the static ones out.
TEST_F(WorldRegistrationTest, QueriesListCellMembersOnce)
{
    auto* box = MakeBox({195, 150}, 20, 20); // cells x 1..2
    auto* wall = MakeStaticBox({205, 160}, 20, 20);
    world->Add(box);
    world->AddStatic(wall);
    const std::deque<Object*> all = world->findIntersection({150, 100, 260, 200});
    EXPECT_EQ(std::vector<Object*>(all.begin(), all.end()), (std::vector<Object*>{box, wall}));
    const std::deque<Object*> moving = world->findIntersectionD({150, 100, 260, 200});
    EXPECT_EQ(std::vector<Object*>(moving.begin(), moving.end()), std::vector<Object*>{box});
    EXPECT_TRUE(world->findIntersection({700, 400, 800, 450}).empty());
}

// IsExistsObject looks for the user pointer among active objects, so an owner whose object exists
// but was not added, or was deactivated, is not found. IsCorrupt likewise looks at the velocities
// of active bodies.
TEST_F(WorldRegistrationTest, ExistenceAndCorruptionLookAtActiveObjects)
{
    int owner = 0;
    auto* box = MakeBox({150, 150}, 20, 20);
    box->user = &owner;
    EXPECT_FALSE(world->IsExistsObject(&owner));
    world->Add(box);
    EXPECT_TRUE(world->IsExistsObject(&owner));
    EXPECT_FALSE(world->IsCorrupt());

    struct Case {
        bool angular;
        int component;
        float value;
    };
    for (const Case& c : {Case{false, 0, kInf}, Case{false, 2, kNaN}, Case{true, 1, -kInf}, Case{true, 2, kNaN}}) {
        float v[3] = {0, 0, 0};
        v[c.component] = c.value;
        if (c.angular)
            dBodySetAngularVel(box->GetBody(), v[0], v[1], v[2]);
        else
            dBodySetLinearVel(box->GetBody(), v[0], v[1], v[2]);
        EXPECT_TRUE(world->IsCorrupt()) << c.angular << " " << c.component;
        // Both velocities return to zero so that each case has a single bad component and cannot
        // pass because of the one before it.
        dBodySetLinearVel(box->GetBody(), 0, 0, 0);
        dBodySetAngularVel(box->GetBody(), 0, 0, 0);
    }
    world->DeactivateDynamic(box);
    dBodySetLinearVel(box->GetBody(), kNaN, 0, 0);
    EXPECT_FALSE(world->IsCorrupt());
    EXPECT_FALSE(world->IsExistsObject(&owner));
}

TEST_F(WorldRegistrationTest, CandidatesComeFromTheCellsOrFromEverything)
{
    auto* a = MakeBox({150, 150}, 20, 20);
    auto* near = MakeBox({160, 160}, 20, 20);
    auto* far = MakeBox({850, 450}, 20, 20);
    auto* wall = MakeStaticBox({150, 120}, 200, 20);
    auto* everywhere = MakeBox({600, 50}, 20, 20);
    everywhere->global = true;
    for (Object* o : {static_cast<Object*>(a), static_cast<Object*>(near), static_cast<Object*>(far),
                      static_cast<Object*>(everywhere)})
        world->Add(o);
    world->AddStatic(wall);

    // a lies in cell (1, 1). near and wall share that cell, far does not, and everywhere is added
    // last as a global although it stands elsewhere. The searching object leaves itself out.
    world->CalcCDObjects(a);
    EXPECT_EQ(world->candidates, (std::vector<Object*>{near, wall, everywhere}));
    // With testAll the list is the active set in registration order: a itself is in it, far too,
    // and the static wall, which is not active, is missing.
    a->testAll = true;
    world->CalcCDObjects(a);
    EXPECT_EQ(world->candidates, (std::vector<Object*>{a, near, far, everywhere}));
}

TEST_F(WorldRegistrationTest, CandidatesInSeveralCellsComeOnceWhereTheWalkFirstMeetsThem)
{
    // a spans the cells (1..2, 1..2), walked x first: (1, 1), (1, 2), (2, 1),
    // (2, 2); in each the moving members in the order they came, then the
    // static ones.
    auto* a = MakeBox({200, 200}, 40, 40);
    auto* p = MakeBox({150, 250}, 20, 20);
    auto* q = MakeBox({200, 200}, 10, 10);
    auto* r = MakeBox({250, 150}, 20, 20);
    auto* s = MakeBox({250, 200}, 20, 20);
    auto* wall = MakeStaticBox({200, 150}, 300, 20);
    auto* ledge = MakeStaticBox({150, 250}, 20, 20);
    for (Object* o : {static_cast<Object*>(a), static_cast<Object*>(p), static_cast<Object*>(q),
                      static_cast<Object*>(r), static_cast<Object*>(s)})
        world->Add(o);
    world->AddStatic(wall);
    world->AddStatic(ledge);
    ExpectRange(a->cellRange, {1, 2, 1, 2});
    ExpectRange(q->cellRange, {1, 2, 1, 2});

    // Cell (1, 1) gives q, then wall. Cell (1, 2) gives p, then ledge. Cell (2, 1) gives r and s.
    // Cell (2, 2) holds a, q and s, which are either the searcher or already taken. The order
    // matters as well as the set, since the vectors are compared element by element.
    const std::vector<Object*> expected{q, wall, p, ledge, r, s};
    world->CalcCDObjects(a);
    EXPECT_EQ(world->candidates, expected);
    // Each search forgets what the one before it took.
    world->CalcCDObjects(q);
    EXPECT_EQ(world->candidates, (std::vector<Object*>{a, wall, p, ledge, r, s}));
    world->CalcCDObjects(a);
    EXPECT_EQ(world->candidates, expected);
}

using WorldContactTest = WorldFixture;

// Counts each object's callback runs and checks it sees itself first.
struct CallbackLog {
    std::map<Object*, int> runs;

    // The callback keeps a pointer to this log, so no contact pass may reach the object once the
    // log has gone out of scope. Reading runs for an object whose callback never ran creates the
    // entry with 0, which the tests use to check for no calls.
    void Watch(Object* object)
    {
        object->properties.callback = [this, object](ContactList& list) {
            EXPECT_EQ(list.first, object);
            ++runs[object];
        };
    }
};

// The boxes span 140 to 160 and 155 to 175 in y, so they overlap by 5. The pass takes the pair
// once from a and once from b, and on each visit both callbacks run, each with its own object as
// first. That makes two runs per object and 2 * 2 = 4 joints on each body.
TEST_F(WorldContactTest, OverlappingDynamicObjectsAreVisitedFromBothSides)
{
    auto* a = MakeBox({150, 150}, 20, 20);
    auto* b = MakeBox({150, 165}, 20, 20);
    CallbackLog log;
    log.Watch(a);
    log.Watch(b);
    world->Add(a);
    world->Add(b);
    world->GenerateContacts();
    EXPECT_EQ(log.runs[a], 2);
    EXPECT_EQ(log.runs[b], 2);
    // Two contacts each visit, each visit making its own joints.
    EXPECT_EQ(world->contactCount, 4);
    EXPECT_EQ(dBodyGetNumJoints(a->GetBody()), 4);

    // The next pass replaces the joints.
    world->GenerateContacts();
    EXPECT_EQ(world->contactCount, 4);
    EXPECT_EQ(dBodyGetNumJoints(a->GetBody()), 4);
}

TEST_F(WorldContactTest, PairFilterSkipsStaticPairsAndMaskedPairs)
{
    // A pair meets when the groups share a bit and neither object's exclusion shares a bit with
    // the other's category. Groups 3 and 2 share bit 2, groups 1 and 2 share none; category 4 is
    // stopped by exclusion 4 but not by 8. A category of 0 cannot be excluded.
    struct Case {
        const char* name;
        bool dynamicB;
        uint32_t groupA, groupB, categoryA, exclusionB, categoryB, exclusionA;
        bool meets;
    };
    const Case cases[] = {
        {"defaults", true, ~0u, ~0u, 0, 0, 0, 0, true},
        {"dynamic against static", false, ~0u, ~0u, 0, 0, 0, 0, true},
        {"groups apart", true, 1, 2, 0, 0, 0, 0, false},
        {"groups share a bit", true, 3, 2, 0, 0, 0, 0, true},
        {"B excludes A's category", true, ~0u, ~0u, 4, 4, 0, 0, false},
        {"A excludes B's category", true, ~0u, ~0u, 0, 0, 8, 8, false},
        {"exclusion misses the category", true, ~0u, ~0u, 4, 8, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* a = MakeBox({150, 150}, 20, 20);
        Object* b = c.dynamicB ? static_cast<Object*>(MakeBox({150, 165}, 20, 20))
                               : MakeStaticBox({150, 165}, 20, 20);
        a->properties.group = c.groupA;
        b->properties.group = c.groupB;
        a->properties.category = c.categoryA;
        a->properties.exclusion = c.exclusionA;
        b->properties.category = c.categoryB;
        b->properties.exclusion = c.exclusionB;
        world->Add(a);
        c.dynamicB ? world->Add(b) : world->AddStatic(b);
        world->GenerateContacts();
        EXPECT_EQ(world->contactCount > 0, c.meets);
        // Each case places its boxes at the same spots, so both must go before the next case or
        // they would add contacts to it.
        Destroy(a);
        Destroy(b);
    }

    // Two static objects never meet, even when active and overlapping.
    auto* left = MakeStaticBox({150, 150}, 20, 20);
    auto* right = MakeStaticBox({155, 150}, 20, 20);
    CallbackLog log;
    log.Watch(left);
    // Add makes even static objects active, so the filter, not absence from the active set, has to
    // reject this pair. It does so before the callbacks, which is why the log stays at 0.
    world->Add(left);
    world->Add(right);
    world->GenerateContacts();
    EXPECT_EQ(world->contactCount, 0);
    EXPECT_EQ(log.runs[left], 0);
}

TEST_F(WorldContactTest, VetoedPairsMakeNoJoints)
{
    auto* a = MakeBox({150, 150}, 20, 20);
    auto* ground = MakeStaticBox({150, 135}, 200, 20);
    // Resetting the list to the same two objects drops the contacts found for them. Joints are
    // made after the callbacks, so an emptied list leaves the pair without any.
    a->properties.callback = [](ContactList& list) { list.Reset(list.first, list.second); };
    world->Add(a);
    world->AddStatic(ground);
    world->GenerateContacts();
    EXPECT_EQ(world->contactCount, 0);
    EXPECT_EQ(dBodyGetNumJoints(a->GetBody()), 0);
}

TEST_F(WorldContactTest, CallbacksMayDeleteObjectsDuringThePass)
{
    struct Case {
        const char* name;
        int victim;  // index into the boxes
        int killer;
    };
    const Case cases[] = {
        {"the first deletes a later one", 2, 0},
        {"a later one deletes the first", 0, 2},
        {"an object deletes itself", 1, 1},
        {"the other of the pair", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Object*> boxes;
        for (int i = 0; i < 3; ++i) {
            // The boxes stand at 150, 155 and 160 and are 20 wide, so all three overlap one
            // another and the two survivors still touch whichever one is deleted.
            boxes.push_back(MakeBox({150.0f + 5 * i, 150}, 20, 20));
            world->Add(boxes.back());
        }
        int runsAfterDeath = 0;
        bool dead = false;
        for (int i = 0; i < 3; ++i) {
            Object* self = boxes[i];
            // After the deletion boxes[c.victim] is a stale pointer. It may be compared, as here,
            // but not dereferenced. A count above zero would mean that the pass went on to use a
            // pair with the dead object in it.
            self->properties.callback = [&, i, self](ContactList& list) {
                if (dead && (list.first == boxes[c.victim] || list.second == boxes[c.victim]))
                    ++runsAfterDeath;
                if (i == c.killer && !dead && list.first == self) {
                    // The flag is raised before the deletion, so the killer acts once although it
                    // is called for several pairs.
                    dead = true;
                    Destroy(boxes[c.victim]);
                }
            };
        }
        world->GenerateContacts();
        EXPECT_TRUE(dead);
        EXPECT_EQ(runsAfterDeath, 0);
        EXPECT_EQ(world->active.size(), 2u);
        EXPECT_GT(world->contactCount, 0) << "the survivors still meet";
        // The callbacks refer to locals of this loop body, so the survivors are destroyed before
        // those locals end. The last pass then runs with nothing active and must cope with what
        // the previous one left behind.
        for (Object* box : boxes) {
            if (box != boxes[c.victim])
                Destroy(box);
        }
        EXPECT_TRUE(world->active.empty());
        world->GenerateContacts();
    }
}

TEST_F(WorldContactTest, ObjectsPutToSleepDuringThePassAreSkipped)
{
    auto* a = MakeBox({150, 150}, 20, 20);
    auto* b = MakeBox({150, 165}, 20, 20);
    CallbackLog log;
    log.Watch(b);
    // a was registered first, so its callback runs before b's turn. From then on b is not active:
    // its own callback is skipped for the pair already under way, and no joint is made.
    a->properties.callback = [&](ContactList&) { world->DeactivateDynamic(b); };
    world->Add(a);
    world->Add(b);
    world->GenerateContacts();
    EXPECT_EQ(log.runs[b], 0);
    EXPECT_EQ(world->contactCount, 0);
    world->ClearDynamic();
}

using ObjectTest = WorldFixture;

// With a body, SetCenter reaches the geometry through the body's move, which also refreshes the
// bounds: 300 - 20 / 2 = 290. Without one only the centre changes, and minX stays at 100 - 10 =
// 90.
TEST_F(ObjectTest, SetCenterMovesGeometryAndBody)
{
    auto* box = MakeBox({100, 100}, 20, 10);
    box->SetCenter({300, 200});
    const dReal* p = dBodyGetPosition(box->GetBody());
    EXPECT_EQ(p[0], 300);
    EXPECT_EQ(p[1], 200);
    EXPECT_EQ(box->GetGeometry()->center, vec2(300, 200));
    EXPECT_FLOAT_EQ(box->GetGeometry()->bounds.minX, 290) << "the body's move refreshed the bounds";

    auto* wall = MakeStaticBox({100, 100}, 20, 10);
    wall->SetCenter({300, 200});
    EXPECT_EQ(wall->GetGeometry()->center, vec2(300, 200));
    EXPECT_FLOAT_EQ(wall->GetGeometry()->bounds.minX, 90) << "a body-less object's bounds stay";
}

// The two kinds follow different conventions. A static object's axis is (sin, cos) of the angle, a
// dynamic one's is (cos, sin), and their degree factors differ: 90 degrees gives 1.5708 for the
// first and 1.57 for the second. The tolerance of 1e-6 tells the two factors apart.
TEST_F(ObjectTest, RotateTurnsGeometryAndBody)
{
    for (float degrees : {0.0f, 30.0f, 90.0f, -45.0f}) {
        SCOPED_TRACE(degrees);
        auto* wall = MakeStaticBox({100, 100}, 20, 10);
        wall->Rotate(degrees);
        const float theta = degrees * 0.017453292f;
        EXPECT_NEAR(wall->GetGeometry()->axis.x, std::sin(theta), 1e-6f);
        EXPECT_NEAR(wall->GetGeometry()->axis.y, std::cos(theta), 1e-6f);

        auto* box = MakeBox({100, 100}, 20, 10);
        box->Rotate(degrees);
        const float phi = degrees * 0.017444445f;
        EXPECT_NEAR(box->GetGeometry()->axis.x, std::cos(phi), 1e-6f);
        EXPECT_NEAR(box->GetGeometry()->axis.y, std::sin(phi), 1e-6f);
        const dReal* R = dBodyGetRotation(box->GetBody());
        // ODE stores the matrix in rows of four, so R[0] is the cosine and R[4], the start of the
        // second row, the sine of a turn about z.
        EXPECT_NEAR(std::atan2(R[4], R[0]), phi, 1e-6f);
    }
}

TEST_F(ObjectTest, CompositeObjectTurnsItsChildrenWithTheBody)
{
    auto* composite = new Flatland::Composite(vec2(100, 100));
    composite->push_back(new Flatland::Block(vec2(110, 100), 4, 4));
    auto* object = MakeDynamic(composite);
    object->Rotate(90);
    // The child starts 10 units to the right of the composite's centre, and turning by 1.57
    // carries it to about (100.008, 110). It follows the body's turn around the parent's centre,
    // not its own.
    const vec2 child = composite->children[0]->center;
    const float phi = 90 * 0.017444445f;
    EXPECT_NEAR(child.x, 100 + 10 * std::cos(phi), 1e-3f);
    EXPECT_NEAR(child.y, 100 + 10 * std::sin(phi), 1e-3f);
}

TEST_F(ObjectTest, BodyMovesReachTheGeometryExceptThroughBodyInit)
{
    auto* box = MakeBox({100, 100}, 20, 10);
    Flatland::Geometry* geometry = box->GetGeometry();

    dMatrix3 R;
    dRFromAxisAndAngle(R, 0, 0, 1, 0.5f);
    dBodyInit(box->GetBody(), R, 400, 300);
    EXPECT_EQ(geometry->center, vec2(100, 100)) << "placing the body does not move the geometry";
    EXPECT_EQ(geometry->axis, vec2(1, 0));

    // Setting the position notifies the geometry, which then takes the whole pose from the body.
    // The turn of 0.5 that dBodyInit stored without notice therefore arrives together with the new
    // centre.
    dBodySetPosition(box->GetBody(), 250, 150, 0);
    EXPECT_EQ(geometry->center, vec2(250, 150));
    EXPECT_NEAR(geometry->axis.x, std::cos(0.5f), 1e-6f);
    EXPECT_NEAR(geometry->axis.y, std::sin(0.5f), 1e-6f);

    dBodySetLinearVel(box->GetBody(), 10, 0, 0);
    // A speed of 10 over 0.5 moves the body from 250 to 255. The refreshed bounds enclose the
    // turned 20 by 10 block, so their width is 20 * cos(0.5) + 10 * sin(0.5), about 22.35.
    world->QuickStep(0.5f);
    EXPECT_NEAR(geometry->center.x, 255, 1e-3f) << "the integrator announces the move";
    EXPECT_NEAR(geometry->bounds.maxX - geometry->bounds.minX,
                20 * std::cos(0.5f) + 10 * std::sin(0.5f), 1e-3f);
}

// Locals are destroyed in reverse order, so the ball would normally go first; the reset forces the
// opposite. The world takes its bodies with it, and the object must lose its body pointer, or its
// destructor would work on a destroyed body.
TEST(WorldLifetimeTest, WorldMayGoBeforeItsObjects)
{
    auto world = std::make_unique<Flatland::World>();
    Flatland::Dynamic<Flatland::Circle> ball(new Flatland::Circle(vec2(0, 0), 5), world->BodyCreate());
    world.reset();
    EXPECT_EQ(ball.GetBody(), nullptr);
}

} // namespace
